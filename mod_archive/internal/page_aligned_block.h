// A heap block that starts on a page boundary, for the buffered reader and writer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace mod_archive {

// Carved out of a plain allocation a page larger, rather than taken from an aligned operator
// new: glibc serves aligned blocks of this size with mmap and munmap every time, two more system
// calls and fresh page faults for every file of a pack or unpack, where it serves plain ones from
// the heap once the first is freed.
class PageAlignedBlock {
 public:
  static constexpr std::size_t kPage = 4096;

  explicit PageAlignedBlock(std::size_t size)
      : allocation_(std::make_unique_for_overwrite<char[]>(size + kPage)),
        data_(allocation_.get() + Padding(allocation_.get())),
        size_(size) {}

  [[nodiscard]] char* Data() const { return data_; }
  [[nodiscard]] std::size_t Size() const { return size_; }

 private:
  static std::size_t Padding(const char* start) {
    return (kPage - reinterpret_cast<std::uintptr_t>(start) % kPage) % kPage;
  }

  std::unique_ptr<char[]> allocation_;
  char* data_;
  std::size_t size_;
};

}  // namespace mod_archive
