// Editing the list as users expect to: several files from one Add, Delete on the list, Enter on
// the buttons, and a folder dropped on it, which adds the files inside.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "mod_creator_window/tests/window_test_support.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace mod_creator_window {

namespace {

QStringList Native(const QStringList& paths) {
  QStringList native;
  for (const QString& path : paths) {
    native.append(QDir::toNativeSeparators(path));
  }
  return native;
}

}  // namespace

class Form1ListEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    under_test_ = MakeForm(random_);
  }

  void cleanup() {
    under_test_.form.reset();
    folder_.reset();
  }

  void AddAppendsEveryChosenFileInTheDialogsOrder() {
    under_test_.dlgMain->Choose("/mods/first.bmp");
    ClickButton("cmdAdd");
    under_test_.dlgMain->ChooseSeveral({"/mods/b.txt", "/mods/a.txt", "/mods/b.txt"});
    ClickButton("cmdAdd");

    QCOMPARE(Entries(List()),
             (QStringList{"/mods/first.bmp", "/mods/b.txt", "/mods/a.txt", "/mods/b.txt"}));
    QCOMPARE(under_test_.dlgMain->Shown(), (QStringList{"open", "open"}));
  }

  // Delete on the list is Remove. The list then selects the entry that moves up, so
  // that pressing Delete again goes on down the list.
  void DeleteRemovesTheSelectedEntry_data() {
    QTest::addColumn<int>("selected_row");  // -1: nothing selected
    QTest::addColumn<bool>("current_without_selection");
    QTest::addColumn<QString>("how");  // "Delete" pressed once, twice, or the Remove button
    QTest::addColumn<QStringList>("remaining");
    QTest::addColumn<QString>("selected_after");

    QTest::newRow("nothing selected")
        << -1 << false << "Delete" << QStringList{"/a", "/b", "/c"} << "";
    // Tabbing into the list makes a current entry without selecting it.
    QTest::newRow("current but not selected")
        << -1 << true << "Delete" << QStringList{"/a", "/b", "/c"} << "";
    QTest::newRow("first") << 0 << false << "Delete" << QStringList{"/b", "/c"} << "/b";
    QTest::newRow("middle") << 1 << false << "Delete" << QStringList{"/a", "/c"} << "/c";
    QTest::newRow("last: the new last takes the selection")
        << 2 << false << "Delete" << QStringList{"/a", "/b"} << "/b";
    QTest::newRow("twice from the first")
        << 0 << false << "Delete twice" << QStringList{"/c"} << "/c";
    QTest::newRow("the Remove button selects the same way")
        << 1 << false << "Remove" << QStringList{"/a", "/c"} << "/c";
  }

  void DeleteRemovesTheSelectedEntry() {
    QFETCH(int, selected_row);
    QFETCH(bool, current_without_selection);
    QFETCH(QString, how);
    QFETCH(QStringList, remaining);
    QFETCH(QString, selected_after);
    under_test_.dlgMain->ChooseSeveral({"/a", "/b", "/c"});
    ClickButton("cmdAdd");
    List().setFocus();
    if (current_without_selection) {
      List().setCurrentRow(1, QItemSelectionModel::NoUpdate);
    }
    if (selected_row >= 0) {
      QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                        List().visualItemRect(List().item(selected_row)).center());
      QCOMPARE(List().selectedItems().size(), 1);
    }

    if (how == "Remove") {
      ClickButton("cmdRemove");
    } else {
      QTest::keyClick(&List(), Qt::Key_Delete);
      if (how == "Delete twice") {
        QTest::keyClick(&List(), Qt::Key_Delete);
      }
    }

    QCOMPARE(Entries(List()), remaining);
    QStringList selected;
    for (const QListWidgetItem* item : List().selectedItems()) {
      selected.append(item->text());
    }
    QCOMPARE(selected, selected_after.isEmpty() ? QStringList() : QStringList{selected_after});
  }

  // Delete belongs to the list: on a button it removes nothing.
  void DeleteElsewhereRemovesNothing() {
    under_test_.dlgMain->ChooseSeveral({"/a", "/b"});
    ClickButton("cmdAdd");
    List().setCurrentRow(0);
    auto* add = under_test_.form->findChild<QPushButton*>("cmdAdd");
    add->setFocus();

    QTest::keyClick(add, Qt::Key_Delete);

    QCOMPARE(Entries(List()), (QStringList{"/a", "/b"}));
  }

  // Enter on a focused button presses it, as on Windows; Enter on the list presses nothing.
  void EnterPressesTheFocusedButtonOnly() {
    under_test_.dlgMain->Choose("/a");
    auto* add = under_test_.form->findChild<QPushButton*>("cmdAdd");
    add->setFocus();
    QTest::keyClick(add, Qt::Key_Return);
    QCOMPARE(Entries(List()), (QStringList{"/a"}));

    List().setCurrentRow(0);
    auto* remove = under_test_.form->findChild<QPushButton*>("cmdRemove");
    remove->setFocus();
    QTest::keyClick(remove, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(Entries(List()), QStringList{});

    List().setFocus();
    QTest::keyClick(&List(), Qt::Key_Return);
    QCOMPARE(under_test_.dlgMain->Shown(), (QStringList{"open"}));
  }

  // What a player's mod folder holds besides the files to pack: hidden files, a subfolder, and
  // names whose order depends on letter case.
  void DroppedFolderAddsTheFilesDirectlyInsideSortedByName() {
    const QString mod = MakeFolder("mod");
    QVERIFY(QDir(mod).mkdir("sub"));
    for (const char* name : {"c.txt", "a.txt", "B.bmp", ".DS_Store", "._a.txt", "sub/inner.txt"}) {
      QVERIFY(WriteFile(mod + "/" + QString::fromUtf8(name), "data"));
    }
#ifdef _WIN32
    QVERIFY(WriteFile(mod + "/Thumbs.db", "data"));
    QVERIFY(::SetFileAttributesW(
        reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(mod + "/Thumbs.db").utf16()),
        FILE_ATTRIBUTE_HIDDEN));
#else
    // Names equal but for letter case, which only a case-sensitive file system holds side by side.
    QVERIFY(WriteFile(mod + "/A.txt", "data"));
    QVERIFY(QFile::link(mod + "/a.txt", mod + "/link.txt"));
    QVERIFY(QFile::link(mod + "/missing", mod + "/broken.txt"));
    QCOMPARE(::mkfifo(QFile::encodeName(mod + "/pipe").constData(), 0600), 0);
#endif
    const QString before = folder_->filePath("before.bmp");
    const QString after = folder_->filePath("after.bmp");
    under_test_.dlgMain->Choose("/mods/first.bmp");
    ClickButton("cmdAdd");

    DropFiles(List(),
              {QUrl::fromLocalFile(before), QUrl::fromLocalFile(mod), QUrl::fromLocalFile(after)});

    QStringList expected{before};
#ifndef _WIN32
    expected.append(mod + "/A.txt");
#endif
    expected.append({mod + "/a.txt", mod + "/B.bmp", mod + "/c.txt"});
#ifndef _WIN32
    // A link to a file is packed through the link.
    expected.append(mod + "/link.txt");
#endif
    expected.append(after);
    // The dialog's name stays as the dialog gave it; dropped files are written as the system
    // writes paths.
    QCOMPARE(Entries(List()), QStringList{"/mods/first.bmp"} + Native(expected));
    QCoreApplication::processEvents();
    QVERIFY(under_test_.message_box->Texts().isEmpty());
  }

  void DroppedEmptyFolderAddsNothing() {
    const QString empty = MakeFolder("empty");
    QVERIFY(QDir(empty).mkdir("only a subfolder"));

    DropFiles(List(), {QUrl::fromLocalFile(empty)});
    QCoreApplication::processEvents();

    QCOMPARE(List().count(), 0);
    QVERIFY(under_test_.message_box->Texts().isEmpty());
  }

  // One message once the drop is over, and nothing of the drop is added.
  void UnreadableFolderShowsOneMessageAndAddsNothing() {
#ifdef _WIN32
    QSKIP("a folder's read permission is a POSIX mode bit here");
#else
    QVERIFY(QFile::setPermissions(folder_->path(), QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner | QFile::ReadOther |
                                                       QFile::ExeOther));
    const QString locked = MakeFolder("locked");
    QVERIFY(WriteFile(locked + "/a.txt", "data"));
    QVERIFY(QFile::setPermissions(locked, QFile::WriteOwner | QFile::ExeOwner));
    // Root reads any folder: the drop runs as nobody, as a user without the right would.
    const uid_t user = ::geteuid();
    const gid_t group = ::getegid();
    if (user == 0) {
      QCOMPARE(::setegid(65534), 0);
      QCOMPARE(::seteuid(65534), 0);
    }
    DropFiles(List(),
              {QUrl::fromLocalFile(folder_->filePath("first.bmp")), QUrl::fromLocalFile(locked)});
    if (user == 0) {
      QCOMPARE(::seteuid(0), 0);
      QCOMPARE(::setegid(group), 0);
    }
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(under_test_.message_box->Texts(),
             QStringList{QDir::toNativeSeparators(locked) + ": cannot read: Permission denied"});
    QCOMPARE(List().count(), 0);
#endif
  }

 private:
  QString MakeFolder(const QString& name) {
    QDir(folder_->path()).mkdir(name);
    return folder_->filePath(name);
  }

  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  void ClickButton(const char* name) {
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  std::unique_ptr<QTemporaryDir> folder_;
  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1ListEditingTest)
#include "form1_list_editing_test.moc"
