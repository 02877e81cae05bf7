// Stands in for the desktop backend while the tree has none: the program says so.
#include "platform/backend.h"

namespace plat {

bool UseDesktopBackend(std::string* error) {
  *error = "this build has no desktop backend";
  return false;
}

}  // namespace plat
