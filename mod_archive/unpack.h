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
  kTruncated,
  kReadFailed,
  kWriteFailed,
};

enum class UnpackErrorKind : std::uint8_t { kRefusal, kFailure };

struct UnpackError {
  UnpackErrorCode code;
  UnpackErrorKind kind;
  std::string message;         // one line a user reads; names the archive or entry and the reason
  std::filesystem::path file;  // the archive or the output file the error is about
};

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
