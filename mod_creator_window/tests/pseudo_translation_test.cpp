// The Plumora Mod Creator under the pseudo-translation: every text it shows went through a
// translation, and each fits in the fixed-size window and in its questions when it is 40 %
// longer; the window's caption and the captions of its controls stay as written.
#include "window_common/testing/pseudo_translation.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "mod_archive/random_source.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/name_clash_question.h"
#include "mod_creator_window/preview_window.h"
#include "mod_creator_window/replace_question.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "mod_creator_window/unsaved_list_question.h"

Q_DECLARE_METATYPE(std::function<void()>)

namespace mod_creator_window {

namespace {

using window_common::testing::ClippedControls;
using window_common::testing::UntranslatedTexts;

const QStringList kFixed = {"Plumora Mod Creator", "Files", "Add", "Save", "Remove"};

// What is wrong with the modal box that `ask` shows: its untranslated texts and clipped
// controls, read while it is open; it is then cancelled.
QStringList QuestionFaults(const std::function<void()>& ask) {
  QStringList faults{"no question asked"};
  QTimer::singleShot(0, [&faults] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box != nullptr) {
      faults = UntranslatedTexts(*box, kFixed) + ClippedControls(*box);
      box->reject();
    }
  });
  ask();
  return faults;
}

}  // namespace

class PseudoTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY(window_common::testing::UsePseudoTranslation()); }

  void init() {
    QVERIFY(directory_.isValid());
    under_test_ = MakeForm(random_);
    under_test_.form->move(0, 0);
    // An archive's entries beside a file, so that the list, its tooltips and the status line
    // speak of both.
    const QString archive = MakeArchive(directory_.path(), "mod.dat", {{"readme.txt", "abc"}});
    const QString file = directory_.filePath("skin.bmp");
    QVERIFY(WriteFile(file, "BM"));
    under_test_.form->AddFiles({archive, file});
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 2);
  }

  void cleanup() { under_test_.form.reset(); }

  void WindowMenusAndStatusLineAreTranslatedAndFit() {
    const QStringList untranslated = UntranslatedTexts(*under_test_.form, kFixed);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    // The window cannot grow: its menu bar and status line must hold the longer words.
    const QStringList clipped = ClippedControls(*under_test_.form);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    // The menus that the width cannot hold went to a second row (where the system's face is as
    // wide as the offscreen platform's); the client area lies below the rows, its controls where
    // they stand in every language.
    int menus_height = 0;
    for (const QMenuBar* row : under_test_.form->findChildren<QMenuBar*>()) {
      menus_height += row->height();
    }
    const auto* client_area = under_test_.form->findChild<QWidget*>("clientArea");
    QCOMPARE(client_area->geometry(), QRect(0, menus_height, 339, 274));
    const auto* add = under_test_.form->findChild<QPushButton*>("cmdAdd");
    QCOMPARE(add->geometry(), QRect(216, 18, 119, 39));
    QCOMPARE(add->text(), QString("Add"));
    // The entry that the archive brought: what it is, where from and how large, in words.
    const QList<QListWidgetItem*> entries = List().findItems("readme.txt", Qt::MatchContains);
    QCOMPARE(entries.size(), 1);
    for (const int role : {int{Qt::DisplayRole}, int{Qt::ToolTipRole}, int{Qt::AccessibleTextRole},
                           int{Qt::AccessibleDescriptionRole}}) {
      const QString text = entries.front()->data(role).toString();
      QVERIFY2(!Untranslated(text), qPrintable(text));
    }
  }

  void ListContextMenuIsTranslatedAndFits() {
    List().setCurrentRow(0);
    emit List().customContextMenuRequested(List().visualItemRect(List().item(0)).center());
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    const QStringList faults = UntranslatedTexts(*menu, kFixed) + ClippedControls(*menu);
    menu->close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

  void PreviewWindowIsTranslatedAndFits() {
    List().setCurrentRow(0);
    auto* action = under_test_.form->findChild<QAction*>("actionPreview");
    QVERIFY(action != nullptr);
    action->trigger();
    auto* preview = under_test_.form->findChild<PreviewWindow*>();
    QVERIFY(preview != nullptr);
    QTRY_VERIFY(preview->isVisible());
    QSignalSpy shown(preview, &PreviewWindow::Shown);
    QVERIFY(shown.count() > 0 || shown.wait());
    const QStringList untranslated = UntranslatedTexts(*preview, kFixed);
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    const QStringList clipped = ClippedControls(*preview);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
  }

  void QuestionsAreTranslatedAndFit_data() {
    QTest::addColumn<std::function<void()>>("ask");
    QTest::newRow("close with changes")
        << std::function<void()>([] { (void)QtUnsavedListQuestion().Ask(); });
    QTest::newRow("names already listed") << std::function<void()>([] {
      (void)QtNameClashQuestion().Ask({"skin.bmp", "font.bmp", "a", "b", "c", "d", "e"});
    });
    QTest::newRow("unpack over an existing file") << std::function<void()>([this] {
      mod_archive::ExistingFileQuestion question;
      question.target = window_common::PathFromText(directory_.filePath("skin.bmp"));
      question.target_size = 2;
      question.target_modified = std::filesystem::file_time_type::clock::now();
      question.entry.archive = window_common::PathFromText(directory_.filePath("mod.dat"));
      question.entry.index = 1;
      question.entry.name = "skin.bmp";
      question.entry.size = 3;
      (void)QtReplaceQuestion().Ask(question);
    });
  }
  void QuestionsAreTranslatedAndFit() {
    QFETCH(std::function<void()>, ask);
    const QStringList faults = QuestionFaults(ask);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
  }

 private:
  static bool Untranslated(const QString& text) {
    return window_common::testing::Untranslated(text, kFixed);
  }
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  mod_archive::Mt19937RandomSource random_;
  QTemporaryDir directory_;
  FormUnderTest under_test_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::PseudoTranslationTest)
#include "pseudo_translation_test.moc"
