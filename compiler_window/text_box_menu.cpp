// Text1's context menu, built anew for each right click.
#include "compiler_window/text_box_menu.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPoint>

#include "window_common/context_menu_key.h"

namespace compiler_window {

std::unique_ptr<QMenu> TextBoxMenu(const QList<QAction*>& actions) {
  auto menu = std::make_unique<QMenu>();
  menu->setAccessibleName(QMenu::tr("Script menu"));
  for (QAction* action : actions) {
    if (action == nullptr) {
      menu->addSeparator();
    } else {
      menu->addAction(action);
    }
  }
  return menu;
}

void AddToContextMenu(QPlainTextEdit& box, const QList<QAction*>& actions) {
  box.setContextMenuPolicy(Qt::CustomContextMenu);
  window_common::OpenContextMenuOnShiftF10(box);
  QObject::connect(&box, &QWidget::customContextMenuRequested, &box,
                   [&box, actions](const QPoint& position) {
                     // A scroll area reports the position in its viewport's coordinates.
                     TextBoxMenu(actions)->exec(box.viewport()->mapToGlobal(position));
                   });
}

}  // namespace compiler_window
