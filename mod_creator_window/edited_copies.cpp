#include "mod_creator_window/edited_copies.h"

#include <QFileInfo>

namespace mod_creator_window {

namespace {

QPair<qint64, QDateTime> StampOf(const QString& file) {
  const QFileInfo info(file);
  return {info.size(), info.lastModified()};
}

}  // namespace

EditedCopies::EditedCopies(QObject* parent) : QObject(parent) {
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &EditedCopies::Check);
  // A save by rename replaces the watched file, which the watcher then forgets: its folder tells.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, [this](const QString& folder) {
    for (auto copy = seen_.cbegin(); copy != seen_.cend(); ++copy) {
      if (QFileInfo(copy.key()).absolutePath() == QFileInfo(folder).absoluteFilePath()) {
        Check(copy.key());
      }
    }
  });
}

std::expected<std::filesystem::path, QString> EditedCopies::NewFolder() {
  return folders_.NewFolder();
}

void EditedCopies::Watch(const QString& copy) {
  seen_.insert(copy, StampOf(copy));
  watcher_.addPath(copy);
  watcher_.addPath(QFileInfo(copy).absolutePath());
}

void EditedCopies::Check(const QString& copy) {
  if (!QFileInfo::exists(copy)) {
    return;
  }
  if (!watcher_.files().contains(copy)) {
    watcher_.addPath(copy);
  }
  const auto stamp = StampOf(copy);
  auto seen = seen_.find(copy);
  if (seen == seen_.end() || *seen == stamp) {
    return;
  }
  *seen = stamp;
  emit Changed(copy);
}

}  // namespace mod_creator_window
