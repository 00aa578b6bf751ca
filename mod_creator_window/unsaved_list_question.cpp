// The unsaved-list question over QMessageBox, over the active window.
#include "mod_creator_window/unsaved_list_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "mod_creator_window/form1_layout.h"

namespace mod_creator_window {

namespace {

QString Tr(const char* text) { return QCoreApplication::translate("UnsavedListQuestion", text); }

}  // namespace

UnsavedListAnswer QtUnsavedListQuestion::Ask() {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kCaption),
                  Tr("The list has changes that no archive holds. Save them first?"),
                  QMessageBox::NoButton, QApplication::activeWindow());
  box.setAccessibleName(Tr("Save the list?"));
  // Their letters answer at once, as Windows' own questions do.
  QPushButton* save = box.addButton(Tr("&Save..."), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(Tr("Do&n't save"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(save);
  // Escape and the box's close button answer as Cancel does.
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == save) {
    return UnsavedListAnswer::kSave;
  }
  if (box.clickedButton() == discard) {
    return UnsavedListAnswer::kDiscard;
  }
  return UnsavedListAnswer::kCancel;
}

}  // namespace mod_creator_window
