// A new file under a unique name, renamed onto its real name only once it is complete.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <system_error>

#include "platform/file_handle.h"

namespace mod_archive {

enum class Durability : std::uint8_t { kCached, kSynced };

class TemporaryFile {
 public:
  // A file of a fresh name in `directory` (the current directory when empty).
  [[nodiscard]] static std::expected<TemporaryFile, std::error_code> CreateIn(
      const std::filesystem::path& directory);

  TemporaryFile(TemporaryFile&& other) noexcept;
  TemporaryFile& operator=(TemporaryFile&&) = delete;
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  // Removes the file unless Commit renamed it.
  ~TemporaryFile();

  [[nodiscard]] platform::FileHandle& File() { return file_; }
  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  // Closes the file, first waiting for the disk with kSynced, and renames it
  // onto `target`, replacing whatever file or link stands there.
  [[nodiscard]] std::expected<void, std::error_code> Commit(const std::filesystem::path& target,
                                                            Durability durability);

 private:
  TemporaryFile(std::filesystem::path path, platform::FileHandle file);

  std::filesystem::path path_;  // empty once committed or moved from
  platform::FileHandle file_;
};

}  // namespace mod_archive
