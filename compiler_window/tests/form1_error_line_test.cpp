// A script error: once its message box is closed, Text1 selects the line that the message names,
// in sight and with the focus, so that typing replaces it. And Ctrl+S, which saves as the button
// does.
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/tests/file_bytes.h"

namespace compiler_window {

namespace {

// `count` lines "[die]", with `faulty` at line `faulty_line`.
QString ScriptOfLines(int count, int faulty_line, const QString& faulty) {
  QStringList lines(count, QStringLiteral("[die]"));
  lines[faulty_line - 1] = faulty;
  return lines.join('\n');
}

}  // namespace

class Form1ErrorLineTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    output_ = folder_.filePath("char.chr");
    QFile::remove(output_);
    shown_.clear();
    OpenWindow(output_);
  }

  void cleanup() { form_.reset(); }

  // The compiler counts lines between CR LF, and a pasted U+2028 is one of them (ScriptTextOf);
  // the selection must land on the same line even where the box holds it inside a block.
  void TheFaultyLineIsSelectedWithTheCaretAtItsStart_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<int>("line_start");

    QTest::newRow("first line") << "setrect 1\n[die]"
                                << "Function SetRect requires 5 parameters. Line: 1"
                                << "setrect 1" << 0;
    QTest::newRow("middle line") << "[die]\nsetrect 1, 2, 3\n[normal]"
                                 << "Function SetRect requires 5 parameters. Line: 2"
                                 << "setrect 1, 2, 3" << 6;
    QTest::newRow("last line, no line break after it") << "[die]\n[normal]\ndrawrect x"
                                                       << "Parameter is not a number on line 3"
                                                       << "drawrect x" << 15;
    QTest::newRow("after empty lines") << "\n\n\nbigchain"
                                       << "Function BigChain requires 1 parameter. Line: 4"
                                       << "bigchain" << 3;
    QTest::newRow("an open frame names its own line") << "[die]\nframe 1 {\ndrawrect 1"
                                                      << "{ without } on line 2"
                                                      << "frame 1 {" << 6;
    QTest::newRow("line after a pasted line separator, in the same block")
        << QString::fromUtf16(u"[die]\u2028setrect 1\n[normal]")
        << "Function SetRect requires 5 parameters. Line: 2"
        << "setrect 1" << 6;
    QTest::newRow("block after a block holding a line separator")
        << QString::fromUtf16(u"[die]\u2028[normal]\nmove 1")
        << "Move requires five parameters. Line: 3"
        << "move 1" << 15;
  }

  void TheFaultyLineIsSelectedWithTheCaretAtItsStart() {
    QFETCH(QString, script);
    QFETCH(QString, message);
    QFETCH(QString, selected);
    QFETCH(int, line_start);
    QVERIFY(ShowActive());

    Text1().setPlainText(script);
    const QString text_before = Text1().document()->toRawText();
    ClickSave();

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].text, message);
    const QTextCursor cursor = Text1().textCursor();
    QCOMPARE(cursor.selectedText(), selected);
    QCOMPARE(cursor.position(), line_start);
    QCOMPARE(cursor.anchor(), line_start + selected.size());
    QCOMPARE(Text1().document()->toRawText(), text_before);
  }

  // The click gave the button the focus; the user's next keys must go to the line.
  void TheSelectionComesAfterTheBoxAndTakesTheFocus() {
    QWidget* focus_while_shown = nullptr;
    bool selection_while_shown = true;
    OpenWindow(output_, [&] {
      focus_while_shown = QApplication::focusWidget();
      selection_while_shown = Text1().textCursor().hasSelection();
    });
    QVERIFY(ShowActive());
    Text1().setPlainText("[die]\nsetrect 1");

    ClickSave();

    QCOMPARE(focus_while_shown, Save());
    QVERIFY(!selection_while_shown);
    QCOMPARE(QApplication::focusWidget(), &Text1());
    QTest::keyClicks(QApplication::focusWidget(), "setrect 1, 2, 3, 4, 5");
    QCOMPARE(Text1().toPlainText(), QString("[die]\nsetrect 1, 2, 3, 4, 5"));
  }

  // Where the box stood before Save: the line must end up inside the visible part.
  void TheFaultyLineIsBroughtIntoSight_data() {
    QTest::addColumn<int>("faulty_line");
    QTest::addColumn<bool>("scrolled_to_the_end_first");
    QTest::addColumn<bool>("centred");  // with lines in sight above and below it

    QTest::newRow("far below") << 250 << false << true;
    QTest::newRow("far above, the box scrolled to the end") << 2 << true << false;
  }

  void TheFaultyLineIsBroughtIntoSight() {
    QFETCH(int, faulty_line);
    QFETCH(bool, scrolled_to_the_end_first);
    QFETCH(bool, centred);
    QVERIFY(ShowActive());
    // A long first line lets the box scroll sideways too.
    QString script = ScriptOfLines(300, faulty_line, "drawrect x");
    script.replace(0, 5, "[die]" + QString(400, ' '));
    Text1().setPlainText(script);
    if (scrolled_to_the_end_first) {
      Text1().moveCursor(QTextCursor::End);
      Text1().horizontalScrollBar()->setValue(Text1().horizontalScrollBar()->maximum());
    }
    QCoreApplication::processEvents();
    const int vertical_before = Text1().verticalScrollBar()->value();

    ClickSave();

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(Text1().textCursor().selectedText(), QString("drawrect x"));
    const QRect in_sight = Text1().viewport()->rect();
    const QRect line = Text1().cursorRect();
    QVERIFY(in_sight.contains(line));
    if (centred) {
      QVERIFY(line.top() > in_sight.height() / 4 && line.bottom() < in_sight.height() * 3 / 4);
    }
    QCOMPARE(Text1().horizontalScrollBar()->value(), 0);
    QVERIFY(Text1().verticalScrollBar()->value() != vertical_before);
  }

  // A line that the user can already see does not jump away from where they look.
  void AFaultyLineInSightStaysWhereItIs() {
    QVERIFY(ShowActive());
    Text1().setPlainText(ScriptOfLines(300, 1, "[die]"));
    Text1().moveCursor(QTextCursor::End);
    QCoreApplication::processEvents();
    const int vertical_before = Text1().verticalScrollBar()->value();
    QVERIFY(vertical_before > 0);
    // The second line in sight: centring it would scroll the box up.
    QTextCursor second_in_sight = Text1().cursorForPosition(QPoint(1, 1));
    second_in_sight.movePosition(QTextCursor::NextBlock);
    second_in_sight.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    second_in_sight.insertText("drawrect x");

    ClickSave();

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(Text1().textCursor().selectedText(), QString("drawrect x"));
    QCOMPARE(Text1().verticalScrollBar()->value(), vertical_before);
  }

  // Only a script error names a line; a file that cannot be written leaves the box alone.
  void WriteFailureSelectsNothing() {
    OpenWindow(folder_.filePath("missing/char.chr"));
    QVERIFY(ShowActive());
    Text1().setPlainText("[die]\n[normal]");
    QTextCursor caret(Text1().document());
    caret.setPosition(3);
    Text1().setTextCursor(caret);

    ClickSave();

    QCOMPARE(shown_.size(), 1);
    QVERIFY(shown_[0].text.startsWith("Cannot write file "));
    QVERIFY(!Text1().textCursor().hasSelection());
    QCOMPARE(Text1().textCursor().position(), 3);
  }

  // From the box or from the button, Ctrl+S is Save, and types nothing.
  void CtrlSSavesLikeTheButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("focus in Text1") << "Text1";
    QTest::newRow("focus on Save") << "cmdSave";
  }

  void CtrlSSavesLikeTheButton() {
    QFETCH(QString, focus);
    QVERIFY(ShowActive());
    Text1().setPlainText("[die]");
    auto* focused = form_->findChild<QWidget*>(focus);
    focused->setFocus();

    QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(shown_.size(), 0);
    QCOMPARE(ReadWholeFile(output_), QByteArray("\x01\x06"));
    QCOMPARE(Text1().toPlainText(), QString("[die]"));
  }

  void CtrlSShowsTheErrorAndSelectsItsLine() {
    QVERIFY(ShowActive());
    Text1().setPlainText("[die]\n[normal]\nsetrect 1, 2, 3");

    QTest::keyClick(&Text1(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].text, QString("Function SetRect requires 5 parameters. Line: 3"));
    QCOMPARE(Text1().textCursor().selectedText(), QString("setrect 1, 2, 3"));
    QVERIFY(!QFile::exists(output_));
  }

 private:
  void OpenWindow(const QString& output, std::function<void()> while_shown = {}) {
    form_ = std::make_unique<Form1>(
        DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_, std::move(while_shown))),
        std::filesystem::path(output.toStdU16String()));
  }

  // Focus is only real once the window is active.
  [[nodiscard]] bool ShowActive() {
    form_->show();
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
  }

  QPlainTextEdit& Text1() { return *form_->findChild<QPlainTextEdit*>("Text1"); }
  QPushButton* Save() { return form_->findChild<QPushButton*>("cmdSave"); }
  void ClickSave() { QTest::mouseClick(Save(), Qt::LeftButton); }

  QTemporaryDir folder_;
  QString output_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::Form1ErrorLineTest)
#include "form1_error_line_test.moc"
