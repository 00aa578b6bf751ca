// Undo, Redo, Cut, Copy, Paste and Select all of a text box as actions of the window, so that the
// Edit menu, the box's context menu and the keys are one action each.
#pragma once

#include <QList>

class QAction;
class QPlainTextEdit;
class QWidget;

namespace compiler_window {

struct TextBoxEditActions {
  QAction* undo = nullptr;
  QAction* redo = nullptr;
  QAction* cut = nullptr;
  QAction* copy = nullptr;
  QAction* paste = nullptr;
  QAction* select_all = nullptr;

  // In the order of the menus, a null for each separator.
  [[nodiscard]] QList<QAction*> InMenuOrder() const;
};

// Owned by `window`; each is enabled while the box can do it (something to undo, a selection to
// copy, text to paste).
[[nodiscard]] TextBoxEditActions NewTextBoxEditActions(QPlainTextEdit& box, QWidget& window);

}  // namespace compiler_window
