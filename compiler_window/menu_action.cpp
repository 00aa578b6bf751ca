#include "compiler_window/menu_action.h"

#include <QAction>
#include <QString>

namespace compiler_window {

QAction* NewMenuAction(QObject* parent, const QString& text, const char* object_name,
                       const QList<QKeySequence>& shortcuts) {
  auto* action = new QAction(text, parent);
  action->setObjectName(QString::fromUtf8(object_name));
  // No empty key in the list for an action without one, as setShortcut leaves none.
  QList<QKeySequence> keys = shortcuts;
  keys.removeAll(QKeySequence());
  action->setShortcuts(keys);
  action->setShortcutVisibleInContextMenu(true);
  return action;
}

}  // namespace compiler_window
