// dlgMain: the one file dialog that serves Add, Open archive and Save.
#pragma once

#include <QString>
#include <QStringList>

namespace mod_creator_window {

// What the window relies on: each Show returns only when the user has closed
// the dialog, true when a file was chosen; FileName then holds its full path.
// The open dialogs let the user choose several files: FileNames holds all of
// them in the dialog's order, and FileName the first.
class FileDialog {
 public:
  virtual ~FileDialog() = default;
  virtual bool ShowOpen() = 0;
  // The open dialog for archives whose entries are to be listed.
  virtual bool ShowOpenArchive() = 0;
  virtual bool ShowSave() = 0;
  // The folder to unpack into; FileName then holds its path.
  virtual bool ShowFolder() = 0;
  virtual QString FileName() const = 0;
  virtual QStringList FileNames() const = 0;
};

// The toolkit's own dialogs: Add's with its defaults, no title, filter, folder or suggested name;
// the save dialog proposes the archives' .dat suffix.
class QtFileDialog final : public FileDialog {
 public:
  bool ShowOpen() override;
  bool ShowOpenArchive() override;
  bool ShowSave() override;
  bool ShowFolder() override;
  QString FileName() const override;
  QStringList FileNames() const override;

 private:
  // A cancelled dialog keeps the last chosen names, as the common dialog does.
  bool Chosen(const QStringList& file_names);

  QStringList file_names_;
};

}  // namespace mod_creator_window
