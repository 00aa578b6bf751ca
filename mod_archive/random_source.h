// The packer's pseudo-random source: one sequence per process, never seeded.
#pragma once

#include <cstdint>
#include <memory>

namespace mod_archive {

// Length byte of a random chunk: floor(200 u) + 55, 55 to 254.
int ChunkLengthFromDraw(double u);
// Continuation byte: 254 u + 1 rounded to nearest, ties to even, 1 to 255.
int ContinuationFromDraw(double u);

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next draw u, 0 <= u < 1.
  virtual double Next() = 0;

  // The packer's two bytes, each from the next draw. A source whose draws are x / 2^32 forms them
  // from x in integers: cutting 1 GiB so takes a fifth of the time it takes through doubles.
  virtual int NextChunkLength() { return ChunkLengthFromDraw(Next()); }
  virtual int NextContinuation() { return ContinuationFromDraw(Next()); }
};

class Mt19937;

// The sequence of std::mt19937 with its default seed; u = x / 2^32 for each
// 32-bit output x, so that the first archive of every run is the same on every
// platform.
class Mt19937RandomSource final : public RandomSource {
 public:
  Mt19937RandomSource();
  // A copy would draw from the original's engine.
  Mt19937RandomSource(const Mt19937RandomSource&) = delete;
  Mt19937RandomSource& operator=(const Mt19937RandomSource&) = delete;
  ~Mt19937RandomSource() override;

  double Next() override;
  int NextChunkLength() override;
  int NextContinuation() override;

 private:
  // Behind a pointer, so that the engine stays the library's own (internal/mt19937.h).
  std::unique_ptr<Mt19937> engine_;
};

// The one source that every save of this run draws from, in order.
RandomSource& ProcessRandomSource();

// The same two bytes for the draw u = x / 2^32, exactly, in 64-bit integers: 200 x and 254 x
// stay below 2^40, and the low 32 bits of 254 x are the fraction of 254 u.
constexpr int ChunkLengthFromWord(std::uint32_t x) {
  return static_cast<int>((std::uint64_t{200} * x) >> 32) + 55;
}
constexpr int ContinuationFromWord(std::uint32_t x) {
  const std::uint64_t value = std::uint64_t{254} * x + (std::uint64_t{1} << 32);
  // Just under a half added, and one more when the whole part is odd, carries into the whole
  // part exactly when the fraction is above a half, or is a half and the whole part odd.
  const std::uint64_t odd = (value >> 32) & 1U;
  return static_cast<int>((value + (std::uint64_t{1} << 31) - 1 + odd) >> 32);
}

}  // namespace mod_archive
