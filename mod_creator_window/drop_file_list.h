// A list box that takes files dropped from a file manager, and whose entries can be dragged to
// another place in it or out to other programs as files.
#pragma once

#include <QList>
#include <QListWidget>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "mod_archive/pack_source.h"

namespace mod_creator_window {

// The files that a drop outside the list asks for, from the dragged items' sources in list order;
// nullopt when they cannot be had.
using FilesOfSources =
    std::function<std::optional<QList<QUrl>>(const std::vector<mod_archive::PackSource>& sources)>;

class DropFileList final : public QListWidget {
  Q_OBJECT

 public:
  explicit DropFileList(QWidget* parent = nullptr);

  void SetFilesOfSources(FilesOfSources files) { files_of_sources_ = std::move(files); }

  // What dragging the selected entries carries: the list's own entries, for a move within it, and
  // the files for other programs, asked of FilesOfSources only when a drop wants them. Null when
  // nothing is selected.
  [[nodiscard]] std::unique_ptr<QMimeData> DragData();

 signals:
  // The local files of one drop, in the order the file manager gave them.
  void FilesDropped(const QStringList& paths);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void startDrag(Qt::DropActions supported_actions) override;

 private:
  FilesOfSources files_of_sources_;
};

}  // namespace mod_creator_window
