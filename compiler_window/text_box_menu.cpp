// Text1's context menu, built anew for each right click as the box builds its own.
#include "compiler_window/text_box_menu.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>

#include "window_common/context_menu_key.h"

namespace compiler_window {

std::unique_ptr<QMenu> TextBoxMenu(QPlainTextEdit& box, const QList<QAction*>& actions) {
  // The standard entries know the box's state at this moment (what can be undone or pasted).
  std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
  menu->addSeparator();
  menu->addActions(actions);
  return menu;
}

void AddToContextMenu(QPlainTextEdit& box, const QList<QAction*>& actions) {
  box.setContextMenuPolicy(Qt::CustomContextMenu);
  window_common::OpenContextMenuOnShiftF10(box);
  QObject::connect(&box, &QWidget::customContextMenuRequested, &box,
                   [&box, actions](const QPoint& position) {
                     // A scroll area reports the position in its viewport's coordinates.
                     TextBoxMenu(box, actions)->exec(box.viewport()->mapToGlobal(position));
                   });
}

}  // namespace compiler_window
