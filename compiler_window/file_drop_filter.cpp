// Accepts a drag of exactly one local file as a copy and hands its path on.
#include "compiler_window/file_drop_filter.h"

#include <QDropEvent>
#include <QEvent>
#include <QList>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <optional>

namespace compiler_window {

namespace {

// Several files at once name no one script for the box.
std::optional<QString> OneLocalFileOf(const QMimeData* mime_data) {
  if (mime_data == nullptr || !mime_data->hasUrls()) {
    return std::nullopt;
  }
  const QList<QUrl> urls = mime_data->urls();
  if (urls.size() != 1 || !urls.front().isLocalFile()) {
    return std::nullopt;
  }
  return urls.front().toLocalFile();
}

}  // namespace

FileDropFilter::FileDropFilter(QObject* parent) : QObject(parent) {}

void FileDropFilter::Watch(QWidget& widget) {
  widget.setAcceptDrops(true);
  widget.installEventFilter(this);
}

bool FileDropFilter::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
    return QObject::eventFilter(watched, event);
  }
  auto* drop = static_cast<QDropEvent*>(event);
  const std::optional<QString> path = OneLocalFileOf(drop->mimeData());
  if (!path) {
    // Dragged text still goes into the box as the box itself inserts it.
    return QObject::eventFilter(watched, event);
  }
  // Only the file's content is taken: the file manager must never move (and so delete) it.
  drop->setDropAction(Qt::CopyAction);
  drop->accept();
  if (type == QEvent::Drop) {
    emit FileDropped(*path);
  }
  return true;
}

}  // namespace compiler_window
