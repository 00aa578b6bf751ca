// An open file read or written in large blocks, the same on POSIX and Windows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <system_error>

namespace platform {

class FileHandle {
 public:
  // Never waits: a pipe or device opens without blocking, so a caller that
  // checked for a regular file cannot hang when the file is swapped meanwhile.
  [[nodiscard]] static std::expected<FileHandle, std::error_code> OpenForReading(
      const std::filesystem::path& path);
  // Fails when `path` exists, so no file that someone else made is written into.
  [[nodiscard]] static std::expected<FileHandle, std::error_code> CreateNew(
      const std::filesystem::path& path);
  // An existing file, neither created nor cut short: a pipe or a device that is written in place.
  // Opening a pipe waits for its reader, as a shell's redirection does.
  [[nodiscard]] static std::expected<FileHandle, std::error_code> OpenForWriting(
      const std::filesystem::path& path);
  // Takes over a descriptor that the caller opened with calls of its own.
  [[nodiscard]] static FileHandle FromDescriptor(int descriptor) noexcept {
    return FileHandle(descriptor);
  }

  FileHandle(FileHandle&& other) noexcept;
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  // Up to buffer.size() bytes; 0 only at the end of the file.
  [[nodiscard]] std::expected<std::size_t, std::error_code> ReadSome(std::span<char> buffer);
  // The same from `offset` of a regular file, leaving the file's position alone: several threads
  // may read one open file at once, each where it stands.
  [[nodiscard]] std::expected<std::size_t, std::error_code> ReadSomeAt(std::span<char> buffer,
                                                                      std::uint64_t offset) const;
  [[nodiscard]] std::expected<void, std::error_code> WriteAll(std::span<const char> bytes);
  // Returns once the written bytes are on the disk, not only in the system's cache.
  [[nodiscard]] std::expected<void, std::error_code> SyncToDisk();
  // A write error that the system reports only at closing counts as a failure.
  [[nodiscard]] std::expected<void, std::error_code> Close();
  // For a file that is abandoned anyway, where a failure to close changes nothing.
  void CloseQuietly() noexcept;

  // For the system's own calls on the open file; -1 once closed.
  [[nodiscard]] int Descriptor() const noexcept { return descriptor_; }

 private:
  explicit FileHandle(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace platform
