// Several entries at once: selected with the mouse and the keys, removed together, and moved up
// and down the list with Ctrl+Up and Ctrl+Down.
#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

namespace {

// The listed names, one letter each, so that an order reads as a word.
QString Letters(const QStringList& entries) {
  QString letters;
  for (const QString& entry : entries) {
    // Takes the last character, so {"/b", "/c"} gives "bc". An entry must not be empty, as back()
    // needs a character to return.
    letters.append(entry.back());
  }
  return letters;
}

}  // namespace

// Runs short scripts of user steps against a list of five entries and compares the outcome as
// words of one letter per entry. A data row holds the script and the expected order, selection
// and, for moves, current entry; Perform() turns the script into mouse clicks, key presses and
// triggered menu actions on the real widgets. init() must have filled the list first, because the
// row numbers in the scripts refer to its starting order a to e. Later steps in a script act on
// the list as the earlier ones left it.
class Form1ListSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    under_test_ = MakeForm(random_);
    // Rows 0 to 4 hold a to e, so "click 2" in a script means c as long as nothing has been
    // removed or moved.
    under_test_.dlgMain->ChooseSeveral({"/a", "/b", "/c", "/d", "/e"});
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
    // The scripts start from a focused list, whatever the click on Add did to the focus.
    List().setFocus();
  }

  void cleanup() { under_test_.form.reset(); }

  // Steps are what a user does, in order: "click N", "ctrl-click N", "shift-click N" (N a row),
  // and the keys "ctrl+a", "shift+down", "delete", "ctrl+up", "ctrl+down", or "remove" (the
  // button) and "menu NAME" (the list menu's action of that object name).
  void RemoveTakesEverySelectedEntry_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<QString>("selected_after");

    // Rows 1 to 3 are b, c and d. Once they are gone e moves up to row 1, the first row removed,
    // and takes the selection.
    QTest::newRow("contiguous, shift-click, Delete") << "click 1; shift-click 3; delete"
                                                     << "ae"
                                                     << "e";
    QTest::newRow("contiguous, Shift+Down, the button") << "click 1; shift+down; shift+down; remove"
                                                        << "ae"
                                                        << "e";
    // Removing rows 0, 2 and 4 leaves b and d; b now stands in row 0, the topmost row removed, so
    // it is selected and not d.
    QTest::newRow("scattered, ctrl-click, Delete") << "click 0; ctrl-click 2; ctrl-click 4; delete"
                                                   << "bd"
                                                   << "b";
    QTest::newRow("scattered, the button") << "click 1; ctrl-click 3; remove"
                                           << "ace"
                                           << "c";
    // Rows 3 and 4 go and nothing moves up into row 3, so the selection falls back to c in the new
    // last row.
    QTest::newRow("up to the last: the new last is selected") << "click 3; shift-click 4; delete"
                                                              << "abc"
                                                              << "c";
    // The first Delete takes b and c and selects d, which moved up to row 1; the second takes d
    // and selects e.
    QTest::newRow("Delete goes on from the neighbour") << "click 1; ctrl-click 2; delete; delete"
                                                       << "ae"
                                                       << "e";
    // An emptied list has neither a selection nor a current entry, which both read as an empty
    // word.
    QTest::newRow("all by Ctrl+A, Delete") << "ctrl+a; delete"
                                           << ""
                                           << "";
    QTest::newRow("all by Ctrl+A, the button") << "click 2; ctrl+a; remove"
                                               << ""
                                               << "";
    // The ctrl-click deselects c alone, so a, b, d and e are removed and c moves up to row 0.
    QTest::newRow("a ctrl-click takes one back out") << "ctrl+a; ctrl-click 2; menu actionRemove"
                                                     << "c"
                                                     << "c";
  }

  void RemoveTakesEverySelectedEntry() {
    QFETCH(QString, steps);
    QFETCH(QString, remaining);
    QFETCH(QString, selected_after);

    Perform(steps);

    QCOMPARE(Letters(Entries(List())), remaining);
    // The neighbour must be really selected, or a second Delete would find nothing to remove.
    QCOMPARE(Selected(), selected_after);
    // The selected neighbour is the current entry too, where the keys go on from.
    QCOMPARE(List().currentItem() == nullptr ? QString() : Letters({List().currentItem()->text()}),
             selected_after);
  }

  // Testing plan: a selection against either end (clamped, the rest of it still moves), gaps
  // that close up, a block that moves as one, repeated moves that stop at the end.
  void MovesKeepTheSelectionAndItsOrder_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("selected_after");
    QTest::addColumn<QString>("current_after");

    QTest::newRow("top: nothing moves") << "click 0; shift-click 1; ctrl+up"
                                        << "abcde"
                                        << "ab"
                                        << "b";
    // a is already at the top and stays, while c passes b. The current entry is a, the one clicked
    // last, although c comes later in the list.
    QTest::newRow("top: the first stays, the others move") << "click 2; ctrl-click 0; ctrl+up"
                                                           << "acbde"
                                                           << "ac"
                                                           << "a";
    QTest::newRow("bottom: nothing moves") << "click 4; ctrl+down"
                                           << "abcde"
                                           << "e"
                                           << "e";
    QTest::newRow("bottom: the last stays, the others move") << "click 2; ctrl-click 4; ctrl+down"
                                                             << "abdce"
                                                             << "ce"
                                                             << "e";
    // b passes a and d passes c, each by one row: abcde becomes badce.
    QTest::newRow("scattered up") << "click 1; ctrl-click 3; ctrl+up"
                                  << "badce"
                                  << "bd"
                                  << "d";
    // The first press gives badce and the second bdaec; the one unselected entry between a and c
    // is a different one after each press.
    QTest::newRow("scattered down twice") << "click 0; ctrl-click 2; ctrl+down; ctrl+down"
                                          << "bdaec"
                                          << "ac"
                                          << "c";
    // b and c keep their order and d passes both. Moving them one after the other from the top
    // would only swap them with each other.
    QTest::newRow("a block moves as one") << "click 1; shift-click 2; ctrl+down"
                                          << "adbce"
                                          << "bc"
                                          << "c";
    // d starts in row 3 and reaches the top after three presses; the last two must change nothing.
    QTest::newRow("up until it stops") << "click 3; ctrl+up; ctrl+up; ctrl+up; ctrl+up; ctrl+up"
                                       << "dabce"
                                       << "d"
                                       << "d";
    QTest::newRow("the menu's Move down") << "click 0; ctrl-click 1; menu actionMoveDown"
                                          << "cabde"
                                          << "ab"
                                          << "b";
    QTest::newRow("the menu's Move up") << "click 4; menu actionMoveUp"
                                        << "abced"
                                        << "e"
                                        << "e";
  }

  void MovesKeepTheSelectionAndItsOrder() {
    QFETCH(QString, steps);
    QFETCH(QString, order);
    QFETCH(QString, selected_after);
    QFETCH(QString, current_after);

    Perform(steps);

    QCOMPARE(Letters(Entries(List())), order);
    QCOMPARE(Selected(), selected_after);
    // Checked before the pointer is used below: a failed QVERIFY returns from the test function.
    QVERIFY(List().currentItem() != nullptr);
    QCOMPARE(Letters({List().currentItem()->text()}), current_after);
  }

  // Ctrl+Up belongs to the list, as Delete does: on a button it moves nothing.
  void MoveKeysElsewhereMoveNothing() {
    // c stands in the middle with room above it, so a move that did happen would show as "acbde".
    Perform("click 2");
    auto* add = under_test_.form->findChild<QPushButton*>("cmdAdd");
    add->setFocus();

    QTest::keyClick(add, Qt::Key_Up, Qt::ControlModifier);

    QCOMPARE(Letters(Entries(List())), QString("abcde"));
  }

 private:
  // Splits the script at semicolons and each step at its space, then sends the matching input. An
  // unknown step fails the test but returns only from here, so the caller still goes on to its
  // comparisons.
  void Perform(const QString& steps) {
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
      const QStringList words = step.trimmed().split(' ');
      const QString& what = words.front();
      if (what.endsWith("click")) {
        // Anything ending in "click" other than the two named forms counts as a plain click.
        const Qt::KeyboardModifiers modifiers = what == "ctrl-click"    ? Qt::ControlModifier
                                                : what == "shift-click" ? Qt::ShiftModifier
                                                                        : Qt::NoModifier;
        // Mouse events of an item view go to its viewport, in whose coordinates visualItemRect()
        // answers. The row must exist at this point of the script, as item() gives null beyond the
        // end.
        QTest::mouseClick(List().viewport(), Qt::LeftButton, modifiers,
                          List().visualItemRect(List().item(words.at(1).toInt())).center());
      } else if (what == "ctrl+a") {
        QTest::keyClick(&List(), Qt::Key_A, Qt::ControlModifier);
      } else if (what == "shift+down") {
        QTest::keyClick(&List(), Qt::Key_Down, Qt::ShiftModifier);
      } else if (what == "ctrl+up") {
        QTest::keyClick(&List(), Qt::Key_Up, Qt::ControlModifier);
      } else if (what == "ctrl+down") {
        QTest::keyClick(&List(), Qt::Key_Down, Qt::ControlModifier);
      } else if (what == "delete") {
        QTest::keyClick(&List(), Qt::Key_Delete);
      } else if (what == "remove") {
        QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdRemove"), Qt::LeftButton);
      } else if (what == "menu") {
        // Triggers the action directly, without opening the menu, whose event loop could hold up
        // the test.
        MenuAction(words.at(1))->trigger();
      } else {
        QFAIL(qPrintable("unknown step " + step));
      }
    }
  }

  QAction* MenuAction(const QString& name) {
    for (QAction* action : under_test_.form->findChild<QMenu*>("listMenu")->actions()) {
      if (action->objectName() == name) {
        return action;
      }
    }
    // Ends the whole test program, so a mistyped action name in a script cannot pass as a step
    // that did nothing, and no return value is needed.
    qFatal("no action %s in the list menu", qPrintable(name));
  }

  // The selected entries in list order.
  QString Selected() {
    QStringList selected;
    // Walking the rows gives list order whatever order the entries were clicked in: "click 2;
    // ctrl-click 0" reads "ac".
    for (int row = 0; row < List().count(); ++row) {
      if (List().item(row)->isSelected()) {
        selected.append(List().item(row)->text());
      }
    }
    return Letters(selected);
  }

  // Looked up on each call because every test has a new form and so a new list.
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1ListSelectionTest)
#include "form1_list_selection_test.moc"
