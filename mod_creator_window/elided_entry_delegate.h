// Draws lstFiles' entries so that a long path still shows the name that the archive stores.
#pragma once

#include <QStyledItemDelegate>

namespace mod_creator_window {

// The item keeps its whole text: only the drawing is shortened, in the middle of what stands
// before the stored name (the folders of a file, the archive after an entry's name), so that the
// name itself stays in sight. A name too long for the row is shortened in its own middle.
class ElidedEntryDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  // The text as it is drawn in `option`'s rectangle.
  [[nodiscard]] QString ShownText(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // As wide as one character: the row is as wide as the list, and a path never widens it past the
  // list's edge, where a scroll bar would hide the name.
  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const override;
};

}  // namespace mod_creator_window
