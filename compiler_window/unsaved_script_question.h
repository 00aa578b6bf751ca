// The question asked before the window closes over script text that no file holds.
#pragma once

#include <cstdint>

namespace compiler_window {

enum class UnsavedScriptAnswer : std::uint8_t {
  kSave,     // save the script as a file first; the window closes only when that succeeds
  kDiscard,  // close, and the typed text is lost
  kCancel,   // stay open; a box closed without an answer says this too
};

class UnsavedScriptQuestion {
 public:
  virtual ~UnsavedScriptQuestion() = default;
  // Returns when the user has answered or closed the box.
  virtual UnsavedScriptAnswer Ask() = 0;
};

// A modal QMessageBox with the buttons "Save script", "Don't save" and "Cancel".
class QtUnsavedScriptQuestion final : public UnsavedScriptQuestion {
 public:
  UnsavedScriptAnswer Ask() override;
};

}  // namespace compiler_window
