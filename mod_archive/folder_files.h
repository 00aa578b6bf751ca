// The files that a folder holds as a mod: those a drop of the folder on the window lists.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "mod_archive/archive_error.h"

namespace mod_archive {

struct FolderFile {
  std::filesystem::path path;
  std::string name;  // UTF-8, as the system names the file (on Linux its bytes, UTF-8 or not)
};

// The regular files directly inside `folder` (a link counts as what it leads to), without its
// subfolders and hidden files (platform::IsHiddenFile), in the drop's order: by name with letter
// case aside (NameComesBefore). kNoSuchFile or kNotAFolder for a folder that is none, kReadFailed
// when it cannot be read, kNameNotUnicode for a Windows name that has no UTF-8 form.
[[nodiscard]] std::expected<std::vector<FolderFile>, ArchiveError> FolderFiles(
    const std::filesystem::path& folder);

}  // namespace mod_archive
