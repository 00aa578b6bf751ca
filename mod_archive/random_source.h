// The packer's pseudo-random source: one sequence per process, never seeded.
#pragma once

#include "mod_archive/internal/mt19937.h"

namespace mod_archive {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // The next draw u, 0 <= u < 1.
  virtual double Next() = 0;
};

// The sequence of std::mt19937 with its default seed; u = x / 2^32 for each
// 32-bit output x, so that the first archive of every run is the same on every
// platform.
class Mt19937RandomSource final : public RandomSource {
 public:
  double Next() override;

 private:
  Mt19937 engine_;
};

// The one source that every save of this run draws from, in order.
RandomSource& ProcessRandomSource();

// Length byte of a random chunk: floor(200 u) + 55, 55 to 254.
int ChunkLengthFromDraw(double u);
// Continuation byte: 254 u + 1 rounded to nearest, ties to even, 1 to 255.
int ContinuationFromDraw(double u);

}  // namespace mod_archive
