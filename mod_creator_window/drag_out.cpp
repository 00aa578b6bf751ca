// Entries copied out through the archive library's extraction; files offered as they are.
#include "mod_creator_window/drag_out.h"

#include <QDir>
#include <filesystem>
#include <variant>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/extract_entries.h"
#include "mod_creator_window/list_items.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

// Makes a numbered subfolder for one drag, "1" for the first and "2" for the next, inside a
// temporary folder that later drags share. Entries of equal name from two drags therefore do not
// collide, and copies from an earlier drag stay in place.
std::expected<QString, QString> DragOut::NewDragFolder() {
  if (!folder_) {
    folder_ = std::make_unique<QTemporaryDir>();
  }
  if (!folder_->isValid()) {
    const QString error = folder_->errorString();
    // Dropped so that the next drag tries to create the folder again; the error text is taken
    // first, since it belongs to this object.
    folder_.reset();
    return std::unexpected(QDir::toNativeSeparators(QDir::tempPath()) +
                           QStringLiteral(": cannot create a folder for the dragged entries: ") +
                           error);
  }
  const QString name = QString::number(++drags_);
  if (!QDir(folder_->path()).mkdir(name)) {
    return std::unexpected(QDir::toNativeSeparators(folder_->path()) +
                           QStringLiteral(": cannot create a folder for the dragged entries"));
  }
  return folder_->filePath(name);
}

std::expected<QList<QUrl>, QString> DragOut::UrlsOf(const QList<QListWidgetItem*>& items) {
  std::vector<mod_archive::ArchiveEntrySource> entries;
  // Runs parallel to entries: the slot in urls that each entry's copy fills. File, entry, file,
  // entry gives 1 and 3.
  std::vector<int> entry_positions;
  QList<QUrl> urls;
  for (const QListWidgetItem* item : items) {
    const mod_archive::PackSource source = SourceOfItem(*item);
    if (const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source)) {
      entry_positions.push_back(static_cast<int>(urls.size()));
      entries.push_back(*entry);
      // An empty URL holds the entry's place, so the result keeps the order of the items.
      urls.append(QUrl());
      continue;
    }
    urls.append(QUrl::fromLocalFile(window_common::TextFromPath(std::get<0>(source))));
  }
  if (entries.empty()) {
    return urls;
  }
  const auto folder = NewDragFolder();
  if (!folder) {
    return std::unexpected(folder.error());
  }
  const auto files = mod_archive::ExtractEntries(entries, window_common::PathFromText(*folder));
  if (!files) {
    return std::unexpected(QString::fromStdString(mod_archive::ArchiveErrorText(files.error())));
  }
  // Relies on the extraction returning one path per entry, in the order given.
  for (std::size_t index = 0; index < files->size(); ++index) {
    urls[entry_positions[index]] =
        QUrl::fromLocalFile(window_common::TextFromPath((*files)[index]));
  }
  return urls;
}

}  // namespace mod_creator_window
