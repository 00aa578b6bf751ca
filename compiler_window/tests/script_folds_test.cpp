// Folding in Text1: which lines carry markers, what Ctrl+Shift+[ and Ctrl+Shift+] and a click
// on a marker fold, that hidden lines keep their numbers, and that the caret never stays in a
// hidden line, whether F8, Go to line or a search takes it there.
#include "compiler_window/script_folds.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/problem_marks.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/script_structure.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/text_box_editing.h"

namespace compiler_window {

namespace {

// Lines 1 to 12: two sections, the first with a frame, the frame of the second running past
// its closing line's section into the third.
const char kScript[] =
    "[header]\n"                 // 1
    "setrect 0, 0, 64, 96, 1\n"  // 2
    "frame 3 {\n"                // 3
    "move 2, 0, 0, 0, 4\n"       // 4
    "drawrect 1\n"               // 5
    "}\n"                        // 6
    "\n"                         // 7
    "[normal]\n"                 // 8
    "drawrect 2\n"               // 9
    "frame 1 {\n"                // 10
    "[die]\n"                    // 11
    "}";                         // 12

}  // namespace

class ScriptFoldsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<ScriptEditor*>("Text1");
    QVERIFY(text1_ != nullptr);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    SetScript(kScript);
  }
  void cleanup() { form_.reset(); }

  // A marker on each line that starts a section or a frame; a section of only its label, and
  // the empty line that ends one, carry none.
  void MarkersStandWhereRangesStart() {
    QStringList markers;
    for (QTextBlock block = text1_->document()->begin(); block.isValid(); block = block.next()) {
      if (const auto fold = text1_->Folds().FoldStartingAt(block)) {
        markers.append(QStringLiteral("%1-%2").arg(Line(fold->first)).arg(Line(fold->last)));
      }
    }
    QCOMPARE(markers, (QStringList{"1-6", "3-6", "8-10", "10-12", "11-12"}));
  }

  // The lines after the first hide and keep their numbers; the next section stays in sight.
  void FoldsAndUnfoldsTheCaretsSection() {
    PutCaretOnLine(1);
    QTest::keyClick(text1_, Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(HiddenLines(), (QList<int>{2, 3, 4, 5, 6}));
    QVERIFY(text1_->Folds().FoldStartingAt(Block(1))->folded);
    QCOMPARE(CaretLine(), 1);
    // The line below the folded one is the next shown, as its number says.
    QTest::keyClick(text1_, Qt::Key_Down);
    QCOMPARE(CaretLine(), 7);
    QTest::keyClick(text1_, Qt::Key_Up);
    QCOMPARE(CaretLine(), 1);
    QTest::keyClick(text1_, Qt::Key_BracketRight, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(HiddenLines(), QList<int>{});
    QVERIFY(!text1_->Folds().FoldStartingAt(Block(1))->folded);
  }

  // Inside a frame, the frame folds first, then the section around it, with the caret on the
  // first line of what folded; the section unfolded, the frame stays folded.
  void FoldsTheInnermostRangeAroundTheCaret() {
    PutCaretOnLine(5);
    auto* fold = form_->findChild<QAction*>("foldAction");
    auto* unfold = form_->findChild<QAction*>("unfoldAction");
    fold->trigger();
    QCOMPARE(HiddenLines(), (QList<int>{4, 5, 6}));
    QCOMPARE(CaretLine(), 3);
    fold->trigger();
    QCOMPARE(HiddenLines(), (QList<int>{2, 3, 4, 5, 6}));
    QCOMPARE(CaretLine(), 1);
    unfold->trigger();
    QCOMPARE(HiddenLines(), (QList<int>{4, 5, 6}));
    // Nothing starts on line 2 to unfold; line 7 folds nothing at all.
    PutCaretOnLine(2);
    unfold->trigger();
    QCOMPARE(HiddenLines(), (QList<int>{4, 5, 6}));
  }

  // Ranges that overlap without nesting hide together and open apart.
  void OverlappingRangesHideTheirUnion() {
    PutCaretOnLine(8);
    text1_->Folds().FoldAtCaret();
    // Line 10 is hidden: the caret there opens the section again.
    PutCaretOnLine(10);
    QCOMPARE(CaretLine(), 10);
    QCOMPARE(HiddenLines(), QList<int>{});
    text1_->Folds().FoldAtCaret();
    PutCaretOnLine(8);
    text1_->Folds().FoldAtCaret();
    QCOMPARE(HiddenLines(), (QList<int>{9, 10, 11, 12}));
    text1_->Folds().UnfoldAtCaret();
    QCOMPARE(HiddenLines(), (QList<int>{11, 12}));
  }

  // A click on the marker folds and unfolds; a click beside a line without one does nothing.
  void MarkerClickToggles() {
    auto* margin = text1_->findChild<QWidget*>("foldMargin");
    QVERIFY(margin != nullptr);
    QVERIFY(margin->width() > 0);
    const auto click_line = [&](int line) {
      const int y = text1_->TopOfBlock(Block(line)) + text1_->fontMetrics().height() / 2;
      QTest::mouseClick(margin, Qt::LeftButton, {}, QPoint(margin->width() / 2, y));
    };
    click_line(3);
    QCOMPARE(HiddenLines(), (QList<int>{4, 5, 6}));
    click_line(2);
    QCOMPARE(HiddenLines(), (QList<int>{4, 5, 6}));
    click_line(3);
    QCOMPARE(HiddenLines(), QList<int>{});
  }

  // F8 to a marked error inside a folded range opens it, as every way there does.
  void GoingIntoAFoldedRangeUnfoldsIt() {
    SetScript(QString(kScript).replace("drawrect 1", "drawrect x"));
    PutCaretOnLine(1);
    text1_->Folds().FoldAtCaret();
    QCOMPARE(HiddenLines(), (QList<int>{2, 3, 4, 5, 6}));
    QTRY_VERIFY_WITH_TIMEOUT(Marked(), 10'000);
    QTest::keyClick(text1_, Qt::Key_F8);
    QCOMPARE(CaretLine(), 5);
    QCOMPARE(HiddenLines(), QList<int>{});
    QVERIFY(text1_->viewport()->rect().contains(text1_->cursorRect()));

    // A line selected as Save selects a faulty one, and a match found.
    PutCaretOnLine(3);
    text1_->Folds().FoldAtCaret();
    SelectScriptLine(*text1_, 4);
    QCOMPARE(CaretLine(), 4);
    QCOMPARE(HiddenLines(), QList<int>{});
    PutCaretOnLine(1);
    text1_->Folds().FoldAtCaret();
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(form_->findChild<QLineEdit*>("findText"), "move");
    QCOMPARE(CaretLine(), 4);
    QCOMPARE(HiddenLines(), QList<int>{});
  }

  // A fold stays folded while the text before it changes, and goes with its first line.
  void FoldsFollowTheText() {
    PutCaretOnLine(8);
    text1_->Folds().FoldAtCaret();
    QCOMPARE(HiddenLines(), (QList<int>{9, 10}));
    PutCaretOnLine(2);
    QTest::keyClick(text1_, Qt::Key_End);
    QTest::keyClick(text1_, Qt::Key_Return);
    QTest::keyClicks(text1_, "bigchain 7");
    QCOMPARE(HiddenLines(), (QList<int>{10, 11}));
    WaitForStructure();
    QCOMPARE(HiddenLines(), (QList<int>{10, 11}));
    QVERIFY(text1_->Folds().FoldStartingAt(Block(9))->folded);

    // The whole text replaced, as an opened file does: nothing stays hidden.
    ReplaceScript(*text1_, kScript);
    WaitForStructure();
    QCOMPARE(HiddenLines(), QList<int>{});
    QVERIFY(!text1_->Folds().FoldStartingAt(Block(8))->folded);
  }

  // The first line made into no label: its range goes, and its lines show again.
  void ARangeThatEndsUnfolds() {
    PutCaretOnLine(8);
    text1_->Folds().FoldAtCaret();
    QTest::keyClick(text1_, Qt::Key_Home);
    QTest::keyClick(text1_, Qt::Key_Delete);
    WaitForStructure();
    QCOMPARE(HiddenLines(), QList<int>{});
    QVERIFY(!text1_->Folds().FoldStartingAt(Block(8)).has_value());
  }

  void MenuItemsShowTheirKeys() {
    QCOMPARE(form_->findChild<QAction*>("foldAction")->shortcut(), QKeySequence("Ctrl+Shift+["));
    QCOMPARE(form_->findChild<QAction*>("unfoldAction")->shortcut(), QKeySequence("Ctrl+Shift+]"));
  }

 private:
  void SetScript(const QString& script) {
    text1_->setPlainText(script);
    WaitForStructure();
  }
  void WaitForStructure() {
    ScriptStructureWatch& watch = ScriptStructureWatch::Of(*text1_->document());
    QTRY_VERIFY_WITH_TIMEOUT(watch.IsCurrent(), 10'000);
  }
  QTextBlock Block(int line) const { return text1_->document()->findBlockByNumber(line - 1); }
  static int Line(const QTextBlock& block) { return block.blockNumber() + 1; }
  int CaretLine() const { return text1_->textCursor().blockNumber() + 1; }
  void PutCaretOnLine(int line) { text1_->setTextCursor(QTextCursor(Block(line))); }
  QList<int> HiddenLines() const {
    QList<int> hidden;
    for (QTextBlock block = text1_->document()->begin(); block.isValid(); block = block.next()) {
      if (!block.isVisible()) {
        hidden.append(Line(block));
      }
    }
    return hidden;
  }
  bool Marked() const { return text1_->Marks().FirstError().has_value(); }

  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* text1_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ScriptFoldsTest)
#include "script_folds_test.moc"
