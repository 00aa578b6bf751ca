// Looks for a display in the environment, as the toolkit's default platforms would.
#include "platform/display.h"

#include <cstdlib>

namespace platform {

#if !defined(_WIN32) && !defined(__APPLE__)
namespace {

bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace
#endif

bool HasDisplay() {
#if defined(_WIN32) || defined(__APPLE__)
  return true;
#else
  return IsSet("QT_QPA_PLATFORM") || IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
#endif
}

std::string NoDisplayReason(std::string_view program) {
  return "no display to open the window on; the command line works without one: " +
         std::string(program) + " --help";
}

}  // namespace platform
