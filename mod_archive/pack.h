// Writes a mod archive from a list of files.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "mod_archive/random_source.h"

namespace mod_archive {

inline constexpr int kMaxEntries = 255;

enum class PackErrorCode : std::uint8_t {
  kTooManyFiles,
  kSourceMissing,
  kSourceNotRegular,
  kSourceUnreadable,
  kSourceEmpty,
  kNameEmpty,
  kNameTooLong,
  kNameNotWindows1252,
  kNameHasSeparator,
  kDuplicateName,  // two sources whose names Windows takes for one file
  kSourceChanged,  // a source changed size while it was read
  kWriteFailed,
  kCancelled,
};

// The parts of a refusal or failure; PackErrorText (error_text.h) forms the line a user reads.
struct PackError {
  PackErrorCode code;
  std::filesystem::path file;  // the source or the archive the error is about
  // Why, as a phrase that names no file ("no such file", "cannot read: Permission denied"); for
  // kDuplicateName the later source's name, as EscapedName shows it.
  std::string detail;
  std::filesystem::path first_file;  // kDuplicateName: the earlier source of that name
};

enum class PackProgressAnswer : std::uint8_t { kContinue, kCancel };

// Called between chunks with the source being packed and the bytes stored so
// far of all sources; kCancel abandons the save and nothing is written.
using PackProgress = std::function<PackProgressAnswer(
    const std::filesystem::path& source, std::uint64_t bytes_done, std::uint64_t bytes_total)>;

// Checks every source before anything is written; writes through a temporary
// file beside `archive`, renamed over it only when complete.
[[nodiscard]] std::expected<void, PackError> Pack(const std::filesystem::path& archive,
                                                  std::span<const std::filesystem::path> sources,
                                                  RandomSource& random,
                                                  const PackProgress& progress = {});

}  // namespace mod_archive
