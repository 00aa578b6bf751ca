// The problems list and the quick fixes in the window: the list opened from the Edit menu's
// action and from the status line, beside the window and outside its client area; its rows kept
// up to date; Enter on a row going to its line; Ctrl+. and the context menu's fixes, each one
// undo step.
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/form1_layout.h"
#include "compiler_window/problem_marks.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/testing/unnamed_controls.h"

namespace compiler_window {

namespace {

QString LineText(const QPlainTextEdit& box, int line) {
  return box.document()->findBlockByNumber(line - 1).text();
}

// The caret at the start of line `line` (1-based).
void PutCaretOn(QPlainTextEdit& box, int line) {
  box.setTextCursor(QTextCursor(box.document()->findBlockByNumber(line - 1)));
}

QStringList Rows(const QAbstractItemModel& model) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(); ++row) {
    rows.append(model.index(row, 0).data().toString());
  }
  return rows;
}

// Runs `act` on the next popup menu that opens, while it is open; false when none opened.
bool OnNextPopup(const std::function<void(QMenu&)>& act, const std::function<void()>& open) {
  bool seen = false;
  QTimer::singleShot(0, [&] {
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
      return;
    }
    seen = true;
    act(*menu);
  });
  open();
  return seen;
}

QStringList Texts(const QMenu& menu) {
  QStringList texts;
  for (const QAction* action : menu.actions()) {
    texts.append(action->text());
  }
  return texts;
}

QAction* ItemOf(const QMenu& menu, const QString& text) {
  for (QAction* action : menu.actions()) {
    if (action->text().remove('&') == text) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace

class ProblemsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_.filePath("char.chr").toStdString());
    editor_ = form_->findChild<ScriptEditor*>("Text1");
    panel_ = form_->findChild<QWidget*>("problemsWindow");
    list_ = form_->findChild<QListView*>("problemsList");
    button_ = form_->findChild<QToolButton*>("problemsButton");
    QVERIFY(editor_ != nullptr && panel_ != nullptr && list_ != nullptr && button_ != nullptr);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() { form_.reset(); }

  // A window of its own beside Form1, which keeps its size and its controls' places.
  void ProblemsKeyOpensTheListBesideTheWindow() {
    const QSize form_size = form_->size();
    QVERIFY(!panel_->isVisible());
    QAction* action = form_->findChild<QAction*>("problemsAction");
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));

    QTest::keySequence(editor_, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));

    QTRY_VERIFY(panel_->isVisible());
    QVERIFY(panel_->isWindow());
    QVERIFY(panel_->windowFlags().testFlag(Qt::Tool));
    QCOMPARE(panel_->windowTitle(), QString("Problems"));
    QVERIFY(action->isChecked());
    QVERIFY(!panel_->frameGeometry().intersects(form_->frameGeometry()));
    QCOMPARE(form_->size(), form_size);
    QCOMPARE(editor_->geometry(), form1_layout::kText1Geometry);
    QCOMPARE(form_->findChild<QPushButton*>("cmdSave")->geometry(), form1_layout::kSaveGeometry);
    QCOMPARE(window_common::testing::UnnamedControls(*panel_), QStringList{});
    QTRY_COMPARE(QApplication::focusWidget(), list_);

    // Escape closes it, and the action follows.
    QTest::keyClick(list_, Qt::Key_Escape);
    QTRY_VERIFY(!panel_->isVisible());
    QVERIFY(!action->isChecked());
    action->trigger();
    QTRY_VERIFY(panel_->isVisible());
    action->trigger();
    QTRY_VERIFY(!panel_->isVisible());
  }

  // The status line counts the problems, and its button opens the list.
  void StatusLineCountsAndOpensTheList() {
    QCOMPARE(button_->text(), QString("No problems"));
    editor_->setPlainText("move 1\nsetrec 1\nrotate 1");
    QTRY_COMPARE(button_->text(), QString("2 errors, 1 warning"));
    QCOMPARE(button_->accessibleName(), QString("2 errors, 1 warning"));
    QVERIFY(!button_->accessibleDescription().isEmpty());
    editor_->setPlainText("[die]\nsetrec 1");
    QTRY_COMPARE(button_->text(), QString("1 warning"));

    QTest::mouseClick(button_, Qt::LeftButton);

    QTRY_VERIFY(panel_->isVisible());
    QCOMPARE(Rows(*list_->model()),
             QStringList{"Line 2: This line is ignored: its keyword \"setrec\" is not a command."});
  }

  // Each problem with its line and its words, in the order of the lines; the list follows the
  // live check.
  void ListHoldsEveryProblemAndFollowsTheCheck() {
    form_->findChild<QAction*>("problemsAction")->trigger();
    editor_->setPlainText("[header]\nsetrect 0,0,64,96,0\n [normal]\nframe 1 {\ndrawrect x");
    const QStringList rows{
        "Line 2: Function SetRect requires 5 parameters. Line: 2",
        "Line 3: This line is ignored: the blanks outside its brackets make it no label.",
        "Line 4: { without } on line 4",
        "Line 5: Parameter is not a number on line 5",
    };
    QTRY_COMPARE(Rows(*list_->model()), rows);
    const QModelIndex first = list_->model()->index(0, 0);
    QVERIFY(first.data(Qt::AccessibleTextRole).toString().startsWith("Error on line 2: "));
    QVERIFY(list_->model()
                ->index(1, 0)
                .data(Qt::AccessibleTextRole)
                .toString()
                .startsWith("Warning on line 3: "));
    QVERIFY(!first.data(Qt::DecorationRole).isNull());

    QTextCursor end(editor_->document());
    end.movePosition(QTextCursor::End);
    end.insertText("\n}");
    QTRY_COMPARE(Rows(*list_->model()), (QStringList{rows[0], rows[1], rows[3]}));
  }

  // Enter on a row puts the caret on its line in the box, with the keys there.
  void EnterOnARowGoesToItsLine() {
    QStringList lines;
    for (int line = 1; line <= 80; ++line) {
      lines << (line == 60 ? QStringLiteral("drawrect 1 2") : QStringLiteral("drawrect 1"));
    }
    editor_->setPlainText(lines.join('\n'));
    editor_->moveCursor(QTextCursor::Start);
    form_->findChild<QAction*>("problemsAction")->trigger();
    QTRY_COMPARE(list_->model()->rowCount(), 1);
    QTRY_COMPARE(QApplication::focusWidget(), list_);
    list_->setCurrentIndex(list_->model()->index(0, 0));

    QTest::keyClick(list_, Qt::Key_Return);

    QCOMPARE(editor_->textCursor().blockNumber() + 1, 60);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(editor_));
    QVERIFY(editor_->viewport()->rect().contains(editor_->cursorRect()));
  }

  // Ctrl+. offers the caret line's fixes at the caret; Enter takes the first, and one undo takes
  // it back.
  void CtrlPeriodOffersTheLinesFixes() {
    editor_->setPlainText("[normal]\nsetrec 0, 0, 64, 96, 1\ndrawrect 1");
    QTRY_COMPARE(editor_->Marks().WarningCount(), 1);
    PutCaretOn(*editor_, 2);

    QStringList offered;
    QVERIFY(OnNextPopup(
        [&](QMenu& menu) {
          offered = Texts(menu);
          QTest::keyClick(&menu, Qt::Key_Return);
        },
        [&] { QTest::keySequence(editor_, QKeySequence(Qt::CTRL | Qt::Key_Period)); }));

    QCOMPARE(offered, QStringList{"Correct the keyword: \"setrect 0, 0, 64, 96, 1\""});
    QCOMPARE(LineText(*editor_, 2), QString("setrect 0, 0, 64, 96, 1"));
    QCOMPARE(editor_->textCursor().blockNumber(), 1);
    QTRY_COMPARE(editor_->Marks().Count(), 0);
    // setPlainText left no history: the fix is the only step there is.
    editor_->undo();
    QCOMPARE(editor_->toPlainText(), QString("[normal]\nsetrec 0, 0, 64, 96, 1\ndrawrect 1"));
    QVERIFY(!editor_->document()->isUndoAvailable());
    editor_->redo();
    QCOMPARE(LineText(*editor_, 2), QString("setrect 0, 0, 64, 96, 1"));
  }

  // The box's context menu holds the fixes of the line clicked on, not of the caret's.
  void ContextMenuOffersTheClickedLinesFixes() {
    editor_->setPlainText("drawrect 1\nsetrect 0,0,64,96,0\n} ");
    PutCaretOn(*editor_, 3);
    const auto context_menu_at_line = [&](int line) {
      const QRect rect =
          editor_->cursorRect(QTextCursor(editor_->document()->findBlockByNumber(line - 1)));
      const QPoint point = rect.center() + QPoint(4, 0);
      QContextMenuEvent event(QContextMenuEvent::Mouse, point,
                              editor_->viewport()->mapToGlobal(point));
      QApplication::sendEvent(editor_->viewport(), &event);
    };

    bool enabled_on_good_line = true;
    QVERIFY(OnNextPopup(
        [&](QMenu& menu) {
          QAction* item = ItemOf(menu, "Quick fix");
          enabled_on_good_line = item == nullptr || item->isEnabled();
          menu.close();
        },
        [&] { context_menu_at_line(1); }));
    QVERIFY(!enabled_on_good_line);

    QStringList offered;
    QVERIFY(OnNextPopup(
        [&](QMenu& menu) {
          QAction* item = ItemOf(menu, "Quick fix");
          if (item != nullptr && item->isEnabled() && item->menu() != nullptr) {
            offered = Texts(*item->menu());
            item->menu()->actions().constFirst()->trigger();
          }
          menu.close();
        },
        [&] { context_menu_at_line(2); }));

    QCOMPARE(offered, QStringList{"Part the parameters as the compiler reads them: "
                                  "\"setrect 0, 0, 64, 96, 0\""});
    QCOMPARE(LineText(*editor_, 2), QString("setrect 0, 0, 64, 96, 0"));
    QCOMPARE(LineText(*editor_, 3), QString("} "));
    editor_->undo();
    QCOMPARE(editor_->toPlainText(), QString("drawrect 1\nsetrect 0,0,64,96,0\n} "));
    QVERIFY(!editor_->document()->isUndoAvailable());
  }

 private:
  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* editor_ = nullptr;
  QWidget* panel_ = nullptr;
  QListView* list_ = nullptr;
  QToolButton* button_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ProblemsWindowTest)
#include "problems_window_test.moc"
