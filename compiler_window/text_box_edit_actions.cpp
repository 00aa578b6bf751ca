#include "compiler_window/text_box_edit_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMimeData>
#include <QPlainTextEdit>

#include "compiler_window/menu_action.h"

namespace compiler_window {

namespace {

// The box takes its own keys while it has the focus; elsewhere in the window these keys reach
// the box through the action.
QAction* NewAction(QWidget& window, const QString& text, const char* object_name,
                   QKeySequence::StandardKey key) {
  return NewMenuAction(&window, text, object_name, {QKeySequence(key)});
}

bool ClipboardHasText() {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return data != nullptr && data->hasText();
}

}  // namespace

QList<QAction*> TextBoxEditActions::InMenuOrder() const {
  return {undo, redo, nullptr, cut, copy, paste, nullptr, select_all};
}

TextBoxEditActions NewTextBoxEditActions(QPlainTextEdit& box, QWidget& window) {
  TextBoxEditActions actions;
  actions.undo = NewAction(window, QPlainTextEdit::tr("&Undo"), "undoAction", QKeySequence::Undo);
  actions.redo = NewAction(window, QPlainTextEdit::tr("&Redo"), "redoAction", QKeySequence::Redo);
  actions.cut = NewAction(window, QPlainTextEdit::tr("Cu&t"), "cutAction", QKeySequence::Cut);
  actions.copy = NewAction(window, QPlainTextEdit::tr("&Copy"), "copyAction", QKeySequence::Copy);
  actions.paste =
      NewAction(window, QPlainTextEdit::tr("&Paste"), "pasteAction", QKeySequence::Paste);
  actions.select_all = NewAction(window, QPlainTextEdit::tr("Select &all"), "selectAllAction",
                                 QKeySequence::SelectAll);

  QObject::connect(actions.undo, &QAction::triggered, &box, &QPlainTextEdit::undo);
  QObject::connect(actions.redo, &QAction::triggered, &box, &QPlainTextEdit::redo);
  QObject::connect(actions.cut, &QAction::triggered, &box, &QPlainTextEdit::cut);
  QObject::connect(actions.copy, &QAction::triggered, &box, &QPlainTextEdit::copy);
  QObject::connect(actions.paste, &QAction::triggered, &box, &QPlainTextEdit::paste);
  QObject::connect(actions.select_all, &QAction::triggered, &box, [&box] {
    box.setFocus();
    box.selectAll();
  });

  actions.undo->setEnabled(false);
  actions.redo->setEnabled(false);
  actions.cut->setEnabled(false);
  actions.copy->setEnabled(false);
  actions.paste->setEnabled(ClipboardHasText());
  QObject::connect(&box, &QPlainTextEdit::undoAvailable, actions.undo, &QAction::setEnabled);
  QObject::connect(&box, &QPlainTextEdit::redoAvailable, actions.redo, &QAction::setEnabled);
  QObject::connect(&box, &QPlainTextEdit::copyAvailable, actions.cut, &QAction::setEnabled);
  QObject::connect(&box, &QPlainTextEdit::copyAvailable, actions.copy, &QAction::setEnabled);
  QObject::connect(QApplication::clipboard(), &QClipboard::dataChanged, actions.paste,
                   [paste = actions.paste] { paste->setEnabled(ClipboardHasText()); });
  return actions;
}

}  // namespace compiler_window
