// How often reading an archive tells its progress, and the count that decides when.
#pragma once

#include <cstdint>
#include <filesystem>

#include "mod_archive/pack.h"

namespace mod_archive {

// Often enough for a progress bar and for Cancel to answer at once, rare enough to cost nothing.
inline constexpr std::uint64_t kProgressInterval = std::uint64_t{64} << 10;

// Counts the bytes read, those read past included, and tells `progress` once every
// kProgressInterval of them.
class ReadReports {
 public:
  explicit ReadReports(const PackProgress& progress) : progress_(progress) {}

  // True when the report that `bytes` more made due answers Cancel.
  [[nodiscard]] bool Cancelled(std::uint64_t bytes, const std::filesystem::path& file,
                               std::uint64_t done, std::uint64_t total) {
    read_ += bytes;
    if (!progress_ || read_ - reported_ < kProgressInterval) {
      return false;
    }
    reported_ = read_;
    return progress_(file, done, total) == PackProgressAnswer::kCancel;
  }

 private:
  const PackProgress& progress_;
  std::uint64_t read_ = 0;
  std::uint64_t reported_ = 0;  // read_ at the last report
};

}  // namespace mod_archive
