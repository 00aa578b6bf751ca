// The modal message box through which the window reports a refused or failed save, or a dropped
// file that it cannot read.
#pragma once

#include <QString>

#include "window_common/message_box.h"

namespace compiler_window {

class MessageBoxDialog {
 public:
  virtual ~MessageBoxDialog() = default;
  // Returns when the user has closed the box.
  virtual void Show(const QString& caption, const QString& text) = 0;
};

// The message box that both programs show.
class QtMessageBoxDialog final : public MessageBoxDialog {
 public:
  void Show(const QString& caption, const QString& text) override {
    window_common::ShowMessageBox(caption, text);
  }
};

}  // namespace compiler_window
