// The editor's actions, their keys, their menus, and what each one opens.
#include "compiler_window/editor_tools.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "compiler_window/find_bar.h"
#include "compiler_window/go_to_line_dialog.h"
#include "compiler_window/menu_action.h"
#include "compiler_window/outline_dialog.h"
#include "compiler_window/parameter_hint.h"
#include "compiler_window/script_completer.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/script_folds.h"

namespace compiler_window {

namespace {

QAction* NewAction(QWidget& owner, const QString& text, const char* object_name,
                   const QList<QKeySequence>& shortcuts) {
  QAction* action = NewMenuAction(&owner, text, object_name, shortcuts);
  owner.addAction(action);
  return action;
}

}  // namespace

EditorTools::EditorTools(ScriptEditor& editor, QWidget& window,
                         const window_common::WindowFrame& frame)
    : QObject(&window),
      editor_(editor),
      window_(window),
      find_bar_(new FindBar(editor, frame, window)),
      completer_(new ScriptCompleter(editor)),
      hint_(new ParameterHint(editor)) {
  CreateActions();
  ConnectActions();
}

void EditorTools::CreateActions() {
  find_ = NewAction(window_, tr("&Find..."), "findAction", {QKeySequence::Find});
  replace_ =
      NewAction(window_, tr("Rep&lace..."), "replaceAction", {QKeySequence(Qt::CTRL | Qt::Key_H)});
  find_next_ = NewAction(window_, tr("Find ne&xt"), "findNextAction", {QKeySequence(Qt::Key_F3)});
  find_previous_ = NewAction(window_, tr("Find previ&ous"), "findPreviousAction",
                             {QKeySequence(Qt::SHIFT | Qt::Key_F3)});
  // The editor's own: in the find bar's text, Ctrl+Space is no request to complete the script.
  complete_ = NewAction(editor_, tr("Co&mplete"), "completeAction",
                        {QKeySequence(Qt::CTRL | Qt::Key_Space)});
  complete_->setShortcutContext(Qt::WidgetShortcut);
  show_parameters_ = NewAction(editor_, tr("Show param&eters"), "showParametersAction",
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Space)});
  show_parameters_->setShortcutContext(Qt::WidgetShortcut);
  // With Shift, "[" is "{" on most keyboards: both spellings of the key reach the action.
  fold_ = NewAction(window_, tr("&Fold"), "foldAction",
                    {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketLeft),
                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceLeft)});
  unfold_ = NewAction(window_, tr("&Unfold"), "unfoldAction",
                      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BracketRight),
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_BraceRight)});
  outline_ = NewAction(window_, tr("&Outline..."), "outlineAction",
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)});
  go_to_line_ = NewAction(window_, tr("Go to &line..."), "goToLineAction",
                          {QKeySequence(Qt::CTRL | Qt::Key_G)});
}

void EditorTools::ConnectActions() {
  connect(find_, &QAction::triggered, find_bar_, &FindBar::OpenFind);
  connect(replace_, &QAction::triggered, find_bar_, &FindBar::OpenReplace);
  connect(find_next_, &QAction::triggered, find_bar_, &FindBar::FindNext);
  connect(find_previous_, &QAction::triggered, find_bar_, &FindBar::FindPrevious);
  connect(complete_, &QAction::triggered, this, [this] {
    editor_.setFocus();
    const CaretLine line = LineAtCaret(editor_.textCursor());
    // Among the parameters there is no word to complete, but there is what they are.
    if (CommandAround(line.text, line.caret) != nullptr) {
      hint_->ShowAtCaret();
    } else {
      completer_->Complete();
    }
  });
  connect(show_parameters_, &QAction::triggered, hint_, &ParameterHint::ShowAtCaret);
  connect(completer_, &ScriptCompleter::KeywordInserted, hint_, &ParameterHint::ShowAtCaret);
  connect(fold_, &QAction::triggered, this, [this] { editor_.Folds().FoldAtCaret(); });
  connect(unfold_, &QAction::triggered, this, [this] { editor_.Folds().UnfoldAtCaret(); });
  connect(outline_, &QAction::triggered, this, &EditorTools::OpenOutline);
  connect(go_to_line_, &QAction::triggered, this, &EditorTools::OpenGoToLine);
}

void EditorTools::AddToMenus(QMenuBar& bar, QMenu& edit) const {
  edit.addSeparator();
  edit.addActions({find_, replace_, find_next_, find_previous_});
  edit.addSeparator();
  edit.addActions({complete_, show_parameters_});

  QMenu* view = bar.addMenu(tr("&View"));
  view->setObjectName(QStringLiteral("viewMenu"));
  view->addActions({fold_, unfold_});

  QMenu* go = bar.addMenu(tr("&Go"));
  go->setObjectName(QStringLiteral("goMenu"));
  go->addActions({outline_, go_to_line_});
}

// Window-modal and open without waiting, as the window's other boxes are, and gone when closed.
void EditorTools::OpenOutline() {
  auto* dialog = new OutlineDialog(editor_, window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

void EditorTools::OpenGoToLine() {
  auto* dialog = new GoToLineDialog(editor_, window_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->open();
}

}  // namespace compiler_window
