// Draws lstFiles' entries so that a long path still shows the name that the archive stores.
#pragma once

#include <QStyledItemDelegate>

namespace mod_creator_window {

// Each row shows its position in the list (what a message's "entry 15" counts), the item's text
// and its size. The item keeps its whole text: only the drawing is shortened, in the middle of
// what stands before the stored name (the folders of a file, the archive after an entry's name),
// so that the name itself stays in sight. A name too long for the row is shortened in its own
// middle.
class ElidedEntryDelegate final : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  struct Row {
    QString position;  // "15"
    QString text;      // as drawn between them
    QString size;      // "1.2 MB", or empty for a file that could not be read
  };

  // The row as it is drawn in `option`'s rectangle.
  [[nodiscard]] Row ShownRow(const QStyleOptionViewItem& option, const QModelIndex& index) const;
  [[nodiscard]] QString ShownText(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    return ShownRow(option, index).text;
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  // As wide as one character: the row is as wide as the list, and a path never widens it past the
  // list's edge, where a scroll bar would hide the name.
  [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                               const QModelIndex& index) const override;
};

}  // namespace mod_creator_window
