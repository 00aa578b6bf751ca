// The drags' folder, its numbered folders and the copies remembered by entry.
#include "mod_creator_window/drag_out.h"

#include <QDir>
#include <algorithm>
#include <system_error>

#include "window_common/path_text.h"

namespace mod_creator_window {

std::optional<std::filesystem::path> DragOut::CopyOf(
    const mod_archive::ArchiveEntrySource& entry) const {
  const auto found =
      std::ranges::find_if(copies_, [&entry](const auto& copy) { return copy.first == entry; });
  std::error_code error;
  if (found == copies_.end() || !std::filesystem::is_regular_file(found->second, error)) {
    return std::nullopt;
  }
  return found->second;
}

std::expected<std::filesystem::path, QString> DragOut::NewFolder() {
  if (!folder_) {
    folder_ = std::make_unique<QTemporaryDir>();
  }
  if (!folder_->isValid()) {
    const QString error = folder_->errorString();
    folder_.reset();
    return std::unexpected(QDir::toNativeSeparators(QDir::tempPath()) +
                           QStringLiteral(": cannot create a folder for the dragged entries: ") +
                           error);
  }
  // Entries of one name from two archives, or of two states of one archive, each need a folder.
  const QString name = QString::number(++folders_);
  if (!QDir(folder_->path()).mkdir(name)) {
    return std::unexpected(QDir::toNativeSeparators(folder_->path()) +
                           QStringLiteral(": cannot create a folder for the dragged entries"));
  }
  return window_common::PathFromText(folder_->filePath(name));
}

void DragOut::Remember(const mod_archive::ArchiveEntrySource& entry, std::filesystem::path copy) {
  std::erase_if(copies_, [&entry](const auto& known) { return known.first == entry; });
  copies_.emplace_back(entry, std::move(copy));
}

}  // namespace mod_creator_window
