// Temporary files beside their target: same directory, so the final rename is atomic.
#include "mod_archive/internal/temporary_file.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

namespace mod_archive {

namespace {

constexpr int kAttempts = 100;

std::uint64_t DeviceBits() {
  try {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
  } catch (const std::exception&) {
    // The clock and the counter alone still differ from call to call, and an
    // exclusive create catches the rare clash.
    return 0;
  }
}

std::uint64_t RandomBits() {
  static std::atomic<std::uint64_t> counter{0};
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL) ^ DeviceBits();
}

// Hidden on POSIX, and never a name that the packer could store, so a crash
// leaves nothing that looks like part of the mod.
std::string UniqueName() {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::uint64_t bits = RandomBits();
  std::string name = ".bundlesmith-";
  for (int digit = 0; digit < 16; ++digit) {
    name += kDigits[bits & 0xF];
    bits >>= 4;
  }
  return name + ".tmp";
}

}  // namespace

std::expected<TemporaryFile, std::error_code> TemporaryFile::CreateIn(
    const std::filesystem::path& directory) {
  std::error_code last_error = std::make_error_code(std::errc::file_exists);
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    std::filesystem::path path = directory / UniqueName();
    auto file = platform::FileHandle::CreateNew(path);
    if (file) {
      return TemporaryFile(std::move(path), std::move(*file));
    }
    last_error = file.error();
    if (last_error != std::errc::file_exists) {
      break;
    }
  }
  return std::unexpected(last_error);
}

TemporaryFile::TemporaryFile(std::filesystem::path path, platform::FileHandle file)
    : path_(std::move(path)), file_(std::move(file)) {}

TemporaryFile::TemporaryFile(TemporaryFile&& other) noexcept
    : path_(std::exchange(other.path_, {})), file_(std::move(other.file_)) {}

TemporaryFile::~TemporaryFile() {
  if (path_.empty()) {
    return;
  }
  // Windows removes no file that is still open.
  file_.CloseQuietly();
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}

std::expected<void, std::error_code> TemporaryFile::Commit(const std::filesystem::path& target,
                                                           Durability durability) {
  if (durability == Durability::kSynced) {
    const auto synced = file_.SyncToDisk();
    if (!synced) {
      return synced;
    }
  }
  const auto closed = file_.Close();
  if (!closed) {
    return closed;
  }
  std::error_code error;
  std::filesystem::rename(path_, target, error);
  if (error) {
    return std::unexpected(error);
  }
  path_.clear();
  return {};
}

}  // namespace mod_archive
