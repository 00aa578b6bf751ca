// Unpack selected and Unpack all: the files that appear, each answer about an existing file and
// what the question is told, Cancel, a changed archive, and the window while its work runs.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "mod_archive/pack.h"
#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

using mod_archive::ExistingFileAnswer;
using window_common::PathFromText;

using Answers = std::deque<ExistingFileAnswer>;
// The folder's files afterwards, each with its content; kOld for one that stood there before.
using Expected = QMap<QString, QByteArray>;

}  // namespace mod_creator_window

// The macro specialises a Qt template, so it has to stand at global scope, which is why the
// namespace closes here and opens again below. Without it the data tables could not carry an
// Answers column through addColumn and QFETCH.
Q_DECLARE_METATYPE(mod_creator_window::Answers)
Q_DECLARE_METATYPE(mod_creator_window::Expected)

namespace mod_creator_window {

namespace {

// Differs from whatever ContentOf gives, so a comparison tells a replaced file from one left
// alone.
const QByteArray kOld = "old file";

// What the archives' entries hold, by name.
QByteArray ContentOf(const QString& name) {
  // For "a.txt" this asks for 5 * 300 = 1500 bytes patterned from 'a'. Names of equal length
  // differ only in that letter, so the first letters must differ for mixed-up entries to show. The
  // name must not be empty, since front() needs a character.
  return PatternedContent(static_cast<int>(name.size()) * 300, name.front().toLatin1());
}

// Holds the worker at each report about `file` until `released`, as a slow disk would.
std::function<void(const std::filesystem::path&)> HoldOn(const QString& file,
                                                         const std::atomic<bool>& released) {
  // The flag is captured by reference and must outlive the calls to this hook; the name is copied.
  // Only the last path component counts, so the caller may pass a path in another folder than the
  // one reported.
  return [&released, held = QFileInfo(file).fileName()](const std::filesystem::path& reported) {
    const bool hold = window_common::TextFromPath(reported.filename()) == held;
    // Gives up after 30000 sleeps of at least 1 ms, about half a minute per report, so a test that
    // fails before releasing the worker does not hang for good.
    for (int waited = 0; hold && !released && waited < 30000; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  };
}

}  // namespace

class Form1UnpackTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    random_ = std::make_unique<mod_archive::Mt19937RandomSource>();
    first_ = MakeArchive("first.dat", {"a.txt", "b.txt"});
    second_ = MakeArchive("second.dat", {"c.txt"});
    plain_ = directory_.filePath("plain.bin");
    QVERIFY(WriteFile(plain_, "a file to pack"));
    out_ = directory_.filePath("out");
    QVERIFY(QDir().mkpath(out_));
  }
  void cleanup() {
    // The form goes first, while the folder and the random source it was built with still exist;
    // the next init replaces that source.
    under_test_.form.reset();
    QVERIFY(directory_.remove());
    // A removed QTemporaryDir does not come back, so a new object creates the folder for the next
    // row.
    directory_ = {};
  }

  // The list: first.dat's a.txt and b.txt, a plain file, second.dat's c.txt; a.txt and c.txt
  // stand in the folder already. Replace all and Skip all hold across the two archives.
  void UnpackAsksBeforeEachExistingFile_data() {
    QTest::addColumn<bool>("all");
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<Expected>("expected");
    QTest::addColumn<bool>("kept_message");
    const QByteArray a = ContentOf("a.txt");
    const QByteArray b = ContentOf("b.txt");
    const QByteArray c = ContentOf("c.txt");
    using enum ExistingFileAnswer;
    QTest::newRow("all, replace") << true << Answers{kReplace, kReplace}
                                  << QStringList{"a.txt", "c.txt"}
                                  << Expected{{"a.txt", a}, {"b.txt", b}, {"c.txt", c}} << false;
    QTest::newRow("all, replace all")
        << true << Answers{kReplaceAll} << QStringList{"a.txt"}
        << Expected{{"a.txt", a}, {"b.txt", b}, {"c.txt", c}} << false;
    QTest::newRow("all, skip") << true << Answers{kSkip, kSkip} << QStringList{"a.txt", "c.txt"}
                               << Expected{{"a.txt", kOld}, {"b.txt", b}, {"c.txt", kOld}} << false;
    QTest::newRow("all, cancel") << true << Answers{kCancel} << QStringList{"a.txt"}
                                 << Expected{{"a.txt", kOld}, {"c.txt", kOld}} << false;
    QTest::newRow("selected, replace") << false << Answers{kReplace} << QStringList{"c.txt"}
                                       << Expected{{"a.txt", kOld}, {"c.txt", c}} << false;
    QTest::newRow("selected, skip") << false << Answers{kSkip} << QStringList{"c.txt"}
                                    << Expected{{"a.txt", kOld}, {"c.txt", kOld}} << false;
    QTest::newRow("all, skip all")
        << true << Answers{kSkipAll} << QStringList{"a.txt"}
        << Expected{{"a.txt", kOld}, {"b.txt", b}, {"c.txt", kOld}} << false;
    QTest::newRow("all, replace, then skip all")
        << true << Answers{kReplace, kSkipAll} << QStringList{"a.txt", "c.txt"}
        << Expected{{"a.txt", a}, {"b.txt", b}, {"c.txt", kOld}} << false;
    QTest::newRow("all, keep both")
        << true << Answers{kKeepBoth, kKeepBoth} << QStringList{"a.txt", "c.txt"}
        << Expected{{"a.txt", kOld},
                    {"a (2).txt", a},
                    {"b.txt", b},
                    {"c.txt", kOld},
                    {"c (2).txt", c}}
        << false;
    QTest::newRow("selected, keep both")
        << false << Answers{kKeepBoth} << QStringList{"c.txt"}
        << Expected{{"a.txt", kOld}, {"c.txt", kOld}, {"c (2).txt", c}} << false;
    // Two files written before the cancel stay, and the message says so.
    QTest::newRow("all, replace, then cancel")
        << true << Answers{kReplace, kCancel} << QStringList{"a.txt", "c.txt"}
        << Expected{{"a.txt", a}, {"b.txt", b}, {"c.txt", kOld}} << true;
    QTest::newRow("all, keep both, then cancel")
        << true << Answers{kKeepBoth, kCancel} << QStringList{"a.txt", "c.txt"}
        << Expected{{"a.txt", kOld}, {"a (2).txt", a}, {"b.txt", b}, {"c.txt", kOld}} << true;
  }

  void UnpackAsksBeforeEachExistingFile() {
    QFETCH(bool, all);
    QFETCH(Answers, answers);
    QFETCH(QStringList, asked);
    QFETCH(Expected, expected);
    QFETCH(bool, kept_message);
    auto question = std::make_shared<FakeReplaceQuestion>(answers);
    Form1Settings settings;
    settings.replace_question = question;
    under_test_ = MakeForm(*random_, settings);
    ListAll();
    QVERIFY(WriteFile(QDir(out_).filePath("a.txt"), kOld));
    QVERIFY(WriteFile(QDir(out_).filePath("c.txt"), kOld));
    List().setCurrentRow(3);

    under_test_.dlgMain->Choose(out_);
    // The keys of the menu's entries, anywhere in the window.
    QTest::keyClick(under_test_.form.get(), Qt::Key_E,
                    all ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QVERIFY(WorkEnds(*under_test_.form));

    QCOMPARE(under_test_.dlgMain->Shown().last(), QString("folder"));
    QCOMPARE(question->Asked(), asked);
    QCOMPARE(question->Unexpected(), 0);
    // The question has what the box shows of both files: the old file's size, the entry's size
    // and its archive.
    for (const mod_archive::ExistingFileQuestion& told : question->Questions()) {
      const QString name = window_common::TextFromPath(told.target.filename());
      QCOMPARE(told.target_size, std::optional<std::uint64_t>(kOld.size()));
      QVERIFY(told.target_modified.has_value());
      QCOMPARE(QString::fromStdString(told.entry.name), name);
      QCOMPARE(told.entry.size, static_cast<std::uint64_t>(ContentOf(name).size()));
      QCOMPARE(window_common::TextFromPath(told.entry.archive.filename()),
               name == "c.txt" ? QString("second.dat") : QString("first.dat"));
    }
    QCOMPARE(FolderContent(), expected);
    // The folder as the dialog gave it, as every message names its files.
    const QStringList kept{out_ + ": unpacking was cancelled; the 2 files written before it stay"};
    QCOMPARE(under_test_.message_box->Texts(), kept_message ? kept : QStringList{});
  }

  // Enabled only where there is something to unpack, and never while other work runs.
  void UnpackActionsFollowTheListAndTheWork() {
    std::atomic<bool> released = false;
    Form1Settings settings;
    settings.on_worker_report = HoldOn(plain_, released);
    under_test_ = MakeForm(*random_, settings);
    QAction& selected = Action("actionUnpackSelected");
    QAction& all = Action("actionUnpackAll");
    QVERIFY(!selected.isEnabled() && !all.isEnabled());
    Add(plain_);
    QVERIFY(!selected.isEnabled() && !all.isEnabled());
    // The list is now 0 plain.bin, 1 a.txt, 2 b.txt. Row 0 has nothing to unpack, yet the list as
    // a whole does, so the two actions differ there.
    Open(first_);
    List().setCurrentRow(0);
    QVERIFY(!selected.isEnabled() && all.isEnabled());
    List().setCurrentRow(1);
    QVERIFY(selected.isEnabled() && all.isEnabled());

    // Held while it packs the plain file: everything that would change the list or start other
    // work waits, and a second Save does not open its dialog.
    under_test_.dlgMain->Choose(directory_.filePath("saved.dat"));
    Click("cmdSave");
    QVERIFY(under_test_.form->Busy());
    QVERIFY(!selected.isEnabled() && !all.isEnabled());
    for (const char* control : {"cmdAdd", "cmdRemove", "cmdSave", "lstFiles"}) {
      QVERIFY2(!under_test_.form->findChild<QWidget*>(control)->isEnabled(), control);
    }
    QVERIFY(!Action("actionOpenArchive").isEnabled() && !Action("actionRemove").isEnabled());
    // The shortcut of a disabled action must do nothing; had it got through, "folder" would follow
    // "save" in the dialogs shown.
    QTest::keyClick(under_test_.form.get(), Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(under_test_.dlgMain->Shown(), (QStringList{"open", "open archive", "save"}));
    // Must come before WorkEnds, which would otherwise wait on a worker that is still held.
    released = true;
    QVERIFY(WorkEnds(*under_test_.form));
    QVERIFY(selected.isEnabled() && all.isEnabled());
    QVERIFY(under_test_.form->findChild<QWidget*>("cmdSave")->isEnabled());
    QVERIFY(QFileInfo::exists(directory_.filePath("saved.dat")));
  }

  // Cancel closes the dialog; the file being written never appears and the old one stays.
  void CancelDuringAnUnpackLeavesNoFile_data() {
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file") << false;
    QTest::newRow("over an existing file") << true;
  }
  void CancelDuringAnUnpackLeavesNoFile() {
    QFETCH(bool, existing);
    const QString large = directory_.filePath("large.bin");
    QVERIFY(WriteFile(large, PatternedContent(512 * 1024, 'L')));
    const QString archive = directory_.filePath("large.dat");
    // Packed directly, not through the window, so the hold on large.bin first takes effect during
    // the unpack.
    mod_archive::Mt19937RandomSource random;
    QVERIFY(mod_archive::Pack(PathFromText(archive), PathsOf({large}), random).has_value());
    std::atomic<bool> released = false;
    Form1Settings settings;
    // Without a delay the progress dialog appears while the worker is held.
    settings.progress_delay = std::chrono::milliseconds(0);
    settings.on_worker_report = HoldOn(large, released);
    // The answer is Replace, so an old file that survives does so because of Cancel and not
    // because it was skipped.
    settings.replace_question =
        std::make_shared<FakeReplaceQuestion>(Answers{ExistingFileAnswer::kReplace});
    under_test_ = MakeForm(*random_, settings);
    Open(archive);
    if (existing) {
      QVERIFY(WriteFile(QDir(out_).filePath("large.bin"), kOld));
    }

    under_test_.dlgMain->Choose(out_);
    Action("actionUnpackAll").trigger();
    QProgressDialog* progress = nullptr;
    // The dialog opens from the event loop, so the lookup is repeated until it is there and
    // visible.
    QTRY_VERIFY((progress = under_test_.form->findChild<QProgressDialog*>()) != nullptr &&
                progress->isVisible());
    QVERIFY2(progress->labelText().contains("large.bin"), qPrintable(progress->labelText()));
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    // Checked before the release: the dialog must close at once, even though the worker has not
    // yet noticed the cancel.
    QVERIFY(!progress->isVisible());
    released = true;
    QVERIFY(WorkEnds(*under_test_.form));

    QVERIFY(under_test_.form->findChild<QProgressDialog*>() == nullptr);
    QVERIFY(under_test_.message_box->Texts().isEmpty());
    const Expected left = existing ? Expected{{"large.bin", kOld}} : Expected{};
    QCOMPARE(FolderContent(), left);
  }

  // Named as Save names it, with the entry; nothing is written.
  void ChangedArchiveIsNamedWithTheEntry() {
    under_test_ = MakeForm(*random_);
    Open(first_);
    // Overwritten after listing, so the list still names entries that the file no longer holds.
    // The message counts entries from 1, so a.txt is entry 1.
    QVERIFY(WriteFile(first_, "changed"));
    under_test_.dlgMain->Choose(out_);
    Action("actionUnpackAll").trigger();
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(
        under_test_.message_box->Texts(),
        QStringList{first_ + ": changed since it was opened, so entry 1 (a.txt) cannot be unpacked "
                             "from it; open the archive again"});
    QCOMPARE(FolderContent(), Expected{});
  }

  // Closing while a save runs cancels it; the window closes once the save has ended.
  void ClosingDuringASaveCancelsItAndThenCloses() {
    std::atomic<bool> released = false;
    Form1Settings settings;
    settings.on_worker_report = HoldOn(plain_, released);
    under_test_ = MakeForm(*random_, settings);
    Add(plain_);
    const QString archive = directory_.filePath("kept.dat");
    // An older archive under the target name shows whether a cancelled save leaves it untouched.
    QVERIFY(WriteFile(archive, "old archive"));
    under_test_.dlgMain->Choose(archive);
    Click("cmdSave");
    // close() returns false when the window refuses the close event, as it must while the worker
    // is held.
    QVERIFY(!under_test_.form->close());
    QVERIFY(under_test_.form->isVisible());
    released = true;
    QVERIFY(WorkEnds(*under_test_.form));
    // The window may close in a later event than the one that ends the work, hence the retry.
    QTRY_VERIFY(!under_test_.form->isVisible());
    QCOMPARE(ReadFile(archive), QByteArray("old archive"));
    // Hidden files are listed too, so a leftover temporary archive would show; "out" is a folder
    // and is left out.
    QCOMPARE(QDir(directory_.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"first.dat", "kept.dat", "plain.bin", "second.dat"}));
  }

 private:
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }
  QAction& Action(const char* name) { return *under_test_.form->findChild<QAction*>(name); }

  void Click(const char* name) {
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  void Add(const QString& file) {
    under_test_.dlgMain->Choose(file);
    Click("cmdAdd");
  }

  // With Ctrl+O, which lists an archive's entries.
  void Open(const QString& archive) {
    under_test_.dlgMain->Choose(archive);
    Action("actionOpenArchive").trigger();
    QVERIFY(WorkEnds(*under_test_.form));
  }

  // This order fixes the row numbers that the tests select by.
  void ListAll() {
    Open(first_);
    Add(plain_);
    Open(second_);
  }

  QString MakeArchive(const QString& name, const QStringList& files) {
    FileContents contents;
    for (const QString& file : files) {
      contents.emplace_back(file, ContentOf(file));
    }
    // The leading :: reaches the support function, which this member of the same name hides.
    return ::MakeArchive(directory_.path(), name, contents);
  }

  // Every file of the folder, hidden ones too, so that a temporary file left behind shows.
  Expected FolderContent() const {
    // The map sorts by name, so comparisons do not depend on the order in which the folder is
    // listed.
    Expected files;
    for (const QString& name : QDir(out_).entryList(QDir::Files | QDir::Hidden)) {
      files.insert(name, ReadFile(QDir(out_).filePath(name)));
    }
    return files;
  }

  QTemporaryDir directory_;
  QString first_;
  QString second_;
  QString plain_;
  QString out_;
  // Declared before the form, so it is destroyed after it; the form is built with a reference to
  // this object.
  std::unique_ptr<mod_archive::Mt19937RandomSource> random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1UnpackTest)
#include "form1_unpack_test.moc"
