// A message box that a test answers at once, keeping what it was asked to show.
#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <utility>

#include "compiler_window/message_box_dialog.h"

namespace compiler_window {

struct ShownMessage {
  QString caption;
  QString text;
};

class FakeMessageBox final : public MessageBoxDialog {
 public:
  // The window owns the box, so the record lives with the test. `while_shown` runs while the box
  // would be open, for a test that looks at the window at that moment.
  explicit FakeMessageBox(QList<ShownMessage>& shown, std::function<void()> while_shown = {})
      : shown_(shown), while_shown_(std::move(while_shown)) {}

  void Show(const QString& caption, const QString& text) override {
    shown_.append({caption, text});
    if (while_shown_) {
      while_shown_();
    }
  }

 private:
  QList<ShownMessage>& shown_;
  std::function<void()> while_shown_;
};

}  // namespace compiler_window
