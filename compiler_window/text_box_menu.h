// Text1's context menu: the box's own editing entries, and the window's file actions after them.
#pragma once

#include <QList>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace compiler_window {

// The menu that a right click on `box` shows: the box's standard entries (undo, cut, paste...),
// a separator, then `actions`.
[[nodiscard]] std::unique_ptr<QMenu> TextBoxMenu(QPlainTextEdit& box,
                                                 const QList<QAction*>& actions);

// From now on a right click on `box` (or the menu key) shows TextBoxMenu with `actions`, which
// must outlive the box.
void AddToContextMenu(QPlainTextEdit& box, const QList<QAction*>& actions);

}  // namespace compiler_window
