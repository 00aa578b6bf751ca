// The unsaved-list question over QMessageBox, over the active window.
#include "mod_creator_window/unsaved_list_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "mod_creator_window/form1_layout.h"

namespace mod_creator_window {

namespace {

// Its texts' context for the translators, as a class's tr() would have one.
struct UnsavedListQuestionText {
  Q_DECLARE_TR_FUNCTIONS(UnsavedListQuestionText)
};

}  // namespace

UnsavedListAnswer QtUnsavedListQuestion::Ask() {
  QMessageBox box(
      QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kCaption),
      UnsavedListQuestionText::tr("The list has changes that no archive holds. Save them first?"),
      QMessageBox::NoButton, QApplication::activeWindow());
  box.setAccessibleName(UnsavedListQuestionText::tr("Save the list?"));
  // Their letters answer at once, as Windows' own questions do.
  QPushButton* save =
      box.addButton(UnsavedListQuestionText::tr("&Save..."), QMessageBox::AcceptRole);
  QPushButton* discard =
      box.addButton(UnsavedListQuestionText::tr("Do&n't save"), QMessageBox::DestructiveRole);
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
