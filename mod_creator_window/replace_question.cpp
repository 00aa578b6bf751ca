// The replace question as a QMessageBox over the active window.
#include "mod_creator_window/replace_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include "mod_creator_window/form1_layout.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

mod_archive::ExistingFileAnswer QtReplaceQuestion::Ask(
    const mod_archive::ExistingFileQuestion& question) {
  const QString file = QDir::toNativeSeparators(window_common::TextFromPath(question.target));
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  box.setTextFormat(Qt::PlainText);
  box.setText(
      QCoreApplication::translate("ReplaceQuestion", "%1 already exists. Replace it?").arg(file));
  box.setAccessibleName(QCoreApplication::translate("ReplaceQuestion", "Replace file"));
  using Answer = mod_archive::ExistingFileAnswer;
  auto* replace = box.addButton(QCoreApplication::translate("ReplaceQuestion", "&Replace"),
                                QMessageBox::AcceptRole);
  auto* replace_all = box.addButton(QCoreApplication::translate("ReplaceQuestion", "Replace &all"),
                                    QMessageBox::AcceptRole);
  auto* skip =
      box.addButton(QCoreApplication::translate("ReplaceQuestion", "&Skip"), QMessageBox::NoRole);
  auto* cancel = box.addButton(QMessageBox::Cancel);
  // Their letters answer at once, as Windows' own questions do. Enter keeps the file: replacing
  // is the choice that cannot be taken back.
  box.setDefaultButton(skip);
  box.setEscapeButton(cancel);
  box.exec();
  const QAbstractButton* clicked = box.clickedButton();
  if (clicked == replace) {
    return Answer::kReplace;
  }
  if (clicked == replace_all) {
    return Answer::kReplaceAll;
  }
  if (clicked == skip) {
    return Answer::kSkip;
  }
  return Answer::kCancel;
}

}  // namespace mod_creator_window
