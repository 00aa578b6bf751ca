// The real message box: modal, no icon, one OK button, plain text, and Show returns once closed.
#include "compiler_window/message_box_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace compiler_window {

namespace {

// A copy of what the open box showed, taken before the click closes it and compared after Show has
// returned. The defaults for format, icon, button count and modality differ from the expected
// values, so a record that was never filled fails the checks.
struct SeenBox {
  QString caption;
  QString text;
  Qt::TextFormat text_format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::Warning;
  qsizetype button_count = 0;
  bool modal = false;
};

}  // namespace

class MessageBoxDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsTheTextUntilOkIsClicked_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("compiler message") << "Function SetRect requires 5 parameters. Line: 2";
    // Under Qt::AutoText this text could be taken for rich text and the tags would vanish from
    // view, which is why the format is checked as well as the string.
    QTest::newRow("label name that looks like markup") << "Unrecognized label <b>x</b> on line 1";
    QTest::newRow("write failure over two lines")
        << "Cannot write file /tmp/none/char.chr:\nNo such file or directory.";
  }

  void ShowsTheTextUntilOkIsClicked() {
    QFETCH(QString, text);
    SeenBox seen;
    bool answered = false;

    // The box runs its own event loop: the timer looks for it from inside that loop and clicks OK.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A tick can come before the box exists or is visible. The timer repeats, so the next tick,
      // 10 ms later, looks again.
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      // Stopped before the click, so no later tick handles the box a second time.
      answer.stop();
      seen = {box->windowTitle(), box->text(),           box->textFormat(),
              box->icon(),        box->buttons().size(), box->isModal()};
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok != nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
      }
      answered = ok != nullptr;
    });
    answer.start();

    // Blocks until the box closes, so the lambda has filled `seen` and `answered` by the time the
    // checks run.
    QtMessageBoxDialog().Show("Posewright", text);

    QVERIFY(answered);
    QCOMPARE(seen.caption, QString("Posewright"));
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.text_format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.button_count, 1);
    QVERIFY(seen.modal);
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::MessageBoxDialogTest)
#include "message_box_dialog_test.moc"
