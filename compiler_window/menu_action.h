// The window's actions as its menus show them.
#pragma once

#include <QKeySequence>
#include <QList>

class QAction;
class QObject;
class QString;

namespace compiler_window {

// Named `object_name` for tests, its keys shown beside it in every menu, the text box's context
// menu too, so that the mouse finds what the keys do. Its keys work once a widget holds it.
QAction* NewMenuAction(QObject* parent, const QString& text, const char* object_name,
                       const QList<QKeySequence>& shortcuts);

}  // namespace compiler_window
