// The long name of an existing file, compared with the name that reached it (Windows only).
#include "platform/long_file_name.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {

#ifdef _WIN32
bool NamesExistingFileByItsLongName(const std::filesystem::path& path) {
  WIN32_FIND_DATAW found;
  // Without wildcards in its last component, the search finds the one file of that name, and
  // cFileName holds its long name however it was reached.
  const HANDLE search = FindFirstFileW(path.c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) {
    return true;
  }
  FindClose(search);
  const std::wstring name = path.filename().wstring();
  return CompareStringOrdinal(found.cFileName, -1, name.c_str(), -1, TRUE) == CSTR_EQUAL;
}
#else
bool NamesExistingFileByItsLongName(const std::filesystem::path& /*path*/) { return true; }
#endif

}  // namespace platform
