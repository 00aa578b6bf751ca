// Ctrl+Shift+O: the labels and frames with their lines, the filter, and Enter that goes there,
// the line in the middle of the box, a folded one opened.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/script_folds.h"
#include "compiler_window/script_structure.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/testing/unnamed_controls.h"

namespace compiler_window {

namespace {

// Labels and frames among 200 lines, so that a line can be out of sight and come to the middle.
QString LongScript() {
  QString script = QStringLiteral("[header]\nsetrect 0, 0, 64, 96, 1\n");
  for (int line = 3; line < 100; ++line) {
    script += QStringLiteral("wait %1\n").arg(line);
  }
  script += QStringLiteral("[Normal]\nframe 3 {\nmove 2, 0, 0, 0, 4\n}\n");  // lines 100 to 103
  for (int line = 104; line < 180; ++line) {
    script += QStringLiteral("wait %1\n").arg(line);
  }
  script += QStringLiteral("[die]\nFRAME 1\n");  // lines 180 and 181
  for (int line = 182; line <= 200; ++line) {
    script += QStringLiteral("wait %1\n").arg(line);
  }
  return script;
}

}  // namespace

class OutlineDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<ScriptEditor*>("Text1");
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    text1_->setPlainText(LongScript());
  }
  void cleanup() { form_.reset(); }

  // Frames under their labels, each with its line as the compiler counts them, and a frame the
  // compiler refuses among them, so that it can be found.
  void ListsLabelsAndFramesWithTheirLines() {
    QDialog* dialog = OpenOutline();
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("Outline"));
    QTRY_COMPARE(Rows(*dialog), (QStringList{"1 [header]", "100 [Normal]", "101     frame 3 {",
                                             "180 [die]", "181     FRAME 1"}));
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QLineEdit*>("outlineFilter"));
    QCOMPARE(window_common::testing::UnnamedControls(*dialog), QStringList{});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(form_->findChild<QDialog*>("outlineDialog") == nullptr);
    QTRY_COMPARE(QApplication::focusWidget(), text1_);
  }

  // The filter keeps what holds the text in any letter case, or whose number starts with it;
  // Down chooses the next of those left, Enter goes there.
  void FilterAndEnterGoToTheLine() {
    QDialog* dialog = OpenOutline();
    QVERIFY(dialog != nullptr);
    QTRY_COMPARE(Rows(*dialog).size(), 5);
    QLineEdit* filter = dialog->findChild<QLineEdit*>("outlineFilter");
    QTest::keyClicks(filter, "FRAME");
    QCOMPARE(Rows(*dialog), (QStringList{"101     frame 3 {", "181     FRAME 1"}));
    QTest::keyClick(filter, Qt::Key_Down);
    QTest::keyClick(filter, Qt::Key_Return);
    QTRY_VERIFY(form_->findChild<QDialog*>("outlineDialog") == nullptr);
    QCOMPARE(text1_->textCursor().blockNumber() + 1, 181);
    QCOMPARE(text1_->textCursor().positionInBlock(), 0);
    QVERIFY(InTheMiddle());
    QTRY_COMPARE(QApplication::focusWidget(), text1_);

    dialog = OpenOutline();
    QVERIFY(dialog != nullptr);
    filter = dialog->findChild<QLineEdit*>("outlineFilter");
    QTRY_COMPARE(Rows(*dialog).size(), 5);
    QTest::keyClicks(filter, "10");
    QCOMPARE(Rows(*dialog), (QStringList{"100 [Normal]", "101     frame 3 {"}));
    QTest::keyClicks(filter, "x");
    QCOMPARE(Rows(*dialog), QStringList{});
    QCOMPARE(dialog->findChild<QLabel*>("outlineState")->text(),
             QString("No label or frame holds \"10x\"."));
    // Enter with nothing left to choose keeps the dialog open.
    QTest::keyClick(filter, Qt::Key_Return);
    QVERIFY(dialog->isVisible());
  }

  // A line inside a folded section opens it.
  void GoingToAFoldedLineUnfoldsIt() {
    ScriptStructureWatch& watch = ScriptStructureWatch::Of(*text1_->document());
    QTRY_VERIFY(watch.IsCurrent());
    text1_->setTextCursor(QTextCursor(text1_->document()->findBlockByNumber(99)));
    QVERIFY(text1_->Folds().FoldAtCaret());
    QVERIFY(!text1_->document()->findBlockByNumber(100).isVisible());
    QDialog* dialog = OpenOutline();
    QVERIFY(dialog != nullptr);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("outlineFilter"), "frame 3");
    QTest::keyClick(dialog->findChild<QLineEdit*>("outlineFilter"), Qt::Key_Enter);
    QCOMPARE(text1_->textCursor().blockNumber() + 1, 101);
    QVERIFY(text1_->document()->findBlockByNumber(100).isVisible());
    QVERIFY(InTheMiddle());
  }

  // Opened before the look at a changed script, it says so and fills once the look is done.
  void WaitsForTheScriptAsItStands() {
    text1_->setPlainText("[combo]\nframe 9 {\n}");
    QDialog* dialog = OpenOutline();
    QVERIFY(dialog != nullptr);
    QTRY_COMPARE(Rows(*dialog), (QStringList{"1 [combo]", "2     frame 9 {"}));
    QCOMPARE(dialog->findChild<QLabel*>("outlineState")->text(), QString());
    dialog->reject();
    text1_->setPlainText("drawrect 1");
    dialog = OpenOutline();
    QVERIFY(dialog != nullptr);
    QTRY_COMPARE(dialog->findChild<QLabel*>("outlineState")->text(),
                 QString("The script has no labels and no frames."));
  }

  void MenuItemShowsItsKey() {
    QCOMPARE(form_->findChild<QAction*>("outlineAction")->shortcut(), QKeySequence("Ctrl+Shift+O"));
  }

 private:
  // Once the dialog opened before has gone, as it does a turn of the loop after it closes.
  QDialog* OpenOutline() {
    if (!QTest::qWaitFor([&] { return form_->findChild<QDialog*>("outlineDialog") == nullptr; })) {
      return nullptr;
    }
    QTest::keyClick(text1_, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    auto* dialog = form_->findChild<QDialog*>("outlineDialog");
    if (dialog != nullptr && !QTest::qWaitForWindowExposed(dialog)) {
      return nullptr;
    }
    return dialog;
  }

  // Each row shown: its line, a blank, its text.
  static QStringList Rows(const QDialog& dialog) {
    QStringList rows;
    const auto* entries = dialog.findChild<QTreeWidget*>("outlineEntries");
    for (int row = 0; row < entries->topLevelItemCount(); ++row) {
      const QTreeWidgetItem* item = entries->topLevelItem(row);
      if (!item->isHidden()) {
        rows.append(item->text(0) + QLatin1Char(' ') + item->text(1));
      }
    }
    return rows;
  }

  // The caret's line lies within the middle third of the box.
  bool InTheMiddle() const {
    const int middle = text1_->cursorRect().center().y();
    const int height = text1_->viewport()->height();
    return middle > height / 3 && middle < 2 * height / 3;
  }

  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* text1_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::OutlineDialogTest)
#include "outline_dialog_test.moc"
