// File identity from the system: device and inode, or volume serial number and file index.
#include "platform/same_file.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <optional>

namespace platform {

namespace {

#ifdef _WIN32
struct FileIdentity {
  DWORD volume;
  DWORD index_high;
  DWORD index_low;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  // No access asked for, and every sharing mode allowed: a file that another program holds open
  // can still be looked at. Backup semantics lets the name be a folder too.
  const HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    return std::nullopt;
  }
  BY_HANDLE_FILE_INFORMATION information;
  const BOOL known = GetFileInformationByHandle(handle, &information);
  CloseHandle(handle);
  if (!known) {
    return std::nullopt;
  }
  return FileIdentity{information.dwVolumeSerialNumber, information.nFileIndexHigh,
                      information.nFileIndexLow};
}
#else
struct FileIdentity {
  dev_t device;
  ino_t inode;
  bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return FileIdentity{status.st_dev, status.st_ino};
}
#endif

}  // namespace

bool IsSameFile(const std::filesystem::path& first, const std::filesystem::path& second) {
  const std::optional<FileIdentity> first_identity = IdentityOf(first);
  if (!first_identity) {
    return false;
  }
  const std::optional<FileIdentity> second_identity = IdentityOf(second);
  return second_identity && *first_identity == *second_identity;
}

}  // namespace platform
