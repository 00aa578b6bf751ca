// A fresh, empty folder per fuzz input, removed with its content afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include "fuzz/fuzz_check.h"

class TemporaryFolder {
 public:
  TemporaryFolder() {
    static std::atomic<unsigned long> counter{0};
    path_ = Base() / ("plumora-fuzz-" + std::to_string(getpid()) + "-" +
                      std::to_string(counter.fetch_add(1)));
    std::error_code error;
    std::filesystem::remove_all(path_, error);  // left over by an earlier, crashed run
    const bool created = std::filesystem::create_directory(path_, error);
    FuzzCheck(created && !error, "a fresh temporary folder can be created", path_.string());
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  // Memory-backed where there is one: millions of tiny files would wear a disk and slow the run.
  static std::filesystem::path Base() {
    const std::filesystem::path shared_memory = "/dev/shm";
    std::error_code error;
    if (std::filesystem::is_directory(shared_memory, error) &&
        access(shared_memory.c_str(), W_OK) == 0) {
      return shared_memory;
    }
    return std::filesystem::temp_directory_path();
  }

  std::filesystem::path path_;
};
