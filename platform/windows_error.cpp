// One table from Windows error codes to error conditions, for every call of the Windows API.
#include "platform/windows_error.h"

#ifdef _WIN32

#include <windows.h>

namespace platform {

std::error_code ErrorFromWindowsError(unsigned long code) {
  const auto condition = [](std::errc portable) { return std::make_error_code(portable); };
  switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return condition(std::errc::no_such_file_or_directory);
    case ERROR_FILENAME_EXCED_RANGE:
      return condition(std::errc::filename_too_long);
    case ERROR_ACCESS_DENIED:
    case ERROR_NETWORK_ACCESS_DENIED:
      return condition(std::errc::permission_denied);
    case ERROR_WRITE_PROTECT:
      return condition(std::errc::read_only_file_system);
    // A volume that is full, and (ERROR_HANDLE_DISK_FULL) a file that may not grow any further
    // on it: the same to a user.
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return condition(std::errc::no_space_on_device);
    // Another program holds the file open without sharing it.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return condition(std::errc::device_or_resource_busy);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return condition(std::errc::file_exists);
    case ERROR_DIR_NOT_EMPTY:
      return condition(std::errc::directory_not_empty);
    case ERROR_NOT_SAME_DEVICE:
      return condition(std::errc::cross_device_link);
    case ERROR_TOO_MANY_OPEN_FILES:
      return condition(std::errc::too_many_files_open);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
      return condition(std::errc::not_enough_memory);
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return condition(std::errc::broken_pipe);
    case ERROR_INVALID_HANDLE:
      return condition(std::errc::bad_file_descriptor);
    default:
      return {static_cast<int>(code), std::system_category()};
  }
}

}  // namespace platform

#endif  // _WIN32
