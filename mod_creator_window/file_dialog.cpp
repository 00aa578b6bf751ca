// dlgMain over QFileDialog.
#include "file_dialog.h"

#include <QApplication>
#include <QFileDialog>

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
  file_name_ = file_name;
  return true;
}
