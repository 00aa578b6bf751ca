// The find and replace bar: where it opens and what it leaves in place, its keys, its searches and
// replacements in Text1, and what the status line says of each.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/status_line.h"
#include "window_common/testing/unnamed_controls.h"

namespace compiler_window {

class FindBarTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<QPlainTextEdit*>("Text1");
    bar_ = form_->findChild<QWidget*>("findBar");
    QVERIFY(text1_ != nullptr && bar_ != nullptr);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() { form_.reset(); }

  // Outside the client area, between it and the status line: the window grows by the bar's
  // height and nothing in the client area moves; closed, the window is as it was.
  void OpensBelowTheClientAreaAndTheWindowGrows() {
    auto* client_area = form_->findChild<QWidget*>("clientArea");
    auto* status_line = form_->findChild<QWidget*>("statusLine");
    const QSize size_before = form_->size();
    QVERIFY(bar_->isHidden());
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar_->isVisible());
    QTRY_COMPARE(form_->height(), size_before.height() + bar_->height());
    QTRY_COMPARE(bar_->geometry().top(), client_area->geometry().bottom() + 1);
    // No less than its own size: the status line's height may change with what it says, and
    // the client area takes up that change, but never the bar's room.
    QCOMPARE(client_area->width(), 628);
    QVERIFY(client_area->height() >= 474);
    QCOMPARE(text1_->geometry(), QRect(4, 4, 525, 465));
    QCOMPARE(status_line->geometry().top(), bar_->geometry().bottom() + 1);
    QCOMPARE(QApplication::focusWidget(), FindText());
    QCOMPARE(window_common::testing::UnnamedControls(*bar_), QStringList{});

    QTest::keyClick(FindText(), Qt::Key_Escape);
    QVERIFY(bar_->isHidden());
    QTRY_COMPARE(form_->size(), size_before);
    QVERIFY(client_area->height() >= 474);
    QCOMPARE(QApplication::focusWidget(), text1_);
  }

  // Maximised, the window cannot grow: the bar takes its room from the client area.
  void AMaximisedWindowKeepsItsSize() {
    const QSize normal = form_->size();
    form_->showMaximized();
    QTRY_VERIFY(form_->isMaximized());
    QTRY_VERIFY(form_->size() != normal);
    const QSize maximised = form_->size();
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar_->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(form_->size(), maximised);
    // Closed once back at its normal size, the bar takes nothing from a window it never grew.
    form_->showNormal();
    QTRY_COMPARE(form_->size(), normal);
    QTest::keyClick(FindText(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    QCOMPARE(form_->size(), normal);
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(form_->height(), normal.height() + bar_->height());
    QTest::keyClick(FindText(), Qt::Key_Escape);
    QTRY_COMPARE(form_->size(), normal);
  }

  // The replace row shows only for Ctrl+H, and the window grows by it too.
  void ReplaceOpensTheReplaceRow() {
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    auto* replacement = bar_->findChild<QLineEdit*>("replacementText");
    QVERIFY(replacement->isHidden());
    const int find_height = bar_->height();
    const int form_height = form_->height();
    QTest::keyClick(FindText(), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(replacement->isVisible());
    QTRY_VERIFY(bar_->height() > find_height);
    QTRY_COMPARE(form_->height(), form_height + bar_->height() - find_height);
    QCOMPARE(window_common::testing::UnnamedControls(*bar_), QStringList{});
  }

  // Keywords and labels ignore letter case, so the search does until Match case is on; F3 and
  // Shift+F3 go on past the script's ends.
  void FindsNextAndPreviousIgnoringCase() {
    text1_->setPlainText("[Normal]\nsetrect 1, 2, 3, 4, 5\n[normal]\nSETRECT 5, 4, 3, 2, 1");
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(FindText(), "setrect");
    // Typing selects the first match as it goes.
    QCOMPARE(SelectedLine(), 2);
    QCOMPARE(Status(), QString("Found \"setrect\" on line 2."));
    QTest::keyClick(FindText(), Qt::Key_Return);
    QCOMPARE(SelectedLine(), 4);
    QCOMPARE(text1_->textCursor().selectedText(), QString("SETRECT"));
    QTest::keyClick(FindText(), Qt::Key_F3);
    QCOMPARE(SelectedLine(), 2);
    QCOMPARE(Status(), QString("Found \"setrect\" on line 2, going on from the top."));
    QTest::keyClick(FindText(), Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(SelectedLine(), 4);
    QCOMPARE(Status(), QString("Found \"setrect\" on line 4, going on from the bottom."));
    QTest::keyClick(FindText(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(SelectedLine(), 2);

    bar_->findChild<QCheckBox*>("matchCase")->setChecked(true);
    QTest::keyClick(FindText(), Qt::Key_F3);
    QCOMPARE(SelectedLine(), 2);
    QCOMPARE(Status(), QString("Found \"setrect\" on line 2, going on from the top."));
    FindText()->setText("SetRect");
    QTest::keyClick(FindText(), Qt::Key_F3);
    QCOMPARE(Status(), QString("\"SetRect\" is not in the script."));
    // F3 works from the text box too, the bar keeping its text.
    bar_->findChild<QCheckBox*>("matchCase")->setChecked(false);
    text1_->setFocus();
    QTest::keyClick(text1_, Qt::Key_F3);
    QCOMPARE(SelectedLine(), 4);
    QCOMPARE(QApplication::focusWidget(), text1_);
  }

  void FindsWholeWordsOnly() {
    text1_->setPlainText("bigchain 11\ndrawrect 1.5\nmove 1, 2, 3, 4, 5");
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    bar_->findChild<QCheckBox*>("wholeWords")->setChecked(true);
    QTest::keyClicks(FindText(), "1");
    QCOMPARE(SelectedLine(), 2);
    QTest::keyClick(FindText(), Qt::Key_F3);
    QCOMPARE(SelectedLine(), 3);
    QTest::keyClick(FindText(), Qt::Key_F3);
    QCOMPARE(SelectedLine(), 2);
  }

  // Text selected on one line is what Ctrl+F looks for; F3 with nothing to look for opens the bar.
  void SelectedTextIsTheFindText() {
    text1_->setPlainText("[die]\ndrawrect 1\ndrawrect 2");
    QTest::keyClick(text1_, Qt::Key_F3);
    QVERIFY(bar_->isVisible());
    QCOMPARE(QApplication::focusWidget(), FindText());
    QTest::keyClick(FindText(), Qt::Key_Escape);
    QTextCursor cursor(text1_->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
    text1_->setTextCursor(cursor);
    QTest::keyClick(text1_, Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(FindText()->text(), QString("drawrect "));
    QCOMPARE(FindText()->selectedText(), QString("drawrect "));
    QTest::keyClick(FindText(), Qt::Key_Return);
    QCOMPARE(SelectedLine(), 3);
  }

  // Replace takes the selected match and goes to the next; a selection that is no match is only
  // left for the next match.
  void ReplacesOneMatchAtATime() {
    text1_->setPlainText("move 1\nMove 2\nrotate 3");
    QTest::keyClick(text1_, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClicks(FindText(), "move");
    auto* replacement = bar_->findChild<QLineEdit*>("replacementText");
    QTest::keyClicks(replacement, "rotate");
    QTest::keyClick(replacement, Qt::Key_Return);
    QCOMPARE(text1_->toPlainText(), QString("rotate 1\nMove 2\nrotate 3"));
    QCOMPARE(SelectedLine(), 2);
    bar_->findChild<QAbstractButton*>("replaceButton")->click();
    QCOMPARE(text1_->toPlainText(), QString("rotate 1\nrotate 2\nrotate 3"));
    QCOMPARE(Status(), QString("\"move\" is not in the script."));
    text1_->undo();
    QCOMPARE(text1_->toPlainText(), QString("rotate 1\nMove 2\nrotate 3"));
  }

  // Replace all is one step of the undo history, however many lines it changes.
  void ReplacesAllAsOneUndoStep() {
    text1_->setPlainText("[normal]\nmove 1, 2, 3, 4, 5\nmove 5, 4, 3, 2, 1\nmoves 1");
    QTest::keyClick(text1_, Qt::Key_H, Qt::ControlModifier);
    bar_->findChild<QCheckBox*>("wholeWords")->setChecked(true);
    FindText()->setText("MOVE");
    bar_->findChild<QLineEdit*>("replacementText")->setText("rotate");
    bar_->findChild<QAbstractButton*>("replaceAllButton")->click();
    QCOMPARE(text1_->toPlainText(),
             QString("[normal]\nrotate 1, 2, 3, 4, 5\nrotate 5, 4, 3, 2, 1\nmoves 1"));
    QCOMPARE(Status(), QString("Replaced 2 matches of \"MOVE\"."));
    form_->findChild<QAction*>("undoAction")->trigger();
    QCOMPARE(text1_->toPlainText(),
             QString("[normal]\nmove 1, 2, 3, 4, 5\nmove 5, 4, 3, 2, 1\nmoves 1"));
  }

  // The bar's keys are in the menus, with the keys shown.
  void MenuItemsOpenTheBar() {
    auto* find = form_->findChild<QAction*>("findAction");
    auto* replace = form_->findChild<QAction*>("replaceAction");
    QCOMPARE(find->shortcut(), QKeySequence(QKeySequence::Find));
    QCOMPARE(replace->shortcut(), QKeySequence("Ctrl+H"));
    QCOMPARE(form_->findChild<QAction*>("findNextAction")->shortcut(), QKeySequence("F3"));
    QCOMPARE(form_->findChild<QAction*>("findPreviousAction")->shortcut(),
             QKeySequence("Shift+F3"));
    replace->trigger();
    QVERIFY(bar_->findChild<QLineEdit*>("replacementText")->isVisible());
    find->trigger();
    QVERIFY(bar_->findChild<QLineEdit*>("replacementText")->isHidden());
    bar_->findChild<QAbstractButton*>("closeFindBar")->click();
    QVERIFY(bar_->isHidden());
    QCOMPARE(QApplication::focusWidget(), text1_);
  }

 private:
  QLineEdit* FindText() const { return bar_->findChild<QLineEdit*>("findText"); }

  // The line (1-based) of the selection, or 0 with nothing selected.
  int SelectedLine() const {
    const QTextCursor cursor = text1_->textCursor();
    return cursor.hasSelection() ? cursor.block().blockNumber() + 1 : 0;
  }

  QString Status() const {
    return form_->findChild<window_common::StatusLine*>("statusLine")->Text();
  }

  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  QPlainTextEdit* text1_ = nullptr;
  QWidget* bar_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::FindBarTest)
#include "find_bar_test.moc"
