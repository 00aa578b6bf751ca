// The system's randomness read once per process, mixed with a clock and a counter per call.
#include "platform/internal/random_name.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <random>

namespace platform::internal {

namespace {

std::uint64_t DeviceBits() {
  try {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
  } catch (const std::exception&) {
    // The clock and the counter alone still differ from call to call, and an exclusive create
    // catches the rare clash.
    return 0;
  }
}

// Reading the system's randomness for every file was the largest cost of unpacking many small
// files. The clock and the counter make each call's bits differ.
std::uint64_t RandomBits() {
  static const std::uint64_t process_bits = DeviceBits();
  static std::atomic<std::uint64_t> counter{0};
  return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         (counter.fetch_add(1) * 0x9E3779B97F4A7C15ULL) ^ process_bits;
}

}  // namespace

std::string RandomName(std::size_t length) {
  static constexpr char kCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  constexpr std::uint64_t kBase = sizeof(kCharacters) - 1;
  std::uint64_t bits = RandomBits();
  std::string name;
  for (std::size_t character = 0; character < length; ++character) {
    if (bits == 0) {
      bits = RandomBits();
    }
    name += kCharacters[bits % kBase];
    bits /= kBase;
  }
  return name;
}

}  // namespace platform::internal
