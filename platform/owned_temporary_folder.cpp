// Owned temporary folders: made with their lock held, removed when the lock is free. A folder
// without its lock is one whose owner ended before it made the lock, or one being made right
// now; the remover makes the lock itself then, so that either it holds the lock and the maker's
// exclusive create fails (and the maker tries another name), or the maker holds it first.
#include "platform/owned_temporary_folder.h"

#include <cerrno>
#include <string>

#include "platform/internal/random_name.h"

#ifdef _WIN32
#include <windows.h>

#include "platform/windows_error.h"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

constexpr int kNameAttempts = 100;
constexpr std::size_t kRandomLength = 12;
constexpr char kLockName[] = "owner.lock";

std::filesystem::path FromUtf8(std::string_view name) {
  return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

bool HasPrefix(const std::filesystem::path& name, std::string_view prefix) {
  const std::u8string text = name.u8string();
  return text.size() > prefix.size() &&
         text.compare(0, prefix.size(), std::u8string(prefix.begin(), prefix.end())) == 0;
}

#ifdef _WIN32

// Held without sharing, so that no one else can open it, delete it or remove its folder while
// the owner lives; deleted by the system when the owner's handle closes, however the owner ends.
HANDLE OpenLock(const std::filesystem::path& folder, DWORD disposition) {
  return CreateFileW(
      (folder / kLockName).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, disposition,
      FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

// Without following a junction or a link: only what is inside is the program's.
void RemoveTree(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    SetFileAttributesW(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  }
  if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
    DeleteFileW(path.c_str());
    return;
  }
  if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path, error), end; !error && entry != end;
         entry.increment(error)) {
      RemoveTree(entry->path());
    }
  }
  RemoveDirectoryW(path.c_str());
}

bool IsOwnFolder(const std::filesystem::path& folder) {
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
         (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
}

void RemoveIfEnded(const std::filesystem::path& folder) {
  if (!IsOwnFolder(folder)) {
    return;
  }
  // Fails while the owner holds it.
  const HANDLE lock = OpenLock(folder, OPEN_ALWAYS);
  if (lock == INVALID_HANDLE_VALUE) {
    return;
  }
  std::error_code error;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename() != kLockName) {
      RemoveTree(entry->path());
    }
  }
  CloseHandle(lock);
  RemoveDirectoryW(folder.c_str());
}

struct Made {
  HANDLE lock = INVALID_HANDLE_VALUE;
  std::error_code error;  // when no lock: a failure that another name would not mend
};

Made MakeLockedFolder(const std::filesystem::path& folder) {
  if (CreateDirectoryW(folder.c_str(), nullptr) == 0) {
    const DWORD error = GetLastError();
    return {INVALID_HANDLE_VALUE,
            error == ERROR_ALREADY_EXISTS ? std::error_code{} : ErrorFromWindowsError(error)};
  }
  const HANDLE lock = OpenLock(folder, CREATE_NEW);
  if (lock == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    RemoveDirectoryW(folder.c_str());
    // A remover took the folder for one left behind: it goes, and another name is tried.
    const bool taken = error == ERROR_FILE_EXISTS || error == ERROR_PATH_NOT_FOUND ||
                       error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
    return {INVALID_HANDLE_VALUE, taken ? std::error_code{} : ErrorFromWindowsError(error)};
  }
  return {lock, {}};
}

#else  // POSIX

std::error_code LastError() { return {errno, std::generic_category()}; }

int OpenLock(const std::filesystem::path& folder, int flags) {
  return open((folder / kLockName).c_str(), flags | O_RDWR | O_NOFOLLOW | O_CLOEXEC, 0600);
}

// flock rather than fcntl's locks: those belong to the process, so that this process's own
// folders would look ended to it, and the lock would go with any other descriptor of the file
// that it closes.
bool TryLock(int descriptor) {
  while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) {
      return false;
    }
  }
  return true;
}

// The temporary folder is shared by every user: only a real folder that this user owns is ours.
bool IsOwnFolder(const std::filesystem::path& folder) {
  struct stat status {};
  return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
         status.st_uid == geteuid();
}

void RemoveIfEnded(const std::filesystem::path& folder) {
  if (!IsOwnFolder(folder)) {
    return;
  }
  const int lock = OpenLock(folder, O_CREAT);
  if (lock < 0) {
    return;
  }
  if (TryLock(lock)) {
    // Links are removed, never followed.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  close(lock);
}

// The lock is still the file of that name in the folder: a remover did not take the folder
// between its creation and the lock.
bool StillInPlace(int lock, const std::filesystem::path& folder) {
  struct stat held {};
  struct stat named {};
  return fstat(lock, &held) == 0 && lstat((folder / kLockName).c_str(), &named) == 0 &&
         held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

struct Made {
  int lock = -1;
  std::error_code error;  // when no lock: a failure that another name would not mend
};

Made MakeLockedFolder(const std::filesystem::path& folder) {
  if (mkdir(folder.c_str(), 0700) != 0) {
    return {-1, errno == EEXIST ? std::error_code{} : LastError()};
  }
  const int lock = OpenLock(folder, O_CREAT | O_EXCL);
  if (lock < 0) {
    const std::error_code error = LastError();
    rmdir(folder.c_str());
    // A remover took the folder for one left behind: it goes, and another name is tried.
    const bool taken =
        error == std::errc::file_exists || error == std::errc::no_such_file_or_directory;
    return {-1, taken ? std::error_code{} : error};
  }
  if (!TryLock(lock)) {
    const std::error_code error = LastError();
    close(lock);
    // A file system without locks has no way to tell an ended owner from a running one.
    return {-1, error == std::errc::operation_would_block ? std::error_code{} : error};
  }
  if (!StillInPlace(lock, folder)) {
    close(lock);
    return {-1, {}};
  }
  return {lock, {}};
}

#endif

}  // namespace

std::expected<OwnedTemporaryFolder, OwnedFolderError> OwnedTemporaryFolder::Create(
    std::string_view prefix) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) {
    return std::unexpected(OwnedFolderError{{}, error});
  }
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    std::filesystem::path folder =
        base / FromUtf8(std::string(prefix) + internal::RandomName(kRandomLength));
    const Made made = MakeLockedFolder(folder);
    if (made.error) {
      return std::unexpected(OwnedFolderError{base, made.error});
    }
    if (made.lock != kNoLock) {
      return OwnedTemporaryFolder(std::move(folder), made.lock);
    }
  }
  return std::unexpected(OwnedFolderError{base, std::make_error_code(std::errc::file_exists)});
}

void OwnedTemporaryFolder::RemoveLeftBehind(std::string_view prefix) {
  std::error_code error;
  const std::filesystem::path base = std::filesystem::temp_directory_path(error);
  if (error) {
    return;
  }
  for (std::filesystem::directory_iterator entry(base, error), end; !error && entry != end;
       entry.increment(error)) {
    if (HasPrefix(entry->path().filename(), prefix)) {
      RemoveIfEnded(entry->path());
    }
  }
}

void OwnedTemporaryFolder::Remove() noexcept {
  if (lock_ == kNoLock) {
    return;
  }
#ifdef _WIN32
  // The lock goes first, or the folder could not be removed; a remover that comes in between
  // finds the folder ended, which it now is.
  CloseHandle(std::exchange(lock_, kNoLock));
  RemoveTree(path_);
#else
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  close(std::exchange(lock_, kNoLock));
#endif
}

}  // namespace platform
