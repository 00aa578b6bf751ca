// The limit of open descriptors from getrlimit, where the system has one.
#include "platform/open_files.h"

#include <algorithm>
#include <limits>

#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace platform {

std::size_t OpenFilesAllowed() {
#ifndef _WIN32
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      limit.rlim_cur < std::numeric_limits<std::size_t>::max()) {
    return static_cast<std::size_t>(limit.rlim_cur);
  }
#endif
  return std::numeric_limits<std::size_t>::max();
}

std::size_t OpenFilesToHold(std::size_t fewest, std::size_t most) {
  return std::clamp(OpenFilesAllowed() / 4, fewest, std::max(fewest, most));
}

}  // namespace platform
