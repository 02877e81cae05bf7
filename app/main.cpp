// VEL-MIRA: design and check of steel connections to PN-90/B-03200, in a desktop window.
#include <cstdio>
#include <string>

#include "platform/backend.h"
#include "shell/program.h"

int main() {
  std::string error;
  if (!plat::UseDesktopBackend(&error)) {
    std::fprintf(stderr, "vel-mira: %s\n", error.c_str());
    return 1;
  }
  StartProgram();
  return 0;
}
