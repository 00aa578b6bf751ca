// Hidden files: the dot of POSIX names everywhere, and Windows' own attribute there.
#include "platform/hidden_file.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

bool IsHiddenFile(const std::filesystem::path& file) {
  const std::filesystem::path::string_type name = file.filename().native();
  if (!name.empty() && name.front() == '.') {
    return true;
  }
#ifdef _WIN32
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_HIDDEN) != 0;
#else
  return false;
#endif
}

}  // namespace platform
