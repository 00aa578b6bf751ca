// The modal message box through which the window reports a failed save, or a dropped folder that
// it cannot read.
#pragma once

#include <QString>

namespace mod_creator_window {

class MessageBoxDialog {
 public:
  virtual ~MessageBoxDialog() = default;
  // Returns when the user has closed the box.
  virtual void Show(const QString& text) = 0;
};

// QMessageBox with no icon, one OK button and the application's title.
class QtMessageBoxDialog final : public MessageBoxDialog {
 public:
  void Show(const QString& text) override;
};

}  // namespace mod_creator_window
