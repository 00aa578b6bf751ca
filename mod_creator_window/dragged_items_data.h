// What a drag of the list's items carries: its rows, for a move within the list, and for other
// programs the files, made only when a drop asks for them.
#pragma once

#include <QList>
#include <QMimeData>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <optional>

namespace mod_creator_window {

// The files behind the dragged items; nullopt when they cannot be had (the user has been told
// why, or cancelled).
using DraggedFiles = std::function<std::optional<QList<QUrl>>()>;

// A drop inside the list reads the rows alone, so reordering the list copies nothing out. The
// files are asked for once; a target that asks again gets the same ones.
class DraggedItemsData final : public QMimeData {
 public:
  DraggedItemsData(const QMimeData& rows, DraggedFiles files);

  [[nodiscard]] QStringList formats() const override;

 protected:
  [[nodiscard]] QVariant retrieveData(const QString& mime_type, QMetaType type) const override;

 private:
  DraggedFiles files_;
  mutable std::optional<std::optional<QList<QUrl>>> urls_;  // once asked for
};

}  // namespace mod_creator_window
