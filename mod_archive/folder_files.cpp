// A folder's files as the window's drop takes them, with the rule restated here without Qt.
#include "mod_archive/folder_files.h"

#include <algorithm>
#include <optional>
#include <system_error>
#include <utility>

#include "mod_archive/internal/name_case.h"
#include "platform/hidden_file.h"
#include "platform/utf8_path.h"

namespace mod_archive {

namespace {

ArchiveError Unreadable(const std::filesystem::path& folder, const std::error_code& reason) {
  ArchiveError error{ArchiveErrorCode::kReadFailed, folder};
  error.system_error = reason;
  return error;
}

// A file that the file manager hides is not one the user meant as part of the mod.
bool IsModFile(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  return entry.is_regular_file(error) && !platform::IsHiddenFile(entry.path());
}

}  // namespace

std::expected<std::vector<FolderFile>, ArchiveError> FolderFiles(
    const std::filesystem::path& folder) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  if (status.type() == std::filesystem::file_type::not_found) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kNoSuchFile, folder});
  }
  if (error) {
    return std::unexpected(Unreadable(folder, error));
  }
  if (status.type() != std::filesystem::file_type::directory) {
    return std::unexpected(ArchiveError{ArchiveErrorCode::kNotAFolder, folder});
  }
  std::vector<FolderFile> files;
  std::filesystem::directory_iterator entry(folder, error);
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (!IsModFile(*entry)) {
      continue;
    }
    std::optional<std::string> name = platform::ExactUtf8FromPath(entry->path().filename());
    if (!name) {
      return std::unexpected(ArchiveError{ArchiveErrorCode::kNameNotUnicode, entry->path()});
    }
    files.push_back({entry->path(), std::move(*name)});
  }
  if (error) {
    return std::unexpected(Unreadable(folder, error));
  }
  std::ranges::sort(files, [](const FolderFile& first, const FolderFile& second) {
    return NameComesBefore(first.name, second.name);
  });
  return files;
}

}  // namespace mod_archive
