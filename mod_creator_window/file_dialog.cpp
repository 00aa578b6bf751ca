// dlgMain over QFileDialog.
#include "mod_creator_window/file_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace mod_creator_window {

namespace {

// A start that is a folder opens it; any other is proposed by name in its folder.
void StartAt(QFileDialog& dialog, const QString& start) {
  if (start.isEmpty()) {
    return;
  }
  const QFileInfo info(start);
  if (info.isDir()) {
    dialog.setDirectory(start);
    return;
  }
  dialog.setDirectory(info.absolutePath());
  dialog.selectFile(info.fileName());
}

}  // namespace

bool QtFileDialog::ShowOpen(const QString& start) {
  return Chosen(QFileDialog::getOpenFileNames(QApplication::activeWindow(), QString(), start));
}

// Archives are told by their content: the .dat files come first, and every file is one filter
// away, whatever its name.
bool QtFileDialog::ShowOpenArchive(const QString& start) {
  QFileDialog dialog(QApplication::activeWindow(),
                     QCoreApplication::translate("FileDialog", "Open archive"));
  StartAt(dialog, start);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFiles);
  dialog.setNameFilters({QCoreApplication::translate("FileDialog", "Mod archives (*.dat)"),
                         QCoreApplication::translate("FileDialog", "All files (*)")});
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  return Chosen(dialog.selectedFiles());
}

bool QtFileDialog::ShowSave(const QString& start) {
  QFileDialog dialog(QApplication::activeWindow());
  StartAt(dialog, start);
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

bool QtFileDialog::ShowFolder(const QString& start) {
  QFileDialog dialog(QApplication::activeWindow(),
                     QCoreApplication::translate("FileDialog", "Unpack into folder"));
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  StartAt(dialog, start);
  if (dialog.exec() != QDialog::Accepted) {
    return false;
  }
  return Chosen(dialog.selectedFiles());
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
