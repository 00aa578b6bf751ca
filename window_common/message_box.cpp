// The message box over QMessageBox.
#include "window_common/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace window_common {

// Builds the box on the stack and blocks in exec() until it closes, so nothing is left to free.
void ShowMessageBox(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace window_common
