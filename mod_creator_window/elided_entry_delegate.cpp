// Shortening a path around the stored name, with the style's own text margins.
#include "mod_creator_window/elided_entry_delegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "mod_creator_window/list_items.h"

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

// The room for text in a row: the style keeps a margin on either side of it.
int TextWidth(const QStyleOptionViewItem& option) {
  const QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
  // The extra pixel matches the margin that Qt's common style puts around item text.
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
  return option.rect.width() - 2 * margin;
}

}  // namespace

// Text that fits is returned unchanged; otherwise the name takes its width first and the path or
// remainder is elided into what is left. With 100 pixels and a name of 40, the rest gets 60. Only
// a name wider than the row is itself shortened.
QString ElidedEntryDelegate::ShownText(const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  initStyleOption(&shown, index);
  const QFontMetrics& metrics = shown.fontMetrics;
  const int width = TextWidth(shown);
  if (metrics.horizontalAdvance(shown.text) <= width) {
    return shown.text;
  }
  const Parts parts = PartsOf(shown.text, index);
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

void ElidedEntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  QStyleOptionViewItem shown = option;
  initStyleOption(&shown, index);
  // Must follow initStyleOption, which fills in the full text from the model.
  shown.text = ShownText(option, index);
  const QWidget* widget = option.widget;
  const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &shown, painter, widget);
}

QSize ElidedEntryDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const QSize full = QStyledItemDelegate::sizeHint(option, index);
  // A narrow width keeps a long path from widening the list's contents and making it scroll
  // sideways; the height stays the style's own.
  return {option.fontMetrics.averageCharWidth(), full.height()};
}

}  // namespace mod_creator_window
