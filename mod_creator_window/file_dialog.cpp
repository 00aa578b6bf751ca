// dlgMain over QFileDialog.
#include "mod_creator_window/file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace mod_creator_window {

bool QtFileDialog::ShowOpen() {
  return Chosen(QFileDialog::getOpenFileNames(QApplication::activeWindow()));
}

bool QtFileDialog::ShowSave() {
  const QString file_name = QFileDialog::getSaveFileName(QApplication::activeWindow());
  return Chosen(file_name.isEmpty() ? QStringList() : QStringList{file_name});
}

QString QtFileDialog::FileName() const {
  return file_names_.isEmpty() ? QString() : file_names_.front();
}

QStringList QtFileDialog::FileNames() const { return file_names_; }

bool QtFileDialog::Chosen(const QStringList& file_names) {
  if (file_names.isEmpty()) {
    return false;
  }
  file_names_.clear();
  for (const QString& file_name : file_names) {
    // Written as the system writes paths, backslashes on Windows, as the
    // common dialog gives them.
    file_names_.append(QDir::toNativeSeparators(file_name));
  }
  return true;
}

}  // namespace mod_creator_window
