// Following a chain of links one readlink at a time, so that a link whose file does not exist yet
// still leads somewhere.
#include "platform/internal/write_target.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform::internal {

namespace {

#ifdef _WIN32
// NUL, CON and the other devices exist in every folder without a file behind them, so the file
// system calls them missing; the system's own rule tells them (it changed between versions of
// Windows), and opening one tells a named pipe. A temporary file can never be renamed onto a
// device, so it is written in place, as on POSIX.
extern "C" ULONG NTAPI RtlIsDosDeviceName_U(PCWSTR name);

bool IsDevice(const std::filesystem::path& path) {
  if (RtlIsDosDeviceName_U(path.c_str()) != 0) {
    return true;
  }
  const HANDLE handle =
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return false;
  }
  const DWORD type = GetFileType(handle);
  CloseHandle(handle);
  return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE;
}
#endif

// What a name that the file system does not know stands for.
WriteTarget Missing(const std::filesystem::path& path, [[maybe_unused]] ExistingTarget existing) {
#ifdef _WIN32
  if (existing == ExistingTarget::kFollow && IsDevice(path)) {
    return WriteTarget{path, TargetKind::kPipeOrDevice};
  }
#endif
  return WriteTarget{path, TargetKind::kMissing};
}

bool CreatingWouldFailAlike(const std::error_code& error) {
  return error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory ||
         error == std::errc::permission_denied;
}

// A relative target is relative to the folder that holds the link, as the system reads it.
std::filesystem::path LinkedPath(const std::filesystem::path& link,
                                 const std::filesystem::path& target) {
  return target.is_absolute() ? target : link.parent_path() / target;
}

}  // namespace

std::expected<WriteTarget, std::error_code> FindWriteTarget(const std::filesystem::path& name,
                                                            ExistingTarget existing) {
  std::filesystem::path path = name;
  for (int links = 0; links <= kMostLinks; ++links) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
    if (error) {
      if (CreatingWouldFailAlike(error)) {
        return Missing(path, existing);
      }
      return std::unexpected(error);
    }
    switch (status.type()) {
      case std::filesystem::file_type::regular:
        return WriteTarget{path, TargetKind::kRegularFile};
      case std::filesystem::file_type::directory:
        return std::unexpected(std::make_error_code(std::errc::is_a_directory));
      case std::filesystem::file_type::not_found:
        return Missing(path, existing);
      case std::filesystem::file_type::symlink:
        if (existing == ExistingTarget::kReplace) {
          return WriteTarget{path, TargetKind::kMissing};
        }
        {
          const std::filesystem::path target = std::filesystem::read_symlink(path, error);
          if (error) {
            return std::unexpected(error);
          }
          path = LinkedPath(path, target);
        }
        break;
      default:
        // Under kReplace a pipe or a device gives way to a new file, with a new file's mode.
        if (existing == ExistingTarget::kReplace) {
          return WriteTarget{path, TargetKind::kMissing};
        }
        return WriteTarget{path, TargetKind::kPipeOrDevice};
    }
  }
  return std::unexpected(std::make_error_code(std::errc::too_many_symbolic_link_levels));
}

}  // namespace platform::internal
