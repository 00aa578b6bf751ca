// A list box that takes files dropped from a file manager, and whose entries can be dragged to
// another place in it.
#pragma once

#include <QListWidget>
#include <QStringList>

namespace mod_creator_window {

class DropFileList final : public QListWidget {
  Q_OBJECT

 public:
  explicit DropFileList(QWidget* parent = nullptr);

 signals:
  // The local files of one drop, in the order the file manager gave them.
  void FilesDropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

}  // namespace mod_creator_window
