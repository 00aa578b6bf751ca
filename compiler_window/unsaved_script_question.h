// The question asked before the window closes over script text that no file holds as it is.
#pragma once

#include <QString>
#include <cstdint>

namespace compiler_window {

enum class UnsavedScriptAnswer : std::uint8_t {
  kSave,  // save the script first (to its own file, if it has one); closes only when that succeeds
  kDiscard,  // close, and the typed text is lost
  kCancel,   // stay open; a box closed without an answer says this too
};

class UnsavedScriptQuestion {
 public:
  virtual ~UnsavedScriptQuestion() = default;
  // Returns when the user has answered or closed the box. `script_name` is the name of the
  // script's file, empty for a script that has none.
  virtual UnsavedScriptAnswer Ask(const QString& script_name) = 0;
};

// A modal QMessageBox that names the script, with the buttons Save, Don't save and Cancel.
class QtUnsavedScriptQuestion final : public UnsavedScriptQuestion {
 public:
  UnsavedScriptAnswer Ask(const QString& script_name) override;
};

}  // namespace compiler_window
