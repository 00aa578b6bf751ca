// The dialogs in which the user picks a file to open and the name to save the script as.
#pragma once

#include <QString>
#include <optional>

namespace compiler_window {

// Each Ask returns when the user has closed the dialog: the chosen file's full path, or nothing
// when the dialog was cancelled.
class ScriptFileDialog {
 public:
  virtual ~ScriptFileDialog() = default;
  // A script or a character file to open, starting in the folder `start`.
  virtual std::optional<QString> AskFileToOpen(const QString& start) = 0;
  // The file to save the script as, with `suggested` (a full path or a folder to start in, or
  // empty) offered first.
  virtual std::optional<QString> AskScriptFileToSave(const QString& suggested) = 0;
  // Where to write the compiled character file instead of the game's fixed place.
  virtual std::optional<QString> AskCharacterFileToSave(const QString& suggested) = 0;
};

// The toolkit's own dialogs, the system's where it has them.
class QtScriptFileDialog final : public ScriptFileDialog {
 public:
  std::optional<QString> AskFileToOpen(const QString& start) override;
  std::optional<QString> AskScriptFileToSave(const QString& suggested) override;
  std::optional<QString> AskCharacterFileToSave(const QString& suggested) override;
};

}  // namespace compiler_window
