// The fix menus over the core's QuickFixesOf, and a fix applied through the box's undo history.
#include "compiler_window/quick_fix_menu.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>
#include <string_view>
#include <vector>

#include "compiler_window/menu_action.h"
#include "compiler_window/problem_text.h"
#include "compiler_window/script_line_at.h"
#include "script_compiler/quick_fixes.h"

namespace compiler_window {

QuickFixMenu::QuickFixMenu(QPlainTextEdit& box) : QObject(&box), box_(box) {
  action_ = NewMenuAction(this, tr("&Quick fix..."), "quickFixAction",
                          {QKeySequence(Qt::CTRL | Qt::Key_Period)});
  box_.addAction(action_);
  connect(action_, &QAction::triggered, this, &QuickFixMenu::ShowAtCaret);

  context_menu_ = new QMenu(&box_);
  context_menu_->setObjectName(QStringLiteral("quickFixMenu"));
  context_menu_->setAccessibleName(tr("Quick fixes"));
  context_item_ = new QAction(tr("&Quick fix"), this);
  context_item_->setObjectName(QStringLiteral("quickFixContextItem"));
  context_item_->setMenu(context_menu_);
  context_item_->setEnabled(false);
  // The right button's menu comes through the viewport, the Menu key's and Shift+F10's through
  // the box.
  box_.installEventFilter(this);
  box_.viewport()->installEventFilter(this);
}

bool QuickFixMenu::Fill(QMenu& menu, int position) {
  const ScriptLineRange range = ScriptLineAt(*box_.document(), position);
  const QByteArray line = ScriptLineText(*box_.document(), range).toUtf8();
  const std::vector<script_compiler::QuickFix> fixes =
      script_compiler::QuickFixesOf(std::string_view(line.constData(), line.size()));
  for (const script_compiler::QuickFix& fix : fixes) {
    QAction* item = menu.addAction(QuickFixTitle(fix));
    connect(item, &QAction::triggered, &box_,
            [&box = box_, range, fixed = QString::fromStdString(fix.line)] {
              ApplyQuickFix(box, range, fixed);
            });
  }
  return !fixes.empty();
}

void QuickFixMenu::ShowAtCaret() {
  const QRect caret = box_.cursorRect();
  QMenu menu(&box_);
  menu.setAccessibleName(tr("Quick fixes"));
  if (!Fill(menu, box_.textCursor().position())) {
    QToolTip::showText(box_.viewport()->mapToGlobal(caret.bottomLeft()),
                       tr("No quick fix for this line."), box_.viewport(), caret);
    return;
  }
  menu.setActiveAction(menu.actions().constFirst());
  menu.exec(box_.viewport()->mapToGlobal(caret.bottomLeft()));
}

bool QuickFixMenu::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ContextMenu && (watched == &box_ || watched == box_.viewport())) {
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // A click names its line; a key, the caret's.
    const int position = request->reason() == QContextMenuEvent::Mouse && watched != &box_
                             ? box_.cursorForPosition(request->pos()).position()
                             : box_.textCursor().position();
    context_menu_->clear();
    context_item_->setEnabled(Fill(*context_menu_, position));
  }
  return QObject::eventFilter(watched, event);
}

void ApplyQuickFix(QPlainTextEdit& box, ScriptLineRange range, const QString& fixed) {
  QTextCursor cursor(box.document());
  cursor.beginEditBlock();
  cursor.setPosition(range.start);
  cursor.setPosition(range.end, QTextCursor::KeepAnchor);
  cursor.insertText(fixed);
  cursor.endEditBlock();
  cursor.setPosition(range.start);
  box.setTextCursor(cursor);
  box.setFocus();
}

}  // namespace compiler_window
