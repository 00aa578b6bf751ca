// A list box that takes files dropped from a file manager, and whose entries can be dragged to
// another place in it or out to other programs as files.
#pragma once

#include <QListWidget>
#include <QMimeData>
#include <QStringList>
#include <expected>
#include <memory>

#include "mod_creator_window/drag_out.h"

namespace mod_creator_window {

class DropFileList final : public QListWidget {
  Q_OBJECT

 public:
  explicit DropFileList(QWidget* parent = nullptr);

  // What dragging the selected entries carries: the list's own entries, for a move within it, and
  // the files for other programs (drag_out.h). Null when nothing is selected; the error names
  // what could not be copied out.
  [[nodiscard]] std::expected<std::unique_ptr<QMimeData>, QString> DragData();

 signals:
  // The local files of one drop, in the order the file manager gave them.
  void FilesDropped(const QStringList& paths);
  // A drag that could not start, and why; the drag did not start.
  void DragRefused(const QString& text);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void startDrag(Qt::DropActions supported_actions) override;

 private:
  DragOut drag_out_;
};

}  // namespace mod_creator_window
