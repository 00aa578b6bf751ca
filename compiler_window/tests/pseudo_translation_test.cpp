// Form1 under the pseudo-translation: every text it shows went through a translation, and each
// fits where it stands when it is 40 % longer; the fixed captions and the compiler's messages stay
// as written.
#include "window_common/testing/pseudo_translation.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/tests/active_form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/unsaved_script_question.h"

namespace compiler_window {

namespace {

using window_common::testing::ClippedControls;
using window_common::testing::Untranslated;
using window_common::testing::UntranslatedTexts;

// The window's caption, Save's caption and the message boxes' caption. The compiler's messages
// reach the window only inside a translated sentence ("Line 2: ...") or alone in the box that
// reports them, which a fake stands for here.
const QStringList kFixed = {"Form1", "Save", "Posewright"};

// Two errors (the first is the one Save reports) and a line the compiler skips.
constexpr char kFaultyScript[] = "[normal]\nsetrect 0, 0, 64\nsetrec 1\nframe 1\n";

}  // namespace

class PseudoTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(window_common::testing::UsePseudoTranslation()); }

  void init() {
    form_ = ActiveForm1(shown_, folder_.filePath("char.chr"));
    QVERIFY(form_ != nullptr);
    auto* text1 = form_->findChild<QPlainTextEdit*>("Text1");
    QVERIFY(text1 != nullptr);
    text1->setPlainText(kFaultyScript);
    // The live check has counted the problems into the status line.
    auto* count = form_->findChild<QToolButton*>("problemsButton");
    QVERIFY(count != nullptr);
    QTRY_VERIFY(count->isVisible() && count->text().contains("[~"));
  }

  void cleanup() { form_.reset(); }

  void WindowMenusAndStatusLineAreTranslatedAndFit() {
    const QStringList untranslated = UntranslatedTexts(*form_, kFixed);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    const QStringList clipped = ClippedControls(*form_);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }

  void ScriptContextMenuIsTranslated() {
    QStringList untranslated{"no menu opened"};
    // The menu runs its own loop: a queued call reads it from inside and closes it.
    QTimer::singleShot(0, this, [&untranslated] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu != nullptr) {
        untranslated = UntranslatedTexts(*menu, kFixed);
        menu->close();
      }
    });
    QWidget* viewport = form_->findChild<QPlainTextEdit*>("Text1")->viewport();
    const QPoint position(10, 10);
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, viewport->mapToGlobal(position));
    QApplication::sendEvent(viewport, &event);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
  }

  // Each tool as its menu item opens it: the bar below the text box, the dialogs, the problems
  // window beside Form1, the shortcuts table and About.
  void EditorToolsAreTranslatedAndFit_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("tool");
    QTest::newRow("find bar") << "findAction"
                              << "findBar";
    QTest::newRow("replace bar") << "replaceAction"
                                 << "findBar";
    QTest::newRow("outline") << "outlineAction"
                             << "outlineDialog";
    QTest::newRow("go to line") << "goToLineAction"
                                << "goToLineDialog";
    QTest::newRow("problems") << "problemsAction"
                              << "problemsWindow";
    // Both windows' Help menu, from window_common.
    QTest::newRow("keyboard shortcuts") << "actionKeyboardShortcuts"
                                        << "shortcutsDialog";
    QTest::newRow("about") << "actionAbout"
                           << "aboutBox";
  }
  void EditorToolsAreTranslatedAndFit() {
    QFETCH(QString, action);
    QFETCH(QString, tool);
    auto* opens = form_->findChild<QAction*>(action);
    QVERIFY(opens != nullptr);
    opens->trigger();
    QWidget* shown = nullptr;
    QTRY_VERIFY((shown = form_->findChild<QWidget*>(tool)) != nullptr && shown->isVisible());
    // The outline reads the script off the window's thread first.
    QTest::qWait(100);
    const QStringList untranslated = UntranslatedTexts(*shown, kFixed);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    const QStringList clipped = ClippedControls(*shown);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }

  // Each row frames the compiler's message, unchanged, in a translated sentence.
  void ProblemRowsAreTranslated() {
    form_->findChild<QAction*>("problemsAction")->trigger();
    const auto* list = form_->findChild<QListView*>("problemsList");
    QVERIFY(list != nullptr);
    QTRY_VERIFY(list->isVisible());
    const QAbstractItemModel& rows = *list->model();
    QTRY_COMPARE(rows.rowCount(), 3);
    for (int row = 0; row < rows.rowCount(); ++row) {
      for (const int role : {int{Qt::DisplayRole}, int{Qt::AccessibleTextRole}}) {
        const QString text = rows.index(row, 0).data(role).toString();
        QVERIFY2(!Untranslated(text, kFixed), qPrintable(text));
      }
    }
    QVERIFY(rows.index(0, 0).data().toString().contains(
        "Function SetRect requires 5 parameters. Line: 2"));
  }

  void UnsavedScriptQuestionIsTranslatedAndFits() {
    QStringList faults{"no question asked"};
    QTimer::singleShot(0, this, [&faults] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box != nullptr) {
        faults = UntranslatedTexts(*box, kFixed) + ClippedControls(*box);
        box->reject();
      }
    });
    QtUnsavedScriptQuestion().Ask("knight.txt");
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

 private:
  QTemporaryDir folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::PseudoTranslationTest)
#include "pseudo_translation_test.moc"
