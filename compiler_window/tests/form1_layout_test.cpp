// Form1's geometry, captions, controls, tab order and focus, as the window's description gives
// them.
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/problem_text.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/testing/unnamed_controls.h"

namespace compiler_window {

class Form1LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<QPlainTextEdit*>("Text1");
    save_ = form_->findChild<QPushButton*>("cmdSave");
    QVERIFY(text1_ != nullptr);
    QVERIFY(save_ != nullptr);
  }

  void cleanup() { form_.reset(); }

  // The menu bar above the client area and the status line below it lie outside it: the window
  // is as much taller.
  void WindowHasItsCaptionSizeAndBoxes() {
    QCOMPARE(form_->windowTitle(), QString("Form1"));
    const auto* client_area = form_->findChild<QWidget*>("clientArea");
    const auto* menu_bar = form_->findChild<QMenuBar*>("menuBar");
    const auto* status_line = form_->findChild<QStatusBar*>("statusLine");
    QVERIFY(client_area != nullptr && menu_bar != nullptr && status_line != nullptr);
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QVERIFY(menu_bar->height() > 0);
    QVERIFY(status_line->height() > 0);
    QCOMPARE(client_area->geometry(), QRect(0, menu_bar->height(), 628, 474));
    QCOMPARE(status_line->geometry().top(), menu_bar->height() + 474);
    QCOMPARE(form_->size(), QSize(628, menu_bar->height() + 474 + status_line->height()));
    QCOMPARE(text1_->parentWidget(), client_area);
    QCOMPARE(save_->parentWidget(), client_area);
    QVERIFY(form_->isWindow());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QCOMPARE(form_->minimumSize(), QSize(0, 0));
    QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  }

  // The live check's count of problems in the status line must not change the line's height,
  // or the client area would grow or shrink under the user.
  void TheLiveCheckKeepsTheWindowsSize() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const auto* client_area = form_->findChild<QWidget*>("clientArea");
    const auto* status_line = form_->findChild<QStatusBar*>("statusLine");
    const auto* problems_button = form_->findChild<QWidget*>("problemsButton");
    QVERIFY(client_area != nullptr && status_line != nullptr && problems_button != nullptr);
    const QSize window_size = form_->size();
    const int status_line_height = status_line->height();
    struct Case {
      const char* script;
      int errors;
      int warnings;
    };
    for (const Case& check : {Case{"setrec 1, 2, 3, 4, 5", 0, 1}, Case{"move 1", 1, 0},
                              Case{" wait 5 5\nsetrec", 0, 2}, Case{"", 0, 0}}) {
      text1_->setPlainText(QString::fromUtf8(check.script));
      QTRY_COMPARE(problems_button->accessibleName(),
                   ProblemCountText(check.errors, check.warnings));
      QCOMPARE(status_line->height(), status_line_height);
      QCOMPARE(client_area->size(), QSize(628, 474));
      QCOMPARE(form_->size(), window_size);
    }
  }

  void Text1IsAnEmptyScrollingBoxWithoutWrap() {
    // The box ends at x = 4 + 525 = 529, three pixels short of Save at 532.
    QCOMPARE(text1_->geometry(), QRect(4, 4, 525, 465));
    QVERIFY(text1_->toPlainText().isEmpty());
    QCOMPARE(text1_->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text1_->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(text1_->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(!text1_->isReadOnly());
  }

  void SaveIsAPlainButton() {
    QCOMPARE(save_->text(), QString("Save"));
    QCOMPARE(save_->geometry(), QRect(532, 6, 95, 35));
    QVERIFY(!save_->isDefault());
    QVERIFY(!save_->autoDefault());
  }

  void ResizingMovesNothing() {
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // At 300 by 200 Save lies wholly outside the window, and still must not move.
    for (const QSize size : {QSize(300, 200), QSize(1000, 800), QSize(628, 474)}) {
      form_->resize(size);
      // Lets pending resize and layout events run, so that a layout that moved the controls would
      // show here.
      QCoreApplication::processEvents();
      QCOMPARE(text1_->geometry(), QRect(4, 4, 525, 465));
      QCOMPARE(save_->geometry(), QRect(532, 6, 95, 35));
    }
  }

  // Object names such as cmdSave are no words for a person: screen readers read these instead.
  void EveryControlHasAnAccessibleNameAndDescription() {
    QCOMPARE(window_common::testing::UnnamedControls(*form_), QStringList{});
    QCOMPARE(text1_->accessibleName(), QString("Script"));
    QCOMPARE(save_->accessibleName(), QString("Save"));
  }

  void Text1HasTheFocusWhenTheWindowOpens() {
    QVERIFY(ShowActive());
    QCOMPARE(QApplication::focusWidget(), text1_);
  }

  void TabMovesThroughText1ThenSave() {
    QVERIFY(ShowActive());
    QTest::keyClick(text1_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), save_);
    QTest::keyClick(save_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), text1_);
    // Going back from the first control wraps round to the last.
    QTest::keyClick(text1_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), save_);
    // Tab leaves the box without typing a tab into it.
    QVERIFY(text1_->toPlainText().isEmpty());
  }

  void PastedTabsStayInTheText() {
    QVERIFY(ShowActive());
    // Inserting text bypasses key handling, so this tab goes in, whereas the Tab key below must
    // add no second one.
    text1_->insertPlainText(QStringLiteral("frame\t3 {"));
    QTest::keyClick(text1_, Qt::Key_Tab);
    QCOMPARE(text1_->toPlainText(), QStringLiteral("frame\t3 {"));
  }

 private:
  // Focus is only real once the window is active.
  [[nodiscard]] bool ShowActive() {
    form_->show();
    form_->activateWindow();
    return QTest::qWaitForWindowActive(form_.get());
  }

  QTemporaryDir folder_;
  // Declared before form_, so that it outlives the window whose message box reports into it.
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  QPlainTextEdit* text1_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::Form1LayoutTest)
#include "form1_layout_test.moc"
