// The backend in use, and what every backend does alike.
#include <cstdio>
#include <cstdlib>

#include "platform/backend_impl.h"
#include "platform/window.h"

namespace plat {

namespace {
Backend* g_backend = nullptr;
}

Backend& CurrentBackend() {
  if (!g_backend) {
    std::fprintf(stderr, "vel-mira: no platform backend was chosen before the first window\n");
    std::abort();
  }
  return *g_backend;
}

bool HasBackend() { return g_backend != nullptr; }
void SetBackend(Backend* backend) { g_backend = backend; }

void Backend::RunApplication(Form& mainForm) {
  mainForm.Show();
  while (!mainForm.Closed() && !Terminated()) WaitForMessages(-1);
}

}  // namespace plat
