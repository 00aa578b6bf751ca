// Ctrl+G: the number asked, refused where it names no line with the reason, and the caret at the
// start of the chosen line in the middle of the box.
#include "compiler_window/go_to_line_dialog.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/testing/unnamed_controls.h"

namespace compiler_window {

class GoToLineDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Testing plan: the first and last lines and one past each; blanks around a number; what is
  // no whole number (a sign, a fraction, letters, nothing, a number past any integer); a script
  // of one line.
  void ChoosesOnlyLinesOfTheScript_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("line_count");
    QTest::addColumn<int>("line");  // 0: refused
    QTest::addColumn<QString>("reason");

    QTest::newRow("first") << "1" << 120 << 1 << "";
    QTest::newRow("last") << "120" << 120 << 120 << "";
    QTest::newRow("blanks around") << " 7 " << 120 << 7 << "";
    QTest::newRow("leading zeros") << "007" << 120 << 7 << "";
    QTest::newRow("past the last")
        << "121" << 120 << 0 << "There is no line 121: the script has lines 1 to 120.";
    QTest::newRow("zero") << "0" << 120 << 0
                          << "There is no line 0: the script has lines 1 to 120.";
    QTest::newRow("past any integer") << "99999999999999999999999" << 120 << 0
                                      << "There is no line 99999999999999999999999: the script "
                                         "has lines 1 to 120.";
    QTest::newRow("one line only")
        << "2" << 1 << 0 << "There is no line 2: the script has only line 1.";
    QTest::newRow("sign") << "-3" << 120 << 0
                          << "\"-3\" is not a line number: type a whole number from 1 to 120.";
    QTest::newRow("fraction") << "2.5" << 120 << 0
                              << "\"2.5\" is not a line number: type a whole number from 1 to "
                                 "120.";
    QTest::newRow("letters") << "ten" << 120 << 0
                             << "\"ten\" is not a line number: type a whole number from 1 to "
                                "120.";
    QTest::newRow("nothing") << "" << 120 << 0
                             << "\"\" is not a line number: type a whole number from 1 to 120.";
  }
  void ChoosesOnlyLinesOfTheScript() {
    QFETCH(QString, typed);
    QFETCH(int, line_count);
    QFETCH(int, line);
    QFETCH(QString, reason);

    const auto chosen = ChosenLine(typed, static_cast<std::size_t>(line_count));
    if (line == 0) {
      QVERIFY(std::holds_alternative<LineNumberRefusal>(chosen));
      QCOMPARE(std::get<LineNumberRefusal>(chosen).reason, reason);
    } else {
      QVERIFY(std::holds_alternative<std::size_t>(chosen));
      QCOMPARE(std::get<std::size_t>(chosen), static_cast<std::size_t>(line));
    }
  }

  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<ScriptEditor*>("Text1");
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QString script;
    for (int line = 1; line <= 150; ++line) {
      script += QStringLiteral("drawrect %1\n").arg(line);
    }
    text1_->setPlainText(script + QStringLiteral("[die]"));
  }
  void cleanup() { form_.reset(); }

  void GoesToTheLineInTheMiddle() {
    QDialog* dialog = OpenGoToLine();
    QVERIFY(dialog != nullptr);
    auto* number = dialog->findChild<QLineEdit*>("lineNumber");
    QCOMPARE(QApplication::focusWidget(), number);
    QCOMPARE(number->selectedText(), QString("1"));
    QCOMPARE(window_common::testing::UnnamedControls(*dialog), QStringList{});
    QTest::keyClicks(number, "120");
    QTest::keyClick(number, Qt::Key_Return);
    QTRY_VERIFY(form_->findChild<QDialog*>("goToLineDialog") == nullptr);
    QCOMPARE(text1_->textCursor().blockNumber() + 1, 120);
    QCOMPARE(text1_->textCursor().positionInBlock(), 0);
    QVERIFY(!text1_->textCursor().hasSelection());
    const int middle = text1_->cursorRect().center().y();
    QVERIFY(middle > text1_->viewport()->height() / 3);
    QVERIFY(middle < 2 * text1_->viewport()->height() / 3);
    QTRY_COMPARE(QApplication::focusWidget(), text1_);
  }

  // Refused with the reason, the dialog open and the number selected for another try.
  void RefusesANumberPastTheLastLine() {
    QDialog* dialog = OpenGoToLine();
    QVERIFY(dialog != nullptr);
    auto* number = dialog->findChild<QLineEdit*>("lineNumber");
    QTest::keyClicks(number, "152");
    QTest::keyClick(number, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    auto* refusal = dialog->findChild<QLabel*>("lineNumberRefusal");
    QVERIFY(refusal->isVisible());
    QCOMPARE(refusal->text(), QString("There is no line 152: the script has lines 1 to 151."));
    QCOMPARE(number->selectedText(), QString("152"));
    QCOMPARE(text1_->textCursor().blockNumber(), 0);
    QTest::keyClicks(number, "151");
    QTest::keyClick(number, Qt::Key_Return);
    QTRY_VERIFY(form_->findChild<QDialog*>("goToLineDialog") == nullptr);
    QCOMPARE(text1_->textCursor().block().text(), QString("[die]"));
  }

  // A pasted U+2028 ends a line for the compiler, so it counts as the compiler counts.
  void CountsLinesAsTheCompiler() {
    text1_->setPlainText(QStringLiteral("[die]\u2028drawrect x\ndrawrect 2"));
    QDialog* dialog = OpenGoToLine();
    QVERIFY(dialog != nullptr);
    auto* number = dialog->findChild<QLineEdit*>("lineNumber");
    QTest::keyClicks(number, "2");
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(text1_->textCursor().positionInBlock(), 6);
    dialog = OpenGoToLine();
    QVERIFY(dialog != nullptr);
    number = dialog->findChild<QLineEdit*>("lineNumber");
    QTest::keyClicks(number, "3");
    QTest::keyClick(number, Qt::Key_Return);
    QCOMPARE(text1_->textCursor().block().text(), QString("drawrect 2"));
    QCOMPARE(form_->findChild<QAction*>("goToLineAction")->shortcut(), QKeySequence("Ctrl+G"));
  }

 private:
  // Once the dialog opened before has gone, as it does a turn of the loop after it closes.
  QDialog* OpenGoToLine() {
    if (!QTest::qWaitFor([&] { return form_->findChild<QDialog*>("goToLineDialog") == nullptr; })) {
      return nullptr;
    }
    QTest::keyClick(text1_, Qt::Key_G, Qt::ControlModifier);
    auto* dialog = form_->findChild<QDialog*>("goToLineDialog");
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) {
      return nullptr;
    }
    return dialog;
  }

  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* text1_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::GoToLineDialogTest)
#include "go_to_line_dialog_test.moc"
