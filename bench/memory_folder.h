// A folder in memory-backed storage (/dev/shm where it has room), so that the benchmarks measure
// the archive code and not the disk.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

// Creates a uniquely named folder when constructed and removes it with its contents when
// destroyed. Base picks shared memory if it has room to spare and the system's temporary folder
// otherwise. WriteSourceFiles then fills a folder with repeatable pseudo-random files.
class MemoryFolder {
 public:
  explicit MemoryFolder(std::uintmax_t bytes_needed) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel runs apart, and the counter keeps folders within one process
    // apart.
    path_ = Base(bytes_needed) / ("plumora-bench-" + std::to_string(getpid()) + "-" +
                                  std::to_string(counter.fetch_add(1)));
    // An earlier process with the same id may have left a folder of this name.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  // A copy would remove the same folder a second time, while the other object still used it.
  MemoryFolder(const MemoryFolder&) = delete;
  MemoryFolder& operator=(const MemoryFolder&) = delete;
  ~MemoryFolder() {
    // The overload with an error code doesn't report failures by throwing, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  static std::filesystem::path Base(std::uintmax_t bytes_needed) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space("/dev/shm", error);
    // Asks for a quarter more than needed: 400 MiB requires over 500 MiB available.
    if (!error && space.available > bytes_needed + (bytes_needed / 4)) {
      return "/dev/shm";
    }
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};

// `count` files of `size` bytes each, of bytes that follow no pattern.
inline std::vector<std::filesystem::path> WriteSourceFiles(const std::filesystem::path& folder,
                                                           int count, std::size_t size) {
  // The seed depends only on count and size, so equal arguments give equal bytes on each run.
  std::mt19937_64 engine(count * 7919 + static_cast<int>(size));
  std::vector<char> content(size);
  std::vector<std::filesystem::path> files;
  for (int index = 0; index < count; ++index) {
    for (std::size_t at = 0; at < size; at += 8) {
      const std::uint64_t bits = engine();
      // One draw fills eight bytes, lowest first; with size 10 the second draw fills only bytes 8
      // and 9.
      for (std::size_t byte = 0; byte < 8 && at + byte < size; ++byte) {
        content[at + byte] = static_cast<char>(bits >> (8 * byte));
      }
    }
    files.push_back(folder / ("file" + std::to_string(index) + ".bin"));
    std::ofstream out(files.back(), std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  return files;
}
