// The open and save dialogs over QFileDialog.
#include "compiler_window/script_file_dialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>

namespace compiler_window {

namespace {

// Its texts' context for the translators, as a class's tr() would have one.
struct ScriptFileDialogText {
  Q_DECLARE_TR_FUNCTIONS(ScriptFileDialogText)
};

QString PlumoraFilesFilter() { return ScriptFileDialogText::tr("Plumora files (*.txt *.chr)"); }
QString ScriptFilter() { return ScriptFileDialogText::tr("Scripts (*.txt)"); }
QString CharacterFileFilter() { return ScriptFileDialogText::tr("Character files (*.chr)"); }
QString AllFilesFilter() { return ScriptFileDialogText::tr("All files (*)"); }

// QFileDialog reports a cancel as an empty string; it becomes nullopt here, so a caller that gets
// a value has a non-empty path.
std::optional<QString> Chosen(const QString& file_name) {
  if (file_name.isEmpty()) {
    return std::nullopt;
  }
  // Messages name the file as the system writes paths, with backslashes on Windows.
  return QDir::toNativeSeparators(file_name);
}

}  // namespace

std::optional<QString> QtScriptFileDialog::AskFileToOpen(const QString& start) {
  // Both kinds it opens at once first, so that a character file is never hidden at the start.
  const QStringList filters{PlumoraFilesFilter(), ScriptFilter(), CharacterFileFilter(),
                            AllFilesFilter()};
  return Chosen(QFileDialog::getOpenFileName(
      QApplication::activeWindow(), ScriptFileDialogText::tr("Open script or character file"),
      start, filters.join(QStringLiteral(";;"))));
}

std::optional<QString> QtScriptFileDialog::AskScriptFileToSave(const QString& suggested) {
  const QStringList filters{ScriptFilter(), AllFilesFilter()};
  QString selected_filter = ScriptFilter();
  return Chosen(QFileDialog::getSaveFileName(QApplication::activeWindow(),
                                             ScriptFileDialogText::tr("Save script as"), suggested,
                                             filters.join(QStringLiteral(";;")), &selected_filter));
}

std::optional<QString> QtScriptFileDialog::AskCharacterFileToSave(const QString& suggested) {
  QFileDialog dialog(QApplication::activeWindow(),
                     ScriptFileDialogText::tr("Save character file as"), suggested);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilters({CharacterFileFilter(), AllFilesFilter()});
  // A name typed without a suffix gets .chr; one with a suffix of its own keeps it.
  dialog.setDefaultSuffix(QStringLiteral("chr"));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  return Chosen(dialog.selectedFiles().front());
}

}  // namespace compiler_window
