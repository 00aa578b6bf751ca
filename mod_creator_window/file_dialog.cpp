// dlgMain over QFileDialog.
#include "mod_creator_window/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace mod_creator_window {

bool QtFileDialog::ShowOpen() {
  return Chosen(QFileDialog::getOpenFileName(QApplication::activeWindow()));
}

bool QtFileDialog::ShowSave() {
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow()));
}

QString QtFileDialog::FileName() const { return file_name_; }

bool QtFileDialog::Chosen(const QString& file_name) {
  if (file_name.isEmpty()) {
    return false;
  }
  // Written as the system writes paths, backslashes on Windows, as the
  // common dialog gives them.
  file_name_ = QDir::toNativeSeparators(file_name);
  return true;
}

}  // namespace mod_creator_window
