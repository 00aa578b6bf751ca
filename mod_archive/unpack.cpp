// Unpacking into a directory: each entry through a temporary file renamed onto its name.
#include "mod_archive/unpack.h"

#include "mod_archive/internal/archive_walk.h"
#include "mod_archive/internal/directory_sink.h"
#include "platform/utf8_path.h"

namespace mod_archive {

std::expected<void, ArchiveError> UnpackArchive(const std::filesystem::path& archive,
                                                const std::filesystem::path& directory) {
  DirectorySink sink(archive, directory);
  const auto walked = WalkArchive(archive, sink);
  // A failure in committing concerns an entry before the one where the walk failed.
  if (const auto committed = sink.Commit(); !committed) {
    return committed;
  }
  return walked;
}

// The text arguments are taken by value: the routine's interface is fixed, and its callers are
// written against it.
bool clsFile::Unpack(std::string s_FileName,   // NOLINT(performance-unnecessary-value-param)
                     std::string s_Directory)  // NOLINT(performance-unnecessary-value-param)
{
  const auto unpacked =
      UnpackArchive(platform::PathFromUtf8(s_FileName), platform::PathFromUtf8(s_Directory));
  if (unpacked) {
    return true;
  }
  if (UnpackRefuses(unpacked.error().code)) {
    return false;
  }
  throw UnpackFailure(unpacked.error());
}

}  // namespace mod_archive
