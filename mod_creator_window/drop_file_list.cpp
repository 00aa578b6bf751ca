// Accepts drags that carry local files and hands their paths on.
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
  setAcceptDrops(true);
  // Entries are never dragged within the list, so a drop can only add files.
  setDragDropMode(QAbstractItemView::DropOnly);
}

// The item view's own handlers accept only its internal item format, so a
// drag of files would be refused before it reaches the drop.
void DropFileList::dragEnterEvent(QDragEnterEvent* event) {
  if (LocalFilesOf(event->mimeData()).isEmpty()) {
    event->ignore();
    return;
  }
  AcceptAsCopy(event);
}

void DropFileList::dragMoveEvent(QDragMoveEvent* event) {
  if (LocalFilesOf(event->mimeData()).isEmpty()) {
    event->ignore();
    return;
  }
  AcceptAsCopy(event);
}

void DropFileList::dropEvent(QDropEvent* event) {
  const QStringList paths = LocalFilesOf(event->mimeData());
  if (paths.isEmpty()) {
    event->ignore();
    return;
  }
  AcceptAsCopy(event);
  emit FilesDropped(paths);
}

}  // namespace mod_creator_window
