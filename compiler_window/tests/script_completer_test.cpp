// Completion in Text1: where the caret may complete what, the words from the compiler's tables,
// the list while typing and for Ctrl+Space, the word put in, and no list over numbers.
#include "compiler_window/script_completer.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "compiler_window/completion_context.h"
#include "compiler_window/form1.h"
#include "compiler_window/parameter_hint.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "script_compiler/script_vocabulary.h"

namespace compiler_window {

class ScriptCompleterTest : public QObject {
  Q_OBJECT

 private slots:
  // Testing plan: the caret at a line's start, inside and at the end of its first token, and
  // after the blank that ends it (the parameters: nothing); a label line's name before, inside
  // and after its "]"; a line that begins with a blank, which has no keyword to complete.
  void CompletesWhereTheCaretStands_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const int none = static_cast<int>(CompletionKind::kNone);
    const int keyword = static_cast<int>(CompletionKind::kKeyword);
    const int label = static_cast<int>(CompletionKind::kLabel);
    QTest::newRow("empty line") << "" << 0 << keyword << "" << 0 << 0;
    QTest::newRow("keyword begun") << "se" << 2 << keyword << "se" << 0 << 2;
    QTest::newRow("inside a keyword") << "setrect 1, 2" << 3 << keyword << "set" << 0 << 7;
    QTest::newRow("at a keyword's end") << "setrect 1" << 7 << keyword << "setrect" << 0 << 7;
    QTest::newRow("among the numbers") << "setrect 1" << 8 << none << "" << 0 << 0;
    QTest::newRow("after a number") << "setrect 12" << 10 << none << "" << 0 << 0;
    QTest::newRow("after a leading blank") << " set" << 4 << none << "" << 0 << 0;
    QTest::newRow("label begun") << "[" << 1 << label << "" << 0 << 1;
    QTest::newRow("label name begun") << "[no" << 3 << label << "no" << 0 << 3;
    QTest::newRow("label name with its bracket") << "[nor]" << 2 << label << "n" << 0 << 5;
    QTest::newRow("before the bracket") << "[normal]" << 0 << none << "" << 0 << 0;
    QTest::newRow("after the bracket") << "[normal]" << 8 << none << "" << 0 << 0;
  }
  void CompletesWhereTheCaretStands() {
    QFETCH(QString, line);
    QFETCH(int, caret);
    QFETCH(int, kind);
    QFETCH(QString, prefix);
    QFETCH(int, start);
    QFETCH(int, end);

    const CompletionContext context = CompletionAt(line, caret);
    QCOMPARE(static_cast<int>(context.kind), kind);
    if (context.kind != CompletionKind::kNone) {
      QCOMPARE(context.prefix, prefix);
      QCOMPARE(context.start, start);
      QCOMPARE(context.end, end);
    }
  }

  // The words are the compiler's own, matched in any letter case.
  void OffersTheCompilersWords() {
    QCOMPARE(Keywords(),
             (QStringList{"setrect", "bigchain", "frame", "move", "rotate", "drawrect"}));
    QCOMPARE(LabelNames(), (QStringList{"header", "normal", "combo", "chain", "bigchain", "die"}));
    QCOMPARE(CompletionsOf(CompletionAt(u"B", 1)), QStringList{"bigchain"});
    QCOMPARE(CompletionsOf(CompletionAt(u"[C", 2)), (QStringList{"combo", "chain"}));
    QCOMPARE(CompletionsOf(CompletionAt(u"x", 1)), QStringList{});
    QCOMPARE(CompletionsOf(CompletionAt(u"move 1", 6)), QStringList{});
  }

  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<ScriptEditor*>("Text1");
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    popup_ = form_->findChild<ScriptCompleter*>()->findChild<QCompleter*>()->popup();
    hint_ = form_->findChild<ParameterHint*>();
    QVERIFY(popup_ != nullptr && hint_ != nullptr);
  }
  void cleanup() { form_.reset(); }

  // Letters at a line's start bring the list, narrowed as they go; the keyword typed in full
  // closes it, so that Enter after it is a new line.
  void TypingAKeywordOffersAndNarrows() {
    QTest::keyClicks(text1_, "r");
    QVERIFY(popup_->isVisible());
    QCOMPARE(Shown(), QStringList{"rotate"});
    QTest::keyClick(text1_, Qt::Key_Backspace);
    QVERIFY(!popup_->isVisible());
    QTest::keyClicks(text1_, "m");
    QCOMPARE(Shown(), QStringList{"move"});
    QTest::keyClicks(popup_, "ove");
    QVERIFY(!popup_->isVisible());
    QTest::keyClick(text1_, Qt::Key_Return);
    QCOMPARE(text1_->toPlainText(), QString("move\n"));
  }

  // Enter takes the word with a blank after it, and the parameter hint follows.
  void EnterTakesTheWord() {
    QTest::keyClicks(text1_, "Se");
    QCOMPARE(Shown(), QStringList{"setrect"});
    QTest::keyClick(popup_, Qt::Key_Return);
    QVERIFY(!popup_->isVisible());
    QCOMPARE(text1_->toPlainText(), QString("setrect "));
    QCOMPARE(text1_->textCursor().position(), 8);
    QVERIFY(hint_->isVisible());
    QCOMPARE(hint_->text(), QString("setrect: five numbers, 0 to 32767; commas are ignored"));
    // The word and its blank are one step to undo.
    text1_->undo();
    QCOMPARE(text1_->toPlainText(), QString("Se"));
  }

  // "[" offers the six labels; the one chosen comes with its brackets.
  void LabelsAfterABracket() {
    QTest::keyClicks(text1_, "[");
    QCOMPARE(Shown(), (QStringList{"bigchain", "chain", "combo", "die", "header", "normal"}));
    QTest::keyClicks(popup_, "c");
    QCOMPARE(Shown(), (QStringList{"chain", "combo"}));
    QTest::keyClick(popup_, Qt::Key_Down);
    QTest::keyClick(popup_, Qt::Key_Tab);
    QCOMPARE(text1_->toPlainText(), QString("[combo]"));
    QCOMPARE(text1_->textCursor().position(), 7);
    // A name typed in full, bracket and all, never brings the list.
    QTest::keyClick(text1_, Qt::Key_Return);
    QTest::keyClicks(text1_, "[normal]");
    QVERIFY(!popup_->isVisible());
    QTest::keyClick(text1_, Qt::Key_Return);
    QCOMPARE(text1_->toPlainText(), QString("[combo]\n[normal]\n"));
  }

  // "frame" comes with its block: "{", the closing line, and the caret where the number goes.
  void FrameCompletesToItsBlock() {
    QTest::keyClicks(text1_, "fr");
    QTest::keyClick(popup_, Qt::Key_Enter);
    QCOMPARE(text1_->toPlainText(), QString("frame  {\n}"));
    QCOMPARE(text1_->textCursor().position(), 6);
    QTest::keyClicks(text1_, "3");
    QCOMPARE(text1_->toPlainText(), QString("frame 3 {\n}"));
    QCOMPARE(hint_->text(),
             QString("frame: one number, 0 to 32767, then {; the frame runs to the next line "
                     "that holds only }"));
    // On a line that already holds more, only the keyword is replaced.
    text1_->setPlainText("fram 3 {");
    text1_->setTextCursor(QTextCursor(text1_->document()));
    QTest::keyClick(text1_, Qt::Key_End);
    text1_->moveCursor(QTextCursor::StartOfLine);
    text1_->moveCursor(QTextCursor::NextCharacter);
    QTest::keyClick(text1_, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(text1_->toPlainText(), QString("frame 3 {"));
  }

  // Numbers never bring a list, nor a line that begins with one or with a blank.
  void NoListOverNumbers() {
    int shown = 0;
    connect(popup_->model(), &QAbstractItemModel::modelReset, this, [&] { shown += 1; });
    const QString lines[] = {"drawrect 10", "move 1, 2, 3, 4, 5", "3", " wait 5"};
    for (const QString& line : lines) {
      text1_->clear();
      popup_->hide();
      shown = 0;
      for (const QChar character : line) {
        QTest::keyClicks(text1_, QString(character));
        // After the keyword, nothing: the list stays closed through every number.
        if (text1_->toPlainText().contains(' ')) {
          QVERIFY2(!popup_->isVisible(), qPrintable(text1_->toPlainText()));
        }
      }
      QVERIFY(!popup_->isVisible());
    }
  }

  // Ctrl+Space lists all that fits, even before a letter, puts in at once the one word that
  // fits, and among the parameters says what they are.
  void CtrlSpaceAsks() {
    QTest::keyClick(text1_, Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(Shown(), (QStringList{"bigchain", "drawrect", "frame", "move", "rotate", "setrect"}));
    QTest::keyClick(popup_, Qt::Key_Escape);
    QVERIFY(!popup_->isVisible());
    QCOMPARE(text1_->toPlainText(), QString());
    QTest::keyClicks(text1_, "d");
    QTest::keyClick(popup_, Qt::Key_Escape);
    QTest::keyClick(text1_, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(!popup_->isVisible());
    QCOMPARE(text1_->toPlainText(), QString("drawrect "));
    QVERIFY(hint_->isVisible());
    QCOMPARE(hint_->text(), QString("drawrect: one number, 0 to 32767"));
    QTest::keyClick(text1_, Qt::Key_Escape);
    QVERIFY(!hint_->isVisible());
    QTest::keyClick(text1_, Qt::Key_Space, Qt::ControlModifier);
    QVERIFY(hint_->isVisible());
    QVERIFY(!popup_->isVisible());
    QCOMPARE(form_->findChild<QAction*>("completeAction")->shortcut(), QKeySequence("Ctrl+Space"));
  }

 private:
  QStringList Shown() const {
    if (!popup_->isVisible()) {
      return {};
    }
    QStringList words;
    for (int row = 0; row < popup_->model()->rowCount(); ++row) {
      words.append(popup_->model()->index(row, 0).data().toString());
    }
    return words;
  }

  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* text1_ = nullptr;
  QAbstractItemView* popup_ = nullptr;
  ParameterHint* hint_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ScriptCompleterTest)
#include "script_completer_test.moc"
