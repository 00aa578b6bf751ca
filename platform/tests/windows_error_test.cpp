// Windows errors as the conditions both systems' messages are made from (Windows only).
#include "platform/windows_error.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <optional>

#include "platform/write_error_text.h"

namespace platform {

namespace {

struct Mapping {
  DWORD code;
  std::optional<std::errc> condition;  // none: the system's own code and text are kept
};

// Testing plan: both codes of a full disk; the failures a user meets when writing (a missing
// folder, no rights, a file held by another program, a name too long); and a code that POSIX has
// no counterpart for, which must not turn into an unrelated one such as "Invalid argument".
const Mapping kMappings[] = {
    {ERROR_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_HANDLE_DISK_FULL, std::errc::no_space_on_device},
    {ERROR_FILE_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_PATH_NOT_FOUND, std::errc::no_such_file_or_directory},
    {ERROR_BAD_NETPATH, std::errc::no_such_file_or_directory},
    {ERROR_FILENAME_EXCED_RANGE, std::errc::filename_too_long},
    {ERROR_ACCESS_DENIED, std::errc::permission_denied},
    {ERROR_WRITE_PROTECT, std::errc::read_only_file_system},
    {ERROR_SHARING_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_LOCK_VIOLATION, std::errc::device_or_resource_busy},
    {ERROR_FILE_EXISTS, std::errc::file_exists},
    {ERROR_ALREADY_EXISTS, std::errc::file_exists},
    {ERROR_DIR_NOT_EMPTY, std::errc::directory_not_empty},
    {ERROR_NOT_SAME_DEVICE, std::errc::cross_device_link},
    {ERROR_TOO_MANY_OPEN_FILES, std::errc::too_many_files_open},
    {ERROR_NOT_ENOUGH_MEMORY, std::errc::not_enough_memory},
    {ERROR_BROKEN_PIPE, std::errc::broken_pipe},
    {ERROR_INVALID_HANDLE, std::errc::bad_file_descriptor},
    {ERROR_CRC, std::nullopt},
    {ERROR_INVALID_FUNCTION, std::nullopt},
};

TEST(WindowsErrorTest, CodesBecomeTheirConditions) {
  for (const Mapping& mapping : kMappings) {
    const std::error_code error = ErrorFromWindowsError(mapping.code);
    if (mapping.condition) {
      EXPECT_EQ(error, *mapping.condition) << "code " << mapping.code << ": " << error.message();
      EXPECT_EQ(error.category(), std::generic_category()) << "code " << mapping.code;
    } else {
      EXPECT_EQ(error, std::error_code(static_cast<int>(mapping.code), std::system_category()))
          << "code " << mapping.code;
    }
  }
}

// The words a Linux user reads for the same failure.
TEST(WindowsErrorTest, FullDiskReadsAsOnLinux) {
  for (const DWORD code : {ERROR_DISK_FULL, ERROR_HANDLE_DISK_FULL}) {
    const WriteError error{WriteStep::kWrite, "skin.bmp", ErrorFromWindowsError(code)};
    EXPECT_EQ(WriteErrorText(error, "skin.bmp"), "skin.bmp: cannot write: No space left on device")
        << "code " << code;
  }
}

}  // namespace

}  // namespace platform
