// Quick fixes of a script line: Ctrl+. offers those of the caret's line at the caret, the box's
// context menu those of the line it was opened on; a chosen fix replaces the line as one edit,
// which one undo takes back.
#pragma once

#include <QObject>
#include <QString>

#include "compiler_window/text_box_script.h"

class QAction;
class QMenu;
class QPlainTextEdit;

namespace compiler_window {

class QuickFixMenu final : public QObject {
  Q_OBJECT

 public:
  // Belongs to `box`, whose context menus it watches.
  explicit QuickFixMenu(QPlainTextEdit& box);

  // "Quick fix..." (Ctrl+.), for the Edit menu; its key works wherever the window has focus.
  [[nodiscard]] QAction* Action() const { return action_; }
  // "Quick fix" and its submenu, for the box's context menu; disabled on a line without a fix.
  [[nodiscard]] QAction* ContextMenuItem() const { return context_item_; }

 public slots:
  // The fixes of the caret's line in a menu at the caret, the first one chosen for Enter; a tip
  // there when the line has none.
  void ShowAtCaret();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One item per fix of the line at `position`; false when there is none.
  bool Fill(QMenu& menu, int position);

  QPlainTextEdit& box_;
  QAction* action_ = nullptr;
  QAction* context_item_ = nullptr;
  QMenu* context_menu_ = nullptr;
};

// Replaces the text of `range` with `fixed` in one edit, the caret at the line's start and the
// box focused.
void ApplyQuickFix(QPlainTextEdit& box, ScriptLineRange range, const QString& fixed);

}  // namespace compiler_window
