// The copies of archive entries that the user edits with other programs, watched for changes.
#pragma once

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <expected>
#include <filesystem>

#include "mod_creator_window/drag_out.h"

namespace mod_creator_window {

// Each copy in a folder of its own inside the program's temporary folder (the drags' folder,
// which goes with the window: an edit that was never saved goes with it, after the close
// question).
class EditedCopies final : public QObject {
  Q_OBJECT

 public:
  explicit EditedCopies(QObject* parent = nullptr);

  // A new folder for one copy; the error is the line that names the folder and the reason.
  [[nodiscard]] std::expected<std::filesystem::path, QString> NewFolder();

  // From now on each change of `copy`'s size or time is told, also when an editor saves through
  // a new file that it renames over the copy.
  void Watch(const QString& copy);

 signals:
  void Changed(const QString& copy);

 private:
  void Check(const QString& copy);

  DragOut folders_;
  QFileSystemWatcher watcher_;
  // Each copy's size and time as last seen.
  QHash<QString, QPair<qint64, QDateTime>> seen_;
};

}  // namespace mod_creator_window
