// dlgMain: the one file dialog that serves Add, Open archive and Save.
#pragma once

#include <QString>
#include <QStringList>

namespace mod_creator_window {

// What the window relies on: each Show returns only when the user has closed
// the dialog, true when a file was chosen; FileName then holds its full path.
// The open dialogs let the user choose several files: FileNames holds all of
// them in the dialog's order, and FileName the first.
// Each dialog starts at `start`: a folder, or a file (or folder) in one, proposed by name; empty
// leaves the start to the toolkit.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual bool ShowOpen(const QString& start) = 0;
  // The open dialog for archives whose entries are to be listed.
  virtual bool ShowOpenArchive(const QString& start) = 0;
  virtual bool ShowSave(const QString& start) = 0;
  // The folder to unpack into; FileName then holds its path.
  virtual bool ShowFolder(const QString& start) = 0;
  virtual QString FileName() const = 0;
  virtual QStringList FileNames() const = 0;
};

// The toolkit's own dialogs: Add's with its defaults, no title or filter; the save dialog proposes
// the archives' .dat suffix.
class QtFileDialog final : public FileDialog {
 public:
  bool ShowOpen(const QString& start) override;
  bool ShowOpenArchive(const QString& start) override;
  bool ShowSave(const QString& start) override;
  bool ShowFolder(const QString& start) override;
  QString FileName() const override;
  QStringList FileNames() const override;

 private:
  // A cancelled dialog keeps the last chosen names, as the common dialog does.
  bool Chosen(const QStringList& file_names);

  QStringList file_names_;
};

}  // namespace mod_creator_window
