// The modal message box through which the window reports a failed save, or a dropped folder that
// it cannot read.
#pragma once

#include <QString>

#include "mod_creator_window/form1_layout.h"
#include "window_common/message_box.h"

namespace mod_creator_window {

class MessageBoxDialog {
 public:
  virtual ~MessageBoxDialog() = default;
  // Returns when the user has closed the box.
  virtual void Show(const QString& text) = 0;
};

// The message box that both programs show, with the application's title.
class QtMessageBoxDialog final : public MessageBoxDialog {
 public:
  void Show(const QString& text) override {
    window_common::ShowMessageBox(QString::fromUtf8(form1_layout::kCaption), text);
  }
};

}  // namespace mod_creator_window
