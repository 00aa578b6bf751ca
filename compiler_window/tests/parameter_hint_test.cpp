// The parameter hint: its words for each command, from the compiler's table, and when it shows
// and goes while the user types.
#include "compiler_window/parameter_hint.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "script_compiler/script_vocabulary.h"

namespace compiler_window {

class ParameterHintTest : public QObject {
  Q_OBJECT

 private slots:
  void SaysWhatEachCommandTakes_data() {
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("hint");

    QTest::newRow("setrect") << "setrect"
                             << "setrect: five numbers, 0 to 32767; commas are ignored";
    QTest::newRow("move") << "move"
                          << "move: five numbers, 0 to 32767; commas are ignored";
    QTest::newRow("rotate") << "rotate"
                            << "rotate: five numbers, 0 to 32767; commas are ignored";
    QTest::newRow("drawrect") << "drawrect"
                              << "drawrect: one number, 0 to 32767";
    QTest::newRow("bigchain") << "bigchain"
                              << "bigchain: one number, 0 to 32767";
    QTest::newRow("frame") << "frame"
                           << "frame: one number, 0 to 32767, then {; the frame runs to the next "
                              "line that holds only }";
  }
  void SaysWhatEachCommandTakes() {
    QFETCH(QString, keyword);
    QFETCH(QString, hint);
    const script_compiler::CommandWord* word =
        script_compiler::FindCommandWord(keyword.toStdString());
    QVERIFY(word != nullptr);
    QCOMPARE(ParameterHintText(*word), hint);
  }

  // After the blank that ends a known keyword, in any letter case; nowhere else.
  void StandsAmongACommandsParameters_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keyword");  // empty: none

    QTest::newRow("after the blank") << "setrect " << 8 << "setrect";
    QTest::newRow("among numbers") << "MOVE 1, 2, 3" << 9 << "move";
    QTest::newRow("on the keyword") << "move 1" << 4 << "";
    QTest::newRow("unknown keyword") << "wait 5" << 6 << "";
    QTest::newRow("leading blank") << " move 1" << 6 << "";
    QTest::newRow("label") << "[normal] x" << 10 << "";
  }
  void StandsAmongACommandsParameters() {
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(QString, keyword);
    const script_compiler::CommandWord* word = CommandAround(line, caret);
    QCOMPARE(
        word == nullptr ? QString() : QString::fromUtf8(word->keyword.data(), word->keyword.size()),
        keyword);
  }

  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<ScriptEditor*>("Text1");
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    hint_ = form_->findChild<ParameterHint*>();
    QVERIFY(hint_ != nullptr);
  }
  void cleanup() { form_.reset(); }

  // Typed after the keyword, it stays while the numbers are typed and goes with the line.
  void ShowsWhileTheParametersAreTyped() {
    text1_->setPlainText("[normal]\n");
    text1_->moveCursor(QTextCursor::End);
    QTest::keyClicks(text1_, "rotate");
    QVERIFY(!hint_->isVisible());
    QTest::keyClicks(text1_, " 1, 2");
    QVERIFY(hint_->isVisible());
    QCOMPARE(hint_->text(), QString("rotate: five numbers, 0 to 32767; commas are ignored"));
    // Above the caret's line, not over it.
    QVERIFY(hint_->geometry().bottom() <
            text1_->viewport()->mapToGlobal(text1_->cursorRect().topLeft()).y());
    QCOMPARE(QApplication::focusWidget(), text1_);
    QTest::keyClick(text1_, Qt::Key_Return);
    QVERIFY(!hint_->isVisible());
    // Moving onto a command line does not bring it unasked.
    QTest::keyClick(text1_, Qt::Key_Up);
    QTest::keyClick(text1_, Qt::Key_End);
    QVERIFY(!hint_->isVisible());
  }

  void GoesOnEscapeAndComesOnCtrlShiftSpace() {
    QTest::keyClicks(text1_, "bigchain 7");
    QVERIFY(hint_->isVisible());
    QTest::keyClick(text1_, Qt::Key_Escape);
    QVERIFY(!hint_->isVisible());
    QCOMPARE(text1_->toPlainText(), QString("bigchain 7"));
    QTest::keyClick(text1_, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(hint_->isVisible());
    QCOMPARE(hint_->text(), QString("bigchain: one number, 0 to 32767"));
    // On the keyword itself there is nothing to say.
    QTest::keyClick(text1_, Qt::Key_Home);
    QVERIFY(!hint_->isVisible());
    QTest::keyClick(text1_, Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!hint_->isVisible());
    QCOMPARE(form_->findChild<QAction*>("showParametersAction")->shortcut(),
             QKeySequence("Ctrl+Shift+Space"));
  }

 private:
  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* text1_ = nullptr;
  ParameterHint* hint_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ParameterHintTest)
#include "parameter_hint_test.moc"
