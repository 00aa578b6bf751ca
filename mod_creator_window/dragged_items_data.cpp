// The rows copied in at once; the URL list answered from the files when first asked for.
#include "mod_creator_window/dragged_items_data.h"

#include <QVariant>
#include <utility>

namespace mod_creator_window {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");

}  // namespace

DraggedItemsData::DraggedItemsData(const QMimeData& rows, DraggedFiles files)
    : files_(std::move(files)) {
  for (const QString& format : rows.formats()) {
    setData(format, rows.data(format));
  }
}

QStringList DraggedItemsData::formats() const {
  QStringList formats = QMimeData::formats();
  if (!formats.contains(kUriList)) {
    formats.append(kUriList);
  }
  return formats;
}

QVariant DraggedItemsData::retrieveData(const QString& mime_type, QMetaType type) const {
  if (mime_type != kUriList) {
    return QMimeData::retrieveData(mime_type, type);
  }
  if (!urls_) {
    urls_ = files_();
  }
  if (!*urls_) {
    return {};
  }
  QVariantList urls;
  for (const QUrl& url : **urls_) {
    urls.append(url);
  }
  return urls;
}

}  // namespace mod_creator_window
