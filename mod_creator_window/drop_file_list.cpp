// Accepts drags that carry local files and hands their paths on; the list's own drags move entries.
#include "mod_creator_window/drop_file_list.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace mod_creator_window {

namespace {

// The list only names the files: a drop must never let the file manager move
// (and so delete) its source.
void AcceptAsCopy(QDropEvent* event) {
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

QStringList LocalFilesOf(const QMimeData* mime_data) {
  QStringList paths;
  if (mime_data == nullptr) {
    return paths;
  }
  for (const QUrl& url : mime_data->urls()) {
    if (url.isLocalFile()) {
      paths.append(QDir::toNativeSeparators(url.toLocalFile()));
    }
  }
  return paths;
}

}  // namespace

DropFileList::DropFileList(QWidget* parent) : QListWidget(parent) {
  // An entry dragged within the list moves there; the list's order is the archive's. Drags from
  // elsewhere are the file drops below.
  setDragDropMode(QAbstractItemView::InternalMove);
  setDefaultDropAction(Qt::MoveAction);
}

// The item view's own handlers take only a drag that started in the list, so a
// drag of files would be refused before it reaches the drop.
void DropFileList::dragEnterEvent(QDragEnterEvent* event) {
  if (event->source() == this) {
    QListWidget::dragEnterEvent(event);
    return;
  }
  if (LocalFilesOf(event->mimeData()).isEmpty()) {
    event->ignore();
    return;
  }
  AcceptAsCopy(event);
}

void DropFileList::dragMoveEvent(QDragMoveEvent* event) {
  if (event->source() == this) {
    QListWidget::dragMoveEvent(event);
    return;
  }
  if (LocalFilesOf(event->mimeData()).isEmpty()) {
    event->ignore();
    return;
  }
  AcceptAsCopy(event);
}

void DropFileList::dropEvent(QDropEvent* event) {
  if (event->source() == this) {
    QListWidget::dropEvent(event);
    return;
  }
  const QStringList paths = LocalFilesOf(event->mimeData());
  if (paths.isEmpty()) {
    event->ignore();
    return;
  }
  AcceptAsCopy(event);
  emit FilesDropped(paths);
}

}  // namespace mod_creator_window
