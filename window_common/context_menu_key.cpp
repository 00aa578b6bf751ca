// The shortcut sends the context menu event that the toolkit sends for the Menu key.
#include "window_common/context_menu_key.h"

#include <QAbstractScrollArea>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace window_common {

namespace {

// A scroll area gives its positions in its viewport's coordinates, as its context menu's
// receivers take them.
QWidget& PositionsOf(QWidget& widget) {
  auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
  return area != nullptr ? *area->viewport() : widget;
}

// Where the Menu key puts the menu: the text cursor's or current item's rectangle, else the
// middle.
QPoint MenuPosition(QWidget& widget) {
  const QRect cursor = widget.inputMethodQuery(Qt::ImCursorRectangle).toRect();
  return cursor.isValid() ? cursor.center() : PositionsOf(widget).rect().center();
}

}  // namespace

void OpenContextMenuOnShiftF10(QWidget& widget) {
  auto* shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), &widget);
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &widget, [&widget] {
    const QPoint position = MenuPosition(widget);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, position,
                            PositionsOf(widget).mapToGlobal(position));
    QCoreApplication::sendEvent(&widget, &event);
  });
}

}  // namespace window_common
