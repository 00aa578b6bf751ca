// Shortening a path around the stored name, with the style's own text margins.
#include "mod_creator_window/elided_entry_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "mod_creator_window/list_items.h"
#include "window_common/size_text.h"

namespace mod_creator_window {

namespace {

// The part of `text` that must stay whole: an entry's name leads its text, a file's name ends it.
struct Parts {
  // At least one of before and after is empty, so only one side is ever shortened.
  QString before;
  QString name;
  QString after;
};

// A file's text "mods/a.txt" splits into "mods/" and "a.txt". An item with an entry name that does
// not lead its text is split as a path too.
Parts PartsOf(const QString& text, const QModelIndex& index) {
  const QString entry_name = index.data(kEntryNameRole).toString();
  if (!entry_name.isEmpty() && text.startsWith(entry_name)) {
    return {{}, entry_name, text.mid(entry_name.size())};
  }
  // Without a separator both searches give -1, so before is empty and the whole text is the name.
  const auto separator = std::max(text.lastIndexOf('/'), text.lastIndexOf('\\'));
  return {text.left(separator + 1), text.mid(separator + 1), {}};
}

QString Elided(const QString& text, const QFontMetrics& metrics, int width) {
  return metrics.elidedText(text, Qt::ElideMiddle, std::max(width, 0));
}

const QStyle& StyleOf(const QStyleOptionViewItem& option) {
  return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

// The style's margin on either side of a text.
int Margin(const QStyleOptionViewItem& option) {
  return StyleOf(option).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
}

// The row's three columns: the position as wide as the list's last, the size as wide as it is.
struct Columns {
  QRect position;
  QRect text;
  QRect size;
};

Columns ColumnsOf(const QStyleOptionViewItem& option, const QModelIndex& index,
                  const QString& size) {
  const QFontMetrics& metrics = option.fontMetrics;
  const int margin = Margin(option);
  const QRect row = option.rect.adjusted(margin, 0, -margin, 0);
  const QString widest_position(QString::number(index.model()->rowCount()).size(), u'0');
  const int position_width = metrics.horizontalAdvance(widest_position);
  const int size_width = size.isEmpty() ? 0 : metrics.horizontalAdvance(size);
  const int gap = metrics.averageCharWidth();
  Columns columns;
  columns.position = QRect(row.left(), row.top(), position_width, row.height());
  columns.size = QRect(row.right() + 1 - size_width, row.top(), size_width, row.height());
  const int text_left = columns.position.right() + 1 + gap;
  const int text_right = columns.size.left() - (size.isEmpty() ? 0 : gap);
  columns.text = QRect(text_left, row.top(), std::max(text_right - text_left, 0), row.height());
  return columns;
}

QString SizeOf(const QModelIndex& index) {
  const QVariant size = index.data(index.data(kArchivePathRole).isValid() ? kEntrySizeRole
                                                                          : kFileSizeRole);
  return size.isValid() ? window_common::SizeText(size.toULongLong()) : QString();
}

QString ElidedText(const QString& text, const QModelIndex& index, const QFontMetrics& metrics,
                   int width) {
  if (metrics.horizontalAdvance(text) <= width) {
    return text;
  }
  const Parts parts = PartsOf(text, index);
  const int name_width = metrics.horizontalAdvance(parts.name);
  if (name_width > width) {
    return Elided(parts.name, metrics, width);
  }
  const int rest = width - name_width;
  if (parts.after.isEmpty()) {
    return Elided(parts.before, metrics, rest) + parts.name;
  }
  return parts.name + Elided(parts.after, metrics, rest);
}

}  // namespace

ElidedEntryDelegate::Row ElidedEntryDelegate::ShownRow(const QStyleOptionViewItem& option,
                                                       const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  initStyleOption(&shown, index);
  Row row{QString::number(index.row() + 1), {}, SizeOf(index)};
  Columns columns = ColumnsOf(shown, index, row.size);
  // The stored name comes before the size, which the tooltip also gives.
  const QString name = PartsOf(shown.text, index).name;
  if (!row.size.isEmpty() && shown.fontMetrics.horizontalAdvance(name) > columns.text.width()) {
    row.size.clear();
    columns = ColumnsOf(shown, index, row.size);
  }
  row.text = ElidedText(shown.text, index, shown.fontMetrics, columns.text.width());
  return row;
}

// The row's background, selection and focus as the style draws an item, then its three texts.
void ElidedEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  initStyleOption(&shown, index);
  const Row row = ShownRow(option, index);
  const Columns columns = ColumnsOf(shown, index, row.size);
  shown.text.clear();
  const QStyle& style = StyleOf(option);
  style.drawControl(QStyle::CE_ItemViewItem, &shown, painter, option.widget);
  const bool enabled = (option.state & QStyle::State_Enabled) != 0;
  const QPalette::ColorRole role =
      (option.state & QStyle::State_Selected) != 0 ? QPalette::HighlightedText : QPalette::Text;
  const auto draw = [&](const QRect& area, Qt::Alignment alignment, const QString& text) {
    style.drawItemText(painter, area, static_cast<int>(alignment | Qt::AlignVCenter),
                       option.palette, enabled, text, role);
  };
  painter->save();
  painter->setFont(shown.font);
  draw(columns.position, Qt::AlignRight, row.position);
  draw(columns.text, Qt::AlignLeft, row.text);
  draw(columns.size, Qt::AlignRight, row.size);
  painter->restore();
}

QSize ElidedEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const QSize full = QStyledItemDelegate::sizeHint(option, index);
  // A narrow width keeps a long path from widening the list's contents and making it scroll
  // sideways; the height stays the style's own.
  return {option.fontMetrics.averageCharWidth(), full.height()};
}

}  // namespace mod_creator_window
