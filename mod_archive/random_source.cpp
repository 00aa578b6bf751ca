// The process's random source and the two bytes the packer forms from a draw.
#include "mod_archive/random_source.h"

#include <algorithm>
#include <cmath>

#include "mod_archive/internal/mt19937.h"

namespace mod_archive {

namespace {

// A faulty source must not yield a continuation byte 0, which would end an
// entry early and leave its remaining bytes to be read as the next entry.
double WithinRange(double u) {
  if (!(u >= 0.0)) {  // NaN included
    return 0.0;
  }
  return u < 1.0 ? u : std::nextafter(1.0, 0.0);
}

}  // namespace

Mt19937RandomSource::Mt19937RandomSource() : engine_(std::make_unique<Mt19937>()) {}

Mt19937RandomSource::~Mt19937RandomSource() = default;

double Mt19937RandomSource::Next() {
  // x / 2^32 is exact in a double, so every platform draws the same values.
  return static_cast<double>((*engine_)()) / 4294967296.0;
}

int Mt19937RandomSource::NextChunkLength() { return ChunkLengthFromWord((*engine_)()); }

int Mt19937RandomSource::NextContinuation() { return ContinuationFromWord((*engine_)()); }

RandomSource& ProcessRandomSource() {
  static Mt19937RandomSource source;
  return source;
}

// Truncation is floor() for values of at least 0, and costs a third of floor(), which without
// SSE4.1 is a long chain of dependent steps.
int ChunkLengthFromDraw(double u) {
  // For u = x / 2^32 the product 200 u is exact, so truncation sees the true value.
  const int length = static_cast<int>(200.0 * WithinRange(u)) + 55;
  return std::clamp(length, 55, 254);
}

int ContinuationFromDraw(double u) {
  const double value = 254.0 * WithinRange(u) + 1.0;
  int whole = static_cast<int>(value);
  const double fraction = value - whole;
  // Without branches: whether the fraction is above one half is random, so a branch on it was
  // mispredicted for every other chunk.
  whole += static_cast<int>(fraction > 0.5) | (static_cast<int>(fraction == 0.5) & (whole & 1));
  return std::clamp(whole, 1, 255);
}

}  // namespace mod_archive
