// The message box over QMessageBox.
#include "compiler_window/message_box_dialog.h"

#include <QApplication>
#include <QMessageBox>

namespace compiler_window {

void QtMessageBoxDialog::Show(const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok,
                  QApplication::activeWindow());
  // A label name from the script may look like markup; the box shows it as written.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace compiler_window
