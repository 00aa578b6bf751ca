// The unsaved-script question over QMessageBox.
#include "compiler_window/unsaved_script_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "compiler_window/form1_layout.h"

namespace compiler_window {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("UnsavedScriptQuestion", text); }

}  // namespace

UnsavedScriptAnswer QtUnsavedScriptQuestion::Ask(const QString& script_name) {
  const QString named = script_name.isEmpty() ? Tr("the new script") : script_name;
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kMessageCaption),
                  Tr("Save changes to %1?").arg(named), QMessageBox::NoButton,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleName(Tr("Save the script?"));
  // Their letters answer at once, as Windows' own questions do.
  QPushButton* save = box.addButton(Tr("&Save"), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Tr("Do&n't save"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(Tr("Cancel"), QMessageBox::RejectRole);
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
