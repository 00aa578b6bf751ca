// Accepts drags that carry local files and hands their paths on; the list's own drags move entries.
#include "mod_creator_window/drop_file_list.h"

#include <QDir>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "mod_creator_window/dragged_items_data.h"
#include "mod_creator_window/list_items.h"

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

// The drag offers other programs a copy only, so that no file manager moves a listed file away;
// the item view moves entries within the list only for a drag that offers a move, so its handlers
// see the event with a move added.
template <typename Event, typename Handler>
void HandleAsMove(Event* event, Handler handle) {
  Event as_move(event->position().toPoint(), event->possibleActions() | Qt::MoveAction,
                event->mimeData(), event->buttons(), event->modifiers());
  handle(&as_move);
  event->setDropAction(Qt::CopyAction);
  event->setAccepted(as_move.isAccepted());
}

QList<QListWidgetItem*> InListOrder(const QListWidget& list, QList<QListWidgetItem*> items) {
  std::sort(items.begin(), items.end(), [&list](QListWidgetItem* first, QListWidgetItem* second) {
    return list.row(first) < list.row(second);
  });
  return items;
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
    HandleAsMove(event, [this](QDragEnterEvent* as_move) { QListWidget::dragEnterEvent(as_move); });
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
    HandleAsMove(event, [this](QDragMoveEvent* as_move) { QListWidget::dragMoveEvent(as_move); });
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
    QDropEvent as_move(event->position(), event->possibleActions() | Qt::MoveAction,
                       event->mimeData(), event->buttons(), event->modifiers());
    QListWidget::dropEvent(&as_move);
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(as_move.isAccepted());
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

std::unique_ptr<QMimeData> DropFileList::DragData() {
  const QList<QListWidgetItem*> items = InListOrder(*this, selectedItems());
  if (items.isEmpty()) {
    return nullptr;
  }
  std::vector<mod_archive::PackSource> sources;
  for (const QListWidgetItem* item : items) {
    sources.push_back(SourceOfItem(*item));
  }
  const std::unique_ptr<QMimeData> rows(mimeData(items));
  return std::make_unique<DraggedItemsData>(
      *rows, [files = files_of_sources_, sources = std::move(sources)]() {
        return files ? files(sources) : std::nullopt;
      });
}

// The entries stay where they are whatever the target does with the files: a drop in the list
// has moved them already, and one elsewhere took copies.
void DropFileList::startDrag(Qt::DropActions /*supported_actions*/) {
  auto data = DragData();
  if (data == nullptr) {
    return;
  }
  auto* drag = new QDrag(this);
  drag->setMimeData(data.release());
  drag->exec(Qt::CopyAction, Qt::CopyAction);
}

}  // namespace mod_creator_window
