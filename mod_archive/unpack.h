// Recreates the files of a mod archive in a directory.
#pragma once

#include <expected>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"

namespace mod_archive {

// Called between chunks with the file being written, the bytes of the archive read so far and
// its size; kCancel ends the unpack (kCancelled, with the count of files written before it,
// which stay), and the file being written never appears.
using UnpackProgress = PackProgress;

// `directory` must be an existing folder, also for an archive without entries; it is checked
// once the archive is known to be one, before anything is written.
[[nodiscard]] std::expected<void, ArchiveError> UnpackArchive(
    const std::filesystem::path& archive, const std::filesystem::path& directory,
    const UnpackProgress& progress = {});

// What clsFile::Unpack throws for an error that UnpackRefuses does not answer with false; what()
// is the error's text with every file named by its path in UTF-8.
class UnpackFailure : public std::runtime_error {
 public:
  explicit UnpackFailure(ArchiveError error);
  const ArchiveError& error() const { return error_; }

 private:
  ArchiveError error_;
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
