// A fresh folder for one test, fuzz input or benchmark, removed with everything in it at the end.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform::testing {

class TemporaryFolder {
 public:
  // kMemory puts the folder in /dev/shm when it has room for `bytes_needed` and a quarter more,
  // so that fuzzers and benchmarks measure code and do not wear a disk.
  enum class Storage : std::uint8_t { kDisk, kMemory };

  explicit TemporaryFolder(Storage storage = Storage::kDisk, std::uintmax_t bytes_needed = 0)
      : path_(Base(storage, bytes_needed) / UniqueName()) {
    std::filesystem::create_directories(path_);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    // A test may have taken the owner's rights away to provoke a failure.
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }
  // `name` is UTF-8 on every system.
  std::filesystem::path operator/(std::string_view name) const {
    return path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
  }

 private:
  static std::string UniqueName() {
    static const std::string process = std::to_string(std::random_device()());
    static std::atomic<unsigned long> counter{0};
    return "plumora-test-" + process + "-" + std::to_string(counter.fetch_add(1));
  }

  static std::filesystem::path Base(Storage storage, std::uintmax_t bytes_needed) {
    if (storage == Storage::kMemory) {
      std::error_code error;
      const std::filesystem::space_info space = std::filesystem::space("/dev/shm", error);
      if (!error && space.available > bytes_needed + (bytes_needed / 4)) {
        return "/dev/shm";
      }
    }
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

// The UTF-8 names of a folder's entries, sorted, hidden temporary files included: to see that
// nothing was left behind.
inline std::vector<std::string> EntryNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::u8string name = entry.path().filename().u8string();
    names.emplace_back(name.begin(), name.end());
  }
  std::ranges::sort(names);
  return names;
}

// Whether `name` is one of the whole-file writer's temporary files (".plumora-" then 10 letters
// then ".tmp"), which a finished or abandoned write must not leave behind.
inline bool IsTemporaryName(std::string_view name) {
  return name.size() == 23 && name.starts_with(".plumora-") && name.ends_with(".tmp");
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    throw std::runtime_error("cannot write the test file " + path.string());
  }
}

inline std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace platform::testing
