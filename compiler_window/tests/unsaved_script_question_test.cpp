// The real unsaved-script question: it names the script, its three buttons and their access keys
// each give their answer, and a box closed without one (Escape, the title bar's close button) is
// a Cancel.
#include "compiler_window/unsaved_script_question.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(compiler_window::UnsavedScriptAnswer)

namespace compiler_window {

class UnsavedScriptQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void EachWayOutGivesItsAnswer_data() {
    // A button's text, a key (a letter answers alone), or how the box is closed.
    QTest::addColumn<QString>("way_out");
    QTest::addColumn<UnsavedScriptAnswer>("answer");
    QTest::newRow("Save") << "&Save" << UnsavedScriptAnswer::kSave;
    QTest::newRow("Don't save") << "Do&n't save" << UnsavedScriptAnswer::kDiscard;
    QTest::newRow("Cancel") << "Cancel" << UnsavedScriptAnswer::kCancel;
    QTest::newRow("S") << "key S" << UnsavedScriptAnswer::kSave;
    QTest::newRow("N") << "key N" << UnsavedScriptAnswer::kDiscard;
    QTest::newRow("Escape") << "Escape" << UnsavedScriptAnswer::kCancel;
    QTest::newRow("closed by the title bar") << "close" << UnsavedScriptAnswer::kCancel;
  }

  void EachWayOutGivesItsAnswer() {
    QFETCH(QString, way_out);
    QFETCH(UnsavedScriptAnswer, answer);
    QStringList buttons;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    bool modal = false;
    bool found = true;

    // The box runs its own loop: a queued call finds it from inside that loop and answers.
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr) {
        found = false;
        return;
      }
      caption = box->windowTitle();
      text = box->text();
      icon = box->icon();
      modal = box->isModal();
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        buttons.append(button->text());
        if (button->text() == way_out) {
          chosen = button;
        }
      }
      if (chosen != nullptr) {
        QTest::mouseClick(chosen, Qt::LeftButton);
      } else if (way_out.startsWith("key ")) {
        QTest::keyClick(box, way_out.back().toLatin1());
      } else if (way_out == "Escape") {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->close();
      }
    });

    QtUnsavedScriptQuestion question;
    const UnsavedScriptAnswer given = question.Ask("knight.txt");

    QVERIFY(found);
    QCOMPARE(given, answer);
    QCOMPARE(caption, QString("Posewright"));
    QCOMPARE(text, QString("Save changes to knight.txt?"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(modal);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"&Save", "Cancel", "Do&n't save"}));
  }

  // A script that no file holds is the new script.
  void ScriptWithoutAFileIsTheNewScript() {
    QString text;
    QTimer::singleShot(0, this, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      text = box->text();
      QTest::keyClick(box, Qt::Key_Escape);
    });
    QtUnsavedScriptQuestion question;
    QCOMPARE(question.Ask(QString()), UnsavedScriptAnswer::kCancel);
    QCOMPARE(text, QString("Save changes to the new script?"));
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::UnsavedScriptQuestionTest)
#include "unsaved_script_question_test.moc"
