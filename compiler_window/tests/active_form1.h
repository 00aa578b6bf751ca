// A Form1 as the user meets it: shown and active, every message it shows kept by the test, its
// file dialogs and its question answering as cancelled.
#pragma once

#include <QList>
#include <QString>
#include <QTest>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"

namespace compiler_window {

// Its Save writes `output`; null when the window did not become active.
inline std::unique_ptr<Form1> ActiveForm1(QList<ShownMessage>& shown, const QString& output) {
  auto form = std::make_unique<Form1>(
      DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown)), output.toStdString());
  form->show();
  form->activateWindow();
  if (!QTest::qWaitForWindowActive(form.get())) {
    return nullptr;
  }
  return form;
}

}  // namespace compiler_window
