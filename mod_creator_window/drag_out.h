// What a drag out of lstFiles offers other programs: files, an entry as a copy of its own.
#pragma once

#include <QList>
#include <QListWidgetItem>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <expected>
#include <memory>

namespace mod_creator_window {

class DragOut {
 public:
  // A listed file as itself; an entry of an archive copied out, under its name, into a folder of
  // this drag's inside one that lives as long as this object, since a file manager may copy from
  // it after the drop has returned. The error is the line that names the archive, the entry and
  // the reason; then nothing is offered.
  [[nodiscard]] std::expected<QList<QUrl>, QString> UrlsOf(const QList<QListWidgetItem*>& items);

 private:
  [[nodiscard]] std::expected<QString, QString> NewDragFolder();

  std::unique_ptr<QTemporaryDir> folder_;  // made at the first drag of an entry
  int drags_ = 0;
};

}  // namespace mod_creator_window
