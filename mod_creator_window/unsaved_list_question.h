// The question asked before the window closes over a list that no archive holds as it stands.
#pragma once

#include <cstdint>

namespace mod_creator_window {

enum class UnsavedListAnswer : std::uint8_t {
  kSave,     // save first; the window closes once the save has succeeded
  kDiscard,  // close, and the list is lost
  kCancel,   // stay open; a box closed without an answer says this too
};

class UnsavedListQuestion {
 public:
  virtual ~UnsavedListQuestion() = default;
  // Returns when the user has answered or closed the box.
  virtual UnsavedListAnswer Ask() = 0;
};

// A modal QMessageBox with Save..., Don't save and Cancel.
class QtUnsavedListQuestion final : public UnsavedListQuestion {
 public:
  UnsavedListAnswer Ask() override;
};

}  // namespace mod_creator_window
