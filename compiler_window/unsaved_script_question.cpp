// The unsaved-script question over QMessageBox.
#include "compiler_window/unsaved_script_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "compiler_window/form1_layout.h"

namespace compiler_window {

namespace {

// Its texts' context for the translators, as a class's tr() would have one.
struct UnsavedScriptQuestionText {
  Q_DECLARE_TR_FUNCTIONS(UnsavedScriptQuestionText)
};

}  // namespace

UnsavedScriptAnswer QtUnsavedScriptQuestion::Ask(const QString& script_name) {
  const QString named =
      script_name.isEmpty() ? UnsavedScriptQuestionText::tr("the new script") : script_name;
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kMessageCaption),
                  UnsavedScriptQuestionText::tr("Save changes to %1?").arg(named),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleName(UnsavedScriptQuestionText::tr("Save the script?"));
  // Their letters answer at once, as Windows' own questions do.
  QPushButton* save =
      box.addButton(UnsavedScriptQuestionText::tr("&Save"), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(UnsavedScriptQuestionText::tr("Do&n't save"), QMessageBox::DestructiveRole);
  QPushButton* cancel =
      box.addButton(UnsavedScriptQuestionText::tr("Cancel"), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  // Escape and the box's close button answer as Cancel does.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) {
    return UnsavedScriptAnswer::kSave;
  }
  if (box.clickedButton() == discard) {
    return UnsavedScriptAnswer::kDiscard;
  }
  return UnsavedScriptAnswer::kCancel;
}

}  // namespace compiler_window
