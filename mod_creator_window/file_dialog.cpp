// dlgMain over QFileDialog.
#include "mod_creator_window/file_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace mod_creator_window {

bool QtFileDialog::ShowOpen() {
  return Chosen(QFileDialog::getOpenFileNames(QApplication::activeWindow()));
}

// Archives are told by their content: the .dat files come first, and every file is one filter
// away, whatever its name.
bool QtFileDialog::ShowOpenArchive() {
  QFileDialog dialog(QApplication::activeWindow(),
                     QCoreApplication::translate("FileDialog", "Open archive"));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters({QCoreApplication::translate("FileDialog", "Mod archives (*.dat)"),
                         QCoreApplication::translate("FileDialog", "All files (*)")});
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  return Chosen(dialog.selectedFiles());
}

bool QtFileDialog::ShowSave() {
  QFileDialog dialog(QApplication::activeWindow());
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({QCoreApplication::translate("FileDialog", "Mod archives (*.dat)"),
                         QCoreApplication::translate("FileDialog", "All files (*)")});
  // A name typed without a suffix gets .dat; one with a suffix of its own keeps it.
  dialog.setDefaultSuffix(QStringLiteral("dat"));
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  return Chosen(dialog.selectedFiles());
}

bool QtFileDialog::ShowFolder() {
  const QString folder = QFileDialog::getExistingDirectory(
      QApplication::activeWindow(),
      QCoreApplication::translate("FileDialog", "Unpack into folder"));
  return folder.isEmpty() ? false : Chosen({folder});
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
