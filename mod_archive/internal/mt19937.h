// MT19937 written out: the output sequence of std::mt19937, 624 words at a time.
#pragma once

#include <array>
#include <cstdint>

namespace mod_archive {

// libstdc++'s engine keeps 64-bit words and took a quarter of a pack's time for its two draws
// per chunk. This one keeps 32-bit words and forms all 624 outputs of a twist at once, in loops
// without branches whose trip counts are multiples of four, so that GCC vectorises them at -O2
// (its cheapest cost model takes no loop that needs a scalar rest).
class Mt19937 {
 public:
  Mt19937() {
    state_[0] = kDefaultSeed;
    for (std::uint32_t index = 1; index < kStateSize; ++index) {
      const std::uint32_t previous = state_[index - 1];
      state_[index] = 1812433253U * (previous ^ (previous >> 30)) + index;
    }
  }

  std::uint32_t operator()() {
    if (next_ == kStateSize) {
      Refill();
    }
    return output_[next_++];
  }

 private:
  static constexpr std::uint32_t kDefaultSeed = 5489;
  static constexpr std::uint32_t kStateSize = 624;
  static constexpr std::uint32_t kShift = 397;
  // The first loop of the twist reads only words that it has not yet replaced: those up to
  // kStateSize - kShift, less the scalar rest of three.
  static constexpr std::uint32_t kFirstRun = (kStateSize - kShift) / 4 * 4;

  static std::uint32_t Mix(std::uint32_t upper, std::uint32_t lower, std::uint32_t far) {
    const std::uint32_t joined = (upper & 0x80000000U) | (lower & 0x7FFFFFFFU);
    return far ^ (joined >> 1) ^ (0x9908B0DFU & (0U - (joined & 1U)));
  }

  static std::uint32_t Temper(std::uint32_t value) {
    value ^= value >> 11;
    value ^= (value << 7) & 0x9D2C5680U;
    value ^= (value << 15) & 0xEFC60000U;
    return value ^ (value >> 18);
  }

  [[gnu::noinline]] void Refill() {
    for (std::uint32_t index = 0; index < kFirstRun; ++index) {
      state_[index] = Mix(state_[index], state_[index + 1], state_[index + kShift]);
    }
    for (std::uint32_t index = kFirstRun; index < kStateSize - kShift; ++index) {
      state_[index] = Mix(state_[index], state_[index + 1], state_[index + kShift]);
    }
    // 396 words, each from one replaced 227 places before it: far enough apart for any vector.
    for (std::uint32_t index = kStateSize - kShift; index < kStateSize - 1; ++index) {
      state_[index] = Mix(state_[index], state_[index + 1], state_[index + kShift - kStateSize]);
    }
    state_[kStateSize - 1] = Mix(state_[kStateSize - 1], state_[0], state_[kShift - 1]);
    for (std::uint32_t index = 0; index < kStateSize; ++index) {
      output_[index] = Temper(state_[index]);
    }
    next_ = 0;
  }

  std::array<std::uint32_t, kStateSize> state_{};
  std::array<std::uint32_t, kStateSize> output_{};
  std::uint32_t next_ = kStateSize;
};

}  // namespace mod_archive
