// Archives opened in the window: by Ctrl+O, a drop or the lone argument; their entries listed,
// merged, saved with files and over their own archive; the list's menu; the 255 limit.
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "mod_archive/unpack.h"
#include "mod_creator_window/list_items.h"
#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

using window_common::PathFromText;

// How the user hands the window a file.
enum class Way { kCtrlO, kDrop, kLoneArgument };

}  // namespace mod_creator_window

Q_DECLARE_METATYPE(mod_creator_window::Way)

namespace mod_creator_window {

class Form1OpenArchiveTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    random_ = std::make_unique<mod_archive::Mt19937RandomSource>();
    under_test_ = MakeForm(*random_);
    skin_ = PatternedContent(3126, 's');
    font_ = PatternedContent(40, 'f');
    // Not named .dat: an archive is told by its signature.
    archive_ = MakeArchive("my_mod.txt", {{"skin.bmp", skin_}, {"font.bmp", font_}});
    plain_ = directory_.filePath("readme.dat");
    QVERIFY(WriteFile(plain_, "no archive, whatever its name"));
  }
  void cleanup() { under_test_.form.reset(); }

  void OpenListsTheEntriesAfterWhatIsThere_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Ctrl+O") << Way::kCtrlO;
    QTest::newRow("drop") << Way::kDrop;
    QTest::newRow("lone argument") << Way::kLoneArgument;
  }
  void OpenListsTheEntriesAfterWhatIsThere() {
    QFETCH(Way, way);
    Add(plain_);
    Hand(way, archive_);

    QCOMPARE(Entries(List()),
             (QStringList{plain_, "skin.bmp  (in my_mod.txt)", "font.bmp  (in my_mod.txt)"}));
    QTRY_VERIFY(under_test_.message_box->Texts().isEmpty());
    const QListWidgetItem& skin = *List().item(1);
    QVERIFY2(skin.toolTip().contains("3126 bytes"), qPrintable(skin.toolTip()));
    QCOMPARE(QDir::fromNativeSeparators(skin.data(kArchivePathRole).toString()), archive_);
    QCOMPARE(skin.data(kEntryIndexRole).toInt(), 1);
    QCOMPARE(skin.data(kEntryNameRole).toString(), QString("skin.bmp"));
    QCOMPARE(skin.data(kEntrySizeRole).toULongLong(), 3126ULL);
    QCOMPARE(List().item(2)->data(kEntryIndexRole).toInt(), 2);
  }

  // The file, what the list then holds after the file already listed, and the message, if any.
  // A control character in an entry's name shows escaped, as `list` prints it, and the entry
  // keeps its own name for the save.
  void ControlCharacterInANameShowsEscaped() {
    // One entry of a 3-byte name and one chunk of one byte. The name is stored in Windows-1252,
    // whose byte 0x8D is the control character U+008D; Windows takes it in a file name.
    const QByteArray content =
        QByteArray("PlumoFile\x01\x03") + "a\x8D" + "b" + QByteArray("\x00x\x00", 3);
    const QString file = directory_.filePath("control.dat");
    QVERIFY(WriteFile(file, content));
    Hand(Way::kCtrlO, file);

    QCOMPARE(Entries(List()), QStringList{"a\\x8db  (in control.dat)"});
    const auto source = SourceOfItem(*List().item(0));
    QCOMPARE(std::get<mod_archive::ArchiveEntrySource>(source).name, std::string("a\u008Db"));
  }

  void OtherFilesAreListedOrNamed_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("listed");    // as a file to pack
    QTest::addColumn<QString>("error");  // the message's reason; empty for none
    const QByteArray damaged =
        "PlumoFile\x01\x08skin.bmp\x05"
        "abc";
    const QString truncated =
        "archive is truncated in entry 1 (skin.bmp): chunk data ends at byte 23";
    const QString not_archive = "not a mod archive: it does not begin with \"PlumoFile\"";
    QTest::newRow("plain file dropped")
        << Way::kDrop << QByteArray("plain text, no archive") << true << QString();
    QTest::newRow("plain file as argument")
        << Way::kLoneArgument << QByteArray("plain text, no archive") << true << QString();
    QTest::newRow("plain file by Ctrl+O")
        << Way::kCtrlO << QByteArray("plain text, no archive") << false << not_archive;
    QTest::newRow("damaged archive dropped") << Way::kDrop << damaged << false << truncated;
    QTest::newRow("damaged archive as argument")
        << Way::kLoneArgument << damaged << false << truncated;
    QTest::newRow("damaged archive by Ctrl+O") << Way::kCtrlO << damaged << false << truncated;
  }
  void OtherFilesAreListedOrNamed() {
    QFETCH(Way, way);
    QFETCH(QByteArray, content);
    QFETCH(bool, listed);
    QFETCH(QString, error);
    const QString file = directory_.filePath("other.dat");
    QVERIFY(WriteFile(file, content));
    Add(plain_);
    Hand(way, file);

    // A drop names its files as the system writes paths.
    const QString shown = way == Way::kDrop ? QDir::toNativeSeparators(file) : file;
    const QStringList expected = listed ? QStringList{plain_, shown} : QStringList{plain_};
    QCOMPARE(Entries(List()), expected);
    if (error.isEmpty()) {
      QTest::qWait(0);
      QCOMPARE(under_test_.message_box->Texts(), QStringList());
    } else {
      QTRY_COMPARE(under_test_.message_box->Texts(), QStringList{shown + ": " + error});
    }
  }

  void TwoArchivesMergeInOpeningOrder() {
    const QString other = MakeArchive("other.dat", {{"sound.wav", PatternedContent(70, 'w')}});
    Hand(Way::kCtrlO, other);
    Hand(Way::kCtrlO, archive_);
    QCOMPARE(Entries(List()), (QStringList{"sound.wav  (in other.dat)", "skin.bmp  (in my_mod.txt)",
                                           "font.bmp  (in my_mod.txt)"}));
  }

  // Entries moved and mixed with a file pack as the files they came from would: the same bytes as
  // the originals packed with the same draws.
  void SaveMixesEntriesAndFilesInListOrder() {
    const QString file = directory_.filePath("extra.bin");
    QVERIFY(WriteFile(file, PatternedContent(600, 'x')));
    Hand(Way::kCtrlO, archive_);
    Add(file);
    // The first entry moves to the end, as a drag moves it.
    QVERIFY(List().model()->moveRow(QModelIndex(), 0, QModelIndex(), 3));
    QCOMPARE(Entries(List()),
             (QStringList{"font.bmp  (in my_mod.txt)", file, "skin.bmp  (in my_mod.txt)"}));

    const QString saved = directory_.filePath("saved.dat");
    SaveAs(saved);

    QCOMPARE(under_test_.message_box->Texts(), QStringList());
    mod_archive::Mt19937RandomSource same_draws;
    const QString expected = directory_.filePath("expected.dat");
    const std::vector<std::filesystem::path> originals = {
        PathFromText(directory_.filePath("my_mod.txt.files/font.bmp")), PathFromText(file),
        PathFromText(directory_.filePath("my_mod.txt.files/skin.bmp"))};
    QVERIFY(mod_archive::Pack(PathFromText(expected), originals, same_draws).has_value());
    QCOMPARE(ReadFile(saved), ReadFile(expected));
    QCOMPARE(Unpacked(saved), (QList<QByteArray>{font_, ReadFile(file), skin_}));
  }

  // The old archive's entries go into the new one before it replaces the old, and the items then
  // stand for the new archive's entries, so a second save still finds them.
  void SaveOverTheSourceArchiveAndAgain() {
    Hand(Way::kCtrlO, archive_);
    Add(plain_);
    QVERIFY(List().model()->moveRow(QModelIndex(), 1, QModelIndex(), 0));
    SaveAs(archive_);
    QCOMPARE(under_test_.message_box->Texts(), QStringList());
    const QList<QByteArray> expected{font_, skin_, ReadFile(plain_)};
    QCOMPARE(Unpacked(archive_), expected);
    QCOMPARE(List().item(0)->data(kEntryIndexRole).toInt(), 1);

    SaveAs(archive_);
    QCOMPARE(under_test_.message_box->Texts(), QStringList());
    QCOMPARE(Unpacked(archive_), expected);
  }

  void ChangedArchiveIsNamedAndNothingIsWritten() {
    Hand(Way::kCtrlO, archive_);
    QVERIFY(WriteFile(archive_, ReadFile(archive_) + "more"));
    const QString saved = directory_.filePath("refused.dat");
    SaveAs(saved);
    QCOMPARE(under_test_.message_box->Texts(),
             QStringList{archive_ +
                         ": changed since it was opened, so entry 1 (skin.bmp) cannot be packed "
                         "from it; open the archive again"});
    QVERIFY(!QFileInfo::exists(saved));
    QCOMPARE(List().count(), 2);
  }

  // Said when the list passes the limit, with the entries listed all the same.
  // A long opening shows its progress naming the archive; its Cancel lists nothing and says
  // nothing, and the window can open it again.
  void CancelledOpeningListsNothing() {
    std::atomic<bool> cancelled = false;
    Form1Settings settings;
    settings.progress_delay = std::chrono::milliseconds(0);
    settings.on_worker_report = [&cancelled](const std::filesystem::path& /*file*/) {
      for (int waited = 0; !cancelled && waited < 30000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    };
    under_test_ = MakeForm(*random_, settings);
    under_test_.dlgMain->Choose(archive_);
    under_test_.form->findChild<QAction*>("actionOpenArchive")->trigger();
    QProgressDialog* progress = nullptr;
    QTRY_VERIFY((progress = under_test_.form->findChild<QProgressDialog*>()) != nullptr &&
                progress->isVisible());
    QVERIFY2(progress->labelText().contains(QDir::toNativeSeparators(archive_)),
             qPrintable(progress->labelText()));
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    cancelled = true;
    QVERIFY(WorkEnds(*under_test_.form));

    QCOMPARE(Entries(List()), QStringList{});
    QVERIFY(under_test_.message_box->Texts().isEmpty());
    under_test_.dlgMain->Choose(archive_);
    under_test_.form->findChild<QAction*>("actionOpenArchive")->trigger();
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 2);
  }

  void MoreThan255EntriesAreSaidAtOnce() {
    std::vector<std::pair<QString, QByteArray>> files;
    for (int number = 0; number < 130; ++number) {
      files.emplace_back(QString("f%1.bin").arg(number), QByteArray("x"));
    }
    const QString big = MakeArchive("big.dat", files);
    Hand(Way::kCtrlO, big);
    QCOMPARE(under_test_.message_box->Texts(), QStringList());
    Hand(Way::kCtrlO, big);
    QCOMPARE(List().count(), 260);
    QCOMPARE(under_test_.message_box->Texts(),
             QStringList{QString::fromStdString(mod_archive::ListTooLongText(260))});
  }

  // Right button and Menu key open the same menu; its items do what the buttons and keys do.
  void ListMenuOffersItsActions_data() {
    QTest::addColumn<int>("reason");
    QTest::newRow("right button") << static_cast<int>(QContextMenuEvent::Mouse);
    QTest::newRow("Menu key") << static_cast<int>(QContextMenuEvent::Keyboard);
  }
  void ListMenuOffersItsActions() {
    QFETCH(int, reason);
    Add(plain_);
    List().setCurrentRow(0);
    const QPoint position = List().viewport()->rect().center();
    QContextMenuEvent event(static_cast<QContextMenuEvent::Reason>(reason), position,
                            List().viewport()->mapToGlobal(position));
    QApplication::sendEvent(List().viewport(), &event);

    auto* menu = under_test_.form->findChild<QMenu*>("listMenu");
    QVERIFY(menu != nullptr);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(!menu->accessibleName().isEmpty());
    QStringList items;
    for (const QAction* action : menu->actions()) {
      items.append(action->text() + " " + action->shortcut().toString());
    }
    QCOMPARE(items, (QStringList{"&Open archive... Ctrl+O", "&Remove Del", "Move &up Ctrl+Up",
                                 "Move &down Ctrl+Down", "Replace &with file... Ctrl+R",
                                 "Ed&it... F4", " ", "Unpack &selected... Ctrl+E",
                                 "Unpack &all... Ctrl+Shift+E", " ", "&Preview Space"}));
    menu->actions().at(1)->trigger();
    menu->hide();
    QCOMPARE(List().count(), 0);
    under_test_.dlgMain->Choose(archive_);
    menu->actions().at(0)->trigger();
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(under_test_.dlgMain->Shown(), (QStringList{"open", "open archive"}));
    QCOMPARE(List().count(), 2);
  }

 private:
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  QString MakeArchive(const QString& name, const FileContents& files) {
    return ::MakeArchive(directory_.path(), name, files);
  }

  void Add(const QString& file) {
    under_test_.dlgMain->Choose(file);
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
  }

  // Returns once the save has ended.
  void SaveAs(const QString& archive) {
    under_test_.dlgMain->Choose(archive);
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QVERIFY(WorkEnds(*under_test_.form));
  }

  // Ctrl+O answered by the fake dialog, a file manager's drop, or main()'s call for the argument.
  void Hand(Way way, const QString& file) {
    switch (way) {
      case Way::kCtrlO:
        under_test_.dlgMain->Choose(file);
        QTest::keyClick(under_test_.form.get(), Qt::Key_O, Qt::ControlModifier);
        QVERIFY(WorkEnds(*under_test_.form));
        break;
      case Way::kDrop:
        DropFiles(List(), {QUrl::fromLocalFile(file)});
        break;
      case Way::kLoneArgument:
        under_test_.form->AddFiles({file});
        QVERIFY(WorkEnds(*under_test_.form));
        break;
    }
  }

  // Each entry's content, in archive order.
  QList<QByteArray> Unpacked(const QString& archive) {
    const QString out = directory_.filePath("out");
    QDir(out).removeRecursively();
    QDir().mkpath(out);
    QList<QByteArray> contents;
    if (!mod_archive::UnpackArchive(PathFromText(archive), PathFromText(out)).has_value()) {
      return contents;
    }
    const auto entries = mod_archive::ListArchive(PathFromText(archive));
    for (const auto& entry : entries.value_or(std::vector<mod_archive::ArchiveEntry>{})) {
      contents.append(ReadFile(out + "/" + QString::fromStdString(entry.name)));
    }
    return contents;
  }

  QTemporaryDir directory_;
  std::unique_ptr<mod_archive::RandomSource> random_;
  FormUnderTest under_test_;
  QByteArray skin_;
  QByteArray font_;
  QString archive_;
  QString plain_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1OpenArchiveTest)
#include "form1_open_archive_test.moc"
