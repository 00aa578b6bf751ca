// Recreates the files of a mod archive in a directory.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace mod_archive {

enum class UnpackErrorCode : std::uint8_t {
  // Refusals: clsFile::Unpack answers false.
  kArchiveMissing,
  kBadSignature,
  kBadEntryName,
  // Failures: clsFile::Unpack throws UnpackFailure.
  kFolderMissing,
  kNotAFolder,
  kTruncated,
  kReadFailed,
  kWriteFailed,
};

enum class UnpackErrorKind : std::uint8_t { kRefusal, kFailure };

// The parts of a refusal or failure; UnpackErrorText (error_text.h) forms the line a user reads.
struct UnpackError {
  UnpackErrorCode code;
  UnpackErrorKind kind;
  std::filesystem::path file;  // the archive, the target folder or the output file
  // Why, as a phrase that names no file but may name the entry: "entry 2 (a.txt) is refused:
  // its name holds a path separator", "cannot write: No space left on device".
  std::string detail;
};

// `directory` must be an existing folder, also for an archive without entries; it is checked
// once the archive is known to be one, before anything is written.
[[nodiscard]] std::expected<void, UnpackError> UnpackArchive(
    const std::filesystem::path& archive, const std::filesystem::path& directory);

class UnpackFailure : public std::runtime_error {
 public:
  explicit UnpackFailure(UnpackError error);
  const UnpackError& error() const { return error_; }

 private:
  UnpackError error_;
};

// Holds no data; one instance serves any number of calls.
class clsFile {
 public:
  // True when every declared entry was written; false for a missing archive, a
  // wrong signature or an unsafe entry name. Other failures throw UnpackFailure.
  // Both paths are UTF-8 text.
  bool Unpack(std::string s_FileName, std::string s_Directory);
};

}  // namespace mod_archive
