// Global operator new and delete that count the bytes in use, so a benchmark can report a peak
// that no earlier benchmark in the same process has already set (as ru_maxrss would have).
#include "bench/counting_allocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> bytes_in_use{0};
std::atomic<std::size_t> peak_bytes{0};

// Each block starts with its size; a header of the largest fundamental alignment keeps what
// follows it as aligned as malloc's own result.
constexpr std::size_t kHeaderSize = alignof(std::max_align_t);

void* Allocate(std::size_t size) {
  void* block = std::malloc(size + kHeaderSize);
  if (block == nullptr) {
    throw std::bad_alloc();
  }
  *static_cast<std::size_t*>(block) = size;
  const std::size_t in_use = bytes_in_use.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t peak = peak_bytes.load(std::memory_order_relaxed);
  while (in_use > peak &&
         !peak_bytes.compare_exchange_weak(peak, in_use, std::memory_order_relaxed)) {
  }
  return static_cast<char*>(block) + kHeaderSize;
}

void Release(void* pointer) noexcept {
  if (pointer == nullptr) {
    return;
  }
  void* block = static_cast<char*>(pointer) - kHeaderSize;
  bytes_in_use.fetch_sub(*static_cast<std::size_t*>(block), std::memory_order_relaxed);
  std::free(block);
}

}  // namespace

namespace bench {

std::size_t HeapBytesInUse() { return bytes_in_use.load(std::memory_order_relaxed); }

std::size_t HeapPeakBytes() { return peak_bytes.load(std::memory_order_relaxed); }

void ResetHeapPeak() { peak_bytes.store(HeapBytesInUse(), std::memory_order_relaxed); }

}  // namespace bench

// The array and nothrow forms of the standard library call these; the aligned forms keep their
// own allocation and are not counted (nothing measured here over-aligns).
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t& /*unused*/) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t /*size*/) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t /*size*/) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t& /*unused*/) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t& /*unused*/) noexcept {
  Release(pointer);
}
