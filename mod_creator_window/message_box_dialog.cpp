// The message box over QMessageBox.
#include "mod_creator_window/message_box_dialog.h"

#include <QApplication>
#include <QMessageBox>

#include "mod_creator_window/form1_layout.h"

namespace mod_creator_window {

// Shows the text over the active window and blocks in the box's own event loop until the user
// closes it.
void QtMessageBoxDialog::Show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kCaption), text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

}  // namespace mod_creator_window
