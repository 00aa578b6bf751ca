// The message box over QMessageBox.
#include "message_box_dialog.h"

#include <QApplication>
#include <QMessageBox>

#include "form1_layout.h"

void QtMessageBoxDialog::Show(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kCaption), text,
                  QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}
