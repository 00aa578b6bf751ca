// The real message box: modal, no icon, one OK button, the caption given, plain text, and
// ShowMessageBox returns once the box is closed.
#include "window_common/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace window_common {

namespace {

struct SeenBox {
  QString caption;
  QString text;
  Qt::TextFormat text_format = Qt::AutoText;
  // What the user reads: the label inside the box, which shows markup as markup unless told not
  // to.
  QString label_text;
  Qt::TextFormat label_format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::Warning;
  qsizetype button_count = 0;
  bool modal = false;
};

}  // namespace

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Texts that Qt's automatic format would take for rich text are the ones that matter: each
  // names something the user chose, and must read exactly as written.
  void ShowsTheTextAsWrittenUntilOkIsClicked_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::newRow("compiler message") << "Posewright"
                                      << "Function SetRect requires 5 parameters. Line: 2";
    QTest::newRow("label name that looks like markup") << "Posewright"
                                                       << "Unrecognized label <b>x</b> on line 1";
    QTest::newRow("write failure over two lines")
        << "Posewright"
        << "Cannot write file /tmp/none/char.chr:\nNo such file or directory.";
    QTest::newRow("file name with <, & and >") << "Plumora Mod Creator"
                                               << "/mods/<b>skin</b> & co.bmp: no such file";
    QTest::newRow("entity that markup would decode") << "Plumora Mod Creator"
                                                     << "/mods/a&amp;b.bmp: no such file";
  }

  void ShowsTheTextAsWrittenUntilOkIsClicked() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    SeenBox seen;
    bool answered = false;

    // The box runs its own event loop: the timer looks for it from inside that loop and clicks OK.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      answer.stop();
      seen.caption = box->windowTitle();
      seen.text = box->text();
      seen.text_format = box->textFormat();
      if (const auto* label = box->findChild<QLabel*>("qt_msgbox_label"); label != nullptr) {
        seen.label_text = label->text();
        seen.label_format = label->textFormat();
      }
      seen.icon = box->icon();
      seen.button_count = box->buttons().size();
      seen.modal = box->isModal();
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok != nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
      }
      answered = ok != nullptr;
    });
    answer.start();

    ShowMessageBox(caption, text);

    QVERIFY(answered);
    QCOMPARE(seen.caption, caption);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.text_format, Qt::PlainText);
    QCOMPARE(seen.label_text, text);
    QCOMPARE(seen.label_format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.button_count, 1);
    QVERIFY(seen.modal);
  }
};

}  // namespace window_common

QTEST_MAIN(window_common::MessageBoxTest)
#include "message_box_test.moc"
