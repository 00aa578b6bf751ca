// The list of files: Add, Remove, a cancelled open dialog, and files dropped on the list.
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

class Form1ListTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { under_test_ = MakeForm(random_); }
  void cleanup() { under_test_.form.reset(); }

  // Add keeps the dialog's text exactly and checks nothing: paths that do
  // not exist, a repeated path and an unusual one are listed as given.
  void AddAppendsEachChosenPathAsTheLastEntry_data() {
    QTest::addColumn<QStringList>("chosen");
    // The backslashes must survive on every platform, including those where they are ordinary
    // characters in a file name.
    QTest::newRow("a Windows path, kept as text") << QStringList{R"(C:\mods\skin.bmp)"};
    QTest::newRow("b then a stay in that order") << QStringList{"/mods/b.txt", "/mods/a.txt"};
    QTest::newRow("one file twice") << QStringList{"/mods/a.txt", "/mods/a.txt"};
    QTest::newRow("a name outside ASCII") << QStringList{"/mods/\u00e9t\u00e9 \u2603.bmp"};
  }
  void AddAppendsEachChosenPathAsTheLastEntry() {
    QFETCH(QStringList, chosen);
    for (const QString& path : chosen) {
      // The answer has to be ready before the click, which opens the dialog.
      under_test_.dlgMain->Choose(path);
      ClickButton("cmdAdd");
    }
    QCOMPARE(Entries(List()), chosen);
    // Builds one "open" for each chosen path: two paths must have shown the dialog twice.
    QCOMPARE(under_test_.dlgMain->Shown(), QStringList(chosen.size(), "open"));
    QVERIFY(under_test_.message_box->Texts().isEmpty());
  }

  void CancelledOpenDialogAddsNothing() {
    under_test_.dlgMain->Choose("/mods/a.txt");
    ClickButton("cmdAdd");
    // The cancelled dialog is handed the path already listed, so that an entry added in spite of
    // the cancel would show up as a second copy.
    under_test_.dlgMain->Cancel("/mods/a.txt");
    ClickButton("cmdAdd");
    QCOMPARE(Entries(List()), QStringList{"/mods/a.txt"});
    QCOMPARE(under_test_.dlgMain->Unexpected(), 0);
  }

  // How the list was touched before Remove, and what must remain.
  void RemoveTakesOnlyTheSelectedEntry_data() {
    QTest::addColumn<int>("selected_row");  // -1: nothing selected
    QTest::addColumn<bool>("current_without_selection");
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("nothing selected") << -1 << false << QStringList{"/a", "/b", "/c"};
    // Tabbing into the list makes a current entry without selecting it.
    QTest::newRow("current but not selected") << -1 << true << QStringList{"/a", "/b", "/c"};
    QTest::newRow("first") << 0 << false << QStringList{"/b", "/c"};
    QTest::newRow("middle") << 1 << false << QStringList{"/a", "/c"};
    QTest::newRow("last") << 2 << false << QStringList{"/a", "/b"};
  }
  void RemoveTakesOnlyTheSelectedEntry() {
    QFETCH(int, selected_row);
    QFETCH(bool, current_without_selection);
    QFETCH(QStringList, remaining);
    for (const QString& path : QStringList{"/a", "/b", "/c"}) {
      under_test_.dlgMain->Choose(path);
      ClickButton("cmdAdd");
    }
    if (current_without_selection) {
      // NoUpdate makes row 1 current and leaves the selection alone. A Remove that went by the
      // current entry would take "/b" here.
      List().setCurrentRow(1, QItemSelectionModel::NoUpdate);
    }
    if (selected_row >= 0) {
      QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                        List().visualItemRect(List().item(selected_row)).center());
      // Makes sure that the click selected one entry, so that a wrong result below is due to
      // Remove and not to the setup.
      QCOMPARE(List().selectedItems().size(), 1);
    }
    ClickButton("cmdRemove");
    QCOMPARE(Entries(List()), remaining);
    // The three dialogs are those of the three Adds; Remove opens none.
    QCOMPARE(under_test_.dlgMain->Shown().size(), 3);
  }

  void RemoveOnAnEmptyListDoesNothing() {
    ClickButton("cmdRemove");
    QCOMPARE(List().count(), 0);
  }

  // A drop carries the file manager's URLs; only local files name a path, written as the system
  // writes paths.
  void DroppedFilesAreAppendedInDropOrder() {
    under_test_.dlgMain->Choose("/mods/first.bmp");
    ClickButton("cmdAdd");
    // The web address in second place must be skipped without ending the drop: b, a and b again
    // are still added, the repeat included.
    DropFiles(List(), {QUrl::fromLocalFile("/mods/b.txt"), QUrl("https://example.org/remote.bmp"),
                       QUrl::fromLocalFile("/mods/a.txt"), QUrl::fromLocalFile("/mods/b.txt")});
    // On Windows this gives backslashes and elsewhere it changes nothing. The entry from the
    // dialog is expected below just as it was given.
    const QString a = QDir::toNativeSeparators("/mods/a.txt");
    const QString b = QDir::toNativeSeparators("/mods/b.txt");
    QCOMPARE(Entries(List()), (QStringList{"/mods/first.bmp", b, a, b}));
  }

  void DropIsACopySoTheFileManagerKeepsItsFiles() {
    QMimeData mime_data;
    mime_data.setUrls({QUrl::fromLocalFile("/mods/a.txt")});
    const QPoint position = List().viewport()->rect().center();
    QDragEnterEvent enter(position, Qt::MoveAction | Qt::CopyAction, &mime_data, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(List().viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(position, Qt::MoveAction | Qt::CopyAction, &mime_data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(List().viewport(), &drop);
    QCOMPARE(drop.dropAction(), Qt::CopyAction);
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 1);
  }

  void DragWithoutLocalFilesIsRefused() {
    QMimeData mime_data;
    // Text that looks like a path is not a URL list, so the drag must be turned away on entering.
    mime_data.setText("/mods/a.txt");
    QDragEnterEvent enter(List().viewport()->rect().center(), Qt::CopyAction, &mime_data,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(List().viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    // This drop does carry a URL, but none that names a local file, and must add nothing either.
    DropFiles(List(), {QUrl("https://example.org/remote.bmp")});
    QCOMPARE(List().count(), 0);
  }

 private:
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  // The name must be that of a button on the form, since the result of the lookup goes to
  // mouseClick() unchecked.
  void ClickButton(const char* name) {
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

// Supplies main() with the application object that widgets need, and so makes this test a program
// of its own.
QTEST_MAIN(mod_creator_window::Form1ListTest)
#include "form1_list_test.moc"
