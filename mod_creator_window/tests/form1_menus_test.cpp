// The menu bar, the status line and where the dialogs start: each menu item is the action of its
// key and of the list's menu, and the status line says what the last action did.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mod_archive/archive_entries.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/size_text.h"
#include "window_common/status_line.h"
#include "window_common/testing/menu_item.h"

namespace mod_creator_window {

using window_common::testing::MenuItem;

namespace {

QString Size(qint64 bytes) { return window_common::SizeText(static_cast<std::uint64_t>(bytes)); }

}  // namespace

class Form1MenusTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Each test a run of its own, with a settings file of its own.
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
    file_ = directory_->filePath("skin.bmp");
    QVERIFY(WriteFile(file_, "pixels"));
    archive_ = MakeArchive(directory_->path(), "my_mod.dat", {{"a.txt", "abc"}, {"b.txt", "de"}});
    Form1Settings settings;
    settings.user_settings = std::make_shared<QSettings>(directory_->filePath("settings.ini"),
                                                         QSettings::IniFormat);
    settings.replace_question = std::make_shared<FakeReplaceQuestion>(
        std::deque{mod_archive::ExistingFileAnswer::kKeepBoth,
                   mod_archive::ExistingFileAnswer::kSkipAll});
    under_test_ = MakeForm(random_, std::move(settings));
  }
  void cleanup() { under_test_.form.reset(); }

  void MenusHoldTheirItemsWithAccessKeys_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "fileMenu"
                          << QStringList{"&Open archive...", "Open &recent", "", "&Save...",
                                         "Save &to archive", "", "E&xit"};
    QTest::newRow("Edit") << "editMenu"
                          << QStringList{"&Add...",    "&Remove", "Move &up",
                                         "Move &down", "",        "Replace &with file...",
                                         "Ed&it...",   "",        "Select a&ll"};
    QTest::newRow("Archive") << "archiveMenu"
                             << QStringList{"Unpack &selected...", "Unpack &all...", "",
                                            "&Test archive", "&Preview"};
    QTest::newRow("Help") << "helpMenu"
                          << QStringList{"&Keyboard shortcuts", "&About Plumora Mod Creator"};
  }
  void MenusHoldTheirItemsWithAccessKeys() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    auto* found = Form().findChild<QMenu*>(menu);
    QVERIFY(found != nullptr);
    QVERIFY(found->title().contains('&'));
    QVERIFY(!found->accessibleName().isEmpty());
    QStringList texts;
    for (const QAction* action : found->actions()) {
      texts.append(action->text());
    }
    QCOMPARE(texts, items);
  }

  // One action each, whichever way the user reaches it.
  void ListMenuItemsAreTheMenuBarsActions() {
    const auto* list_menu = Form().findChild<QMenu*>("listMenu");
    const QList<QAction*> list_actions = list_menu->actions();
    QList<QAction*> bar_actions;
    for (const char* name : {"fileMenu", "editMenu", "archiveMenu"}) {
      bar_actions += Form().findChild<QMenu*>(name)->actions();
    }
    for (QAction* action : list_actions) {
      QVERIFY2(action->isSeparator() || bar_actions.contains(action), qPrintable(action->text()));
    }
  }

  // The menu items that open a dialog open the one that their button or key opens.
  void MenuItemsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("Add") << "editMenu" << "Add..." << "open";
    QTest::newRow("Open archive") << "fileMenu" << "Open archive..." << "open archive";
    QTest::newRow("Save") << "fileMenu" << "Save..." << "save";
    QTest::newRow("Unpack selected") << "archiveMenu" << "Unpack selected..." << "folder";
    QTest::newRow("Unpack all") << "archiveMenu" << "Unpack all..." << "folder";
  }
  void MenuItemsOpenTheirDialogs() {
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    OpenOurArchive();
    List().setCurrentRow(0);
    QAction* action = MenuItem(Form(), qPrintable(menu), item);
    QVERIFY(action != nullptr);
    QVERIFY(action->isEnabled());
    action->trigger();
    QCOMPARE(under_test_.dlgMain->Shown().last(), dialog);
  }

  void EditItemsChangeTheList() {
    OpenOurArchive();
    List().setCurrentRow(1);
    MenuItem(Form(), "editMenu", "Move up")->trigger();
    QCOMPARE(Entries(List()).first(), QString("b.txt  (in my_mod.dat)"));
    MenuItem(Form(), "editMenu", "Select all")->trigger();
    QCOMPARE(List().selectedItems().size(), 2);
    MenuItem(Form(), "editMenu", "Remove")->trigger();
    QCOMPARE(List().count(), 0);
  }

  void HelpItemsOpenTheirBoxes() {
    MenuItem(Form(), "helpMenu", "Keyboard shortcuts")->trigger();
    auto* shortcuts = Form().findChild<QDialog*>("shortcutsDialog");
    QTRY_VERIFY(shortcuts != nullptr && shortcuts->isVisible());
    const auto* table = shortcuts->findChild<QTableWidget*>("shortcutsTable");
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
      rows.append(table->item(row, 0)->text() + " = " + table->item(row, 1)->text());
    }
    QVERIFY2(rows.contains("Open archive = Ctrl+O"), qPrintable(rows.join(", ")));
    QVERIFY2(rows.contains("Unpack selected = Ctrl+E"), qPrintable(rows.join(", ")));
    shortcuts->close();

    MenuItem(Form(), "helpMenu", "About Plumora Mod Creator")->trigger();
    auto* about = Form().findChild<QMessageBox*>("aboutBox");
    QTRY_VERIFY(about != nullptr && about->isVisible());
    QVERIFY2(about->text().contains(QString::fromLatin1(qVersion())), qPrintable(about->text()));
    about->close();
  }

  void ExitClosesTheWindow() {
    MenuItem(Form(), "fileMenu", "Exit")->trigger();
    QVERIFY(!Form().isVisible());
  }

  // What each kind of work says when it has ended.
  void StatusLineSaysWhatTheLastActionDid() {
    QCOMPARE(Status(), QString("0 of 255 entries, 0 bytes"));
    under_test_.dlgMain->Choose(file_);
    MenuItem(Form(), "editMenu", "Add...")->trigger();
    QCOMPARE(Status(), QString("1 of 255 entries, 6 bytes"));

    const QString saved = directory_->filePath("mine.dat");
    under_test_.dlgMain->Choose(saved);
    MenuItem(Form(), "fileMenu", "Save...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(Status(), QString("Saved mine.dat: 1 entry, %1").arg(Size(QFileInfo(saved).size())));

    under_test_.dlgMain->Choose(directory_->filePath("no/such/folder/x.dat"));
    MenuItem(Form(), "fileMenu", "Save...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QVERIFY2(Status().startsWith("Nothing written: "), qPrintable(Status()));
    QCOMPARE(under_test_.message_box->Texts().size(), 1);

    OpenOurArchive();
    const QString out = directory_->filePath("out");
    QVERIFY(QDir().mkpath(out));
    under_test_.dlgMain->Choose(out);
    MenuItem(Form(), "archiveMenu", "Unpack all...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(Status(), QString("Unpacked 2 entries into %1").arg(QDir::toNativeSeparators(out)));
    // Over the same files: the first kept beside its namesake, the second skipped.
    under_test_.dlgMain->Choose(out);
    MenuItem(Form(), "archiveMenu", "Unpack all...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(Status(),
             QString("Unpacked 1 entry into %1 (1 skipped, 1 kept beside an existing file)")
                 .arg(QDir::toNativeSeparators(out)));
  }

  // Testing plan: one sound archive, one damaged since it was opened (truncated), and both.
  void TestArchiveSaysWhatItFound() {
    OpenOurArchive();
    MenuItem(Form(), "archiveMenu", "Test archive")->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(Status(), QString("my_mod.dat is sound: 2 entries, 5 bytes"));
    QVERIFY(under_test_.message_box->Texts().isEmpty());

    const QString damaged = directory_->filePath("damaged.dat");
    QVERIFY(QFile::copy(archive_, damaged));
    // As the dialog gives it, in the system's separators.
    under_test_.dlgMain->Choose(QDir::toNativeSeparators(damaged));
    MenuItem(Form(), "fileMenu", "Open archive...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QFile file(damaged);
    QVERIFY(file.resize(file.size() - 1));
    MenuItem(Form(), "archiveMenu", "Test archive")->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(Status(), QString("2 archives tested: 1 sound, 1 damaged"));
    QCOMPARE(under_test_.message_box->Texts().size(), 1);
    QVERIFY2(under_test_.message_box->Texts().front().startsWith(QDir::toNativeSeparators(damaged)),
             qPrintable(under_test_.message_box->Texts().front()));
  }

  void StatusLineCountsEntriesPastTheLimit() {
    QStringList files(256, file_);
    under_test_.form->AddFiles(files);
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(Status(), QString("256 of 255 entries, %1 (1 too many)").arg(Size(256 * 6)));
  }

  // The folder last used for each kind of file, else the user's documents; saving proposes the
  // list's own archive, unpacking a new folder beside the archive named after it.
  void DialogsStartWhereTheFilesAre() {
    const QString documents = QDir::toNativeSeparators(
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString here = QDir::toNativeSeparators(directory_->path());
    under_test_.dlgMain->Choose(file_);
    MenuItem(Form(), "editMenu", "Add...")->trigger();
    under_test_.dlgMain->Cancel();
    MenuItem(Form(), "editMenu", "Add...")->trigger();
    under_test_.dlgMain->Cancel();
    MenuItem(Form(), "fileMenu", "Save...")->trigger();
    List().clear();
    OpenOurArchive();
    under_test_.dlgMain->Cancel();
    MenuItem(Form(), "fileMenu", "Save...")->trigger();
    under_test_.dlgMain->Cancel();
    MenuItem(Form(), "archiveMenu", "Unpack all...")->trigger();
    QCOMPARE(under_test_.dlgMain->Starts(),
             (QStringList{documents, here, documents, documents,
                          QDir::toNativeSeparators(archive_),
                          QDir::toNativeSeparators(directory_->filePath("my_mod"))}));
  }

  // An archive opened alone into an empty list is saved back with one key and no dialog; after a
  // save elsewhere, that archive is the list's own.
  void SaveToWritesTheListsOwnArchive() {
    QAction* save_to = Form().findChild<QAction*>("actionSaveToArchive");
    QVERIFY(!save_to->isEnabled());
    OpenOurArchive();
    QCOMPARE(save_to->text(), QString("Save &to my_mod.dat"));
    QVERIFY(save_to->isEnabled());
    List().setCurrentRow(0);
    MenuItem(Form(), "editMenu", "Remove")->trigger();
    const int dialogs = static_cast<int>(under_test_.dlgMain->Shown().size());
    QTest::keyClick(&List(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(under_test_.dlgMain->Shown().size(), dialogs);
    const auto entries = mod_archive::ReadArchiveEntries(window_common::PathFromText(archive_));
    QVERIFY(entries && entries->size() == 1);
    QCOMPARE(entries->front().name, std::string("b.txt"));

    under_test_.dlgMain->Choose(directory_->filePath("other.dat"));
    MenuItem(Form(), "fileMenu", "Save...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(save_to->text(), QString("Save &to other.dat"));
  }

  // Opened and saved archives are kept for the next run; one gone since is said and dropped.
  void RecentArchivesOutliveTheWindow() {
    OpenOurArchive();
    const QString gone = directory_->filePath("gone.dat");
    QVERIFY(QFile::copy(archive_, gone));
    under_test_.dlgMain->Choose(gone);
    MenuItem(Form(), "fileMenu", "Open archive...")->trigger();
    QVERIFY(WorkEnds(Form()));
    QVERIFY(QFile::remove(gone));
    under_test_.form.reset();

    Form1Settings settings;
    settings.user_settings = std::make_shared<QSettings>(directory_->filePath("settings.ini"),
                                                         QSettings::IniFormat);
    under_test_ = MakeForm(random_, std::move(settings));
    auto* recent = Form().findChild<QMenu*>("recentMenu");
    QVERIFY(recent->isEnabled());
    QStringList texts;
    for (const QAction* action : recent->actions()) {
      texts.append(action->text());
    }
    QCOMPARE(texts, (QStringList{"&1 " + QDir::toNativeSeparators(gone),
                                 "&2 " + QDir::toNativeSeparators(archive_)}));
    recent->actions().at(0)->trigger();
    QCOMPARE(under_test_.message_box->Texts(),
             QStringList{QDir::toNativeSeparators(gone) +
                         ": no such file; it is taken off the recent archives."});
    QCOMPARE(recent->actions().size(), 1);
    recent->actions().at(0)->trigger();
    QVERIFY(WorkEnds(Form()));
    QCOMPARE(List().count(), 2);
  }

 private:
  Form1& Form() { return *under_test_.form; }
  QListWidget& List() { return *Form().findChild<QListWidget*>("lstFiles"); }
  QString Status() { return Form().findChild<window_common::StatusLine*>("statusLine")->Text(); }

  void OpenOurArchive() {
    under_test_.dlgMain->Choose(archive_);
    MenuItem(Form(), "fileMenu", "Open archive...")->trigger();
    QVERIFY(WorkEnds(Form()));
  }

  std::unique_ptr<QTemporaryDir> directory_;
  QString file_;
  QString archive_;
  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1MenusTest)
#include "form1_menus_test.moc"
