// A folder of the program's own under the system's temporary folder that never outlives the
// program: removed when the program ends, and when it could not be (a crash, SIGKILL, a lost
// session), at a later start of the program.
#pragma once

#include <expected>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

struct OwnedFolderError {
  std::filesystem::path folder;  // the system's temporary folder, or empty where it has none
  std::error_code reason;
};

// The folder is named `prefix` and a random part, and holds a lock that its process keeps for as
// long as it lives (on POSIX a file locked with flock; on Windows a file open without sharing),
// so that the system lets go of it however the process ends, and another start can tell a
// folder whose owner has ended from one whose owner still runs.
class OwnedTemporaryFolder {
 public:
  // Made in std::filesystem::temp_directory_path() (TMPDIR on POSIX, TMP or TEMP on Windows),
  // readable by the user only.
  [[nodiscard]] static std::expected<OwnedTemporaryFolder, OwnedFolderError> Create(
      std::string_view prefix);

  // Removes every folder of `prefix` in the temporary folder whose owner has ended, and leaves
  // alone one whose owner runs (this process's own included), anything named so that is not a
  // folder of this user's (a file, a link, another user's folder), and everything outside them:
  // links inside are removed, never followed.
  static void RemoveLeftBehind(std::string_view prefix);

  OwnedTemporaryFolder(OwnedTemporaryFolder&& other) noexcept
      : path_(std::exchange(other.path_, {})), lock_(std::exchange(other.lock_, kNoLock)) {}
  OwnedTemporaryFolder& operator=(OwnedTemporaryFolder&& other) noexcept {
    if (this != &other) {
      Remove();
      path_ = std::exchange(other.path_, {});
      lock_ = std::exchange(other.lock_, kNoLock);
    }
    return *this;
  }
  OwnedTemporaryFolder(const OwnedTemporaryFolder&) = delete;
  OwnedTemporaryFolder& operator=(const OwnedTemporaryFolder&) = delete;
  // Removes the folder and everything in it.
  ~OwnedTemporaryFolder() { Remove(); }

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
#ifdef _WIN32
  using Lock = void*;  // a HANDLE
  static constexpr Lock kNoLock = nullptr;
#else
  using Lock = int;  // a descriptor
  static constexpr Lock kNoLock = -1;
#endif

  OwnedTemporaryFolder(std::filesystem::path path, Lock lock)
      : path_(std::move(path)), lock_(lock) {}

  void Remove() noexcept;

  std::filesystem::path path_;
  Lock lock_ = kNoLock;
};

}  // namespace platform
