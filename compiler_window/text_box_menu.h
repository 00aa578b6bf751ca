// Text1's context menu: the window's editing actions, then its file actions.
#pragma once

#include <QList>
#include <memory>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace compiler_window {

// The menu that a right click on the box shows: `actions` in their order, a null standing for a
// separator.
[[nodiscard]] std::unique_ptr<QMenu> TextBoxMenu(const QList<QAction*>& actions);

// From now on a right click on `box` (or the menu key, or Shift+F10) shows TextBoxMenu with
// `actions`, which must outlive the box.
void AddToContextMenu(QPlainTextEdit& box, const QList<QAction*>& actions);

}  // namespace compiler_window
