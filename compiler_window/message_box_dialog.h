// The modal message box through which the window reports a refused or failed save, or a dropped
// file that it cannot read.
#pragma once

#include <QString>

namespace compiler_window {

class MessageBoxDialog {
 public:
  virtual ~MessageBoxDialog() = default;
  // Returns when the user has closed the box.
  virtual void Show(const QString& caption, const QString& text) = 0;
};

// QMessageBox with no icon and one OK button, modal over the active window.
class QtMessageBoxDialog final : public MessageBoxDialog {
 public:
  void Show(const QString& caption, const QString& text) override;
};

}  // namespace compiler_window
