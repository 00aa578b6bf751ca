// The process's random source and the two bytes the packer forms from a draw.
#include "random_source.h"

#include <algorithm>
#include <cmath>

namespace {

// A faulty source must not yield a continuation byte 0, which would end an
// entry early and leave its remaining bytes to be read as the next entry.
double WithinRange(double u) {
  if (std::isnan(u)) {
    return 0.0;
  }
  return std::clamp(u, 0.0, std::nextafter(1.0, 0.0));
}

}  // namespace

double Mt19937RandomSource::Next() {
  // x / 2^32 is exact in a double, so every platform draws the same values.
  return static_cast<double>(engine_()) / 4294967296.0;
}

RandomSource& ProcessRandomSource() {
  static Mt19937RandomSource source;
  return source;
}

int ChunkLengthFromDraw(double u) {
  // For u = x / 2^32 the product 200 u is exact, so floor() sees the true value.
  const double length = std::floor(200.0 * WithinRange(u)) + 55.0;
  return std::clamp(static_cast<int>(length), 55, 254);
}

int ContinuationFromDraw(double u) {
  const double value = 254.0 * WithinRange(u) + 1.0;
  double whole = std::floor(value);
  const double fraction = value - whole;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) {
    whole += 1.0;
  }
  return std::clamp(static_cast<int>(whole), 1, 255);
}
