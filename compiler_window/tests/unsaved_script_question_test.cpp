// The real unsaved-script question: its three buttons each give their answer, and a box closed
// without one (Escape, the title bar's close button) is a Cancel.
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
    QTest::addColumn<QString>("way_out");  // a button's text, or how the box is closed
    QTest::addColumn<UnsavedScriptAnswer>("answer");
    QTest::newRow("Save script") << "Save script" << UnsavedScriptAnswer::kSave;
    QTest::newRow("Don't save") << "Don't save" << UnsavedScriptAnswer::kDiscard;
    QTest::newRow("Cancel") << "Cancel" << UnsavedScriptAnswer::kCancel;
    QTest::newRow("Escape") << "Escape" << UnsavedScriptAnswer::kCancel;
    QTest::newRow("closed by the title bar") << "close" << UnsavedScriptAnswer::kCancel;
  }

  void EachWayOutGivesItsAnswer() {
    QFETCH(QString, way_out);
    QFETCH(UnsavedScriptAnswer, answer);
    QStringList buttons;
    QString caption;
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
      } else if (way_out == "Escape") {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->close();
      }
    });

    QtUnsavedScriptQuestion question;
    const UnsavedScriptAnswer given = question.Ask();

    QVERIFY(found);
    QCOMPARE(given, answer);
    QCOMPARE(caption, QString("Posewright"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QVERIFY(modal);
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Cancel", "Don't save", "Save script"}));
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::UnsavedScriptQuestionTest)
#include "unsaved_script_question_test.moc"
