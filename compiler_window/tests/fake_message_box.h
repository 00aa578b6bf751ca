// A message box that a test answers at once, keeping what it was asked to show.
#pragma once

#include <QList>
#include <QString>

#include "compiler_window/message_box_dialog.h"

namespace compiler_window {

struct ShownMessage {
  QString caption;
  QString text;
};

class FakeMessageBox final : public MessageBoxDialog {
 public:
  // The window owns the box, so the record lives with the test.
  explicit FakeMessageBox(QList<ShownMessage>& shown) : shown_(shown) {}

  void Show(const QString& caption, const QString& text) override {
    shown_.append({caption, text});
  }

 private:
  QList<ShownMessage>& shown_;
};

}  // namespace compiler_window
