// Save: what reaches the archive, a cancelled or refused save, progress, and the command line's
// twin.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

using window_common::PathFromText;

class Form1SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    // Sizes that give several random chunks, and a file shorter than any of them.
    a_ = directory_.filePath("a.txt");
    b_ = directory_.filePath("b.txt");
    small_ = directory_.filePath("small.bin");
    QVERIFY(WriteFile(a_, PatternedContent(700, 'a')));
    QVERIFY(WriteFile(b_, PatternedContent(1300, 'b')));
    QVERIFY(WriteFile(small_, "tiny"));
    // Each test is a run of its own: its first save is the run's first.
    random_ = std::make_unique<mod_archive::Mt19937RandomSource>();
    under_test_ = MakeForm(*random_);
  }
  void cleanup() {
    under_test_.form.reset();
    QVERIFY(directory_.remove());
    directory_ = {};
  }

  // The first save of the window's source against Pack itself with a fresh
  // one: the same entries in the same order, with the same draws.
  void SavePacksTheEntriesInListOrder_data() {
    QTest::addColumn<QStringList>("files");
    QTest::newRow("b then a") << QStringList{"b.txt", "a.txt"};
    QTest::newRow("a file shorter than a random chunk") << QStringList{"small.bin", "b.txt"};
    QTest::newRow("empty list") << QStringList{};
  }
  void SavePacksTheEntriesInListOrder() {
    QFETCH(QStringList, files);
    QStringList sources;
    for (const QString& file : files) {
      sources.append(directory_.filePath(file));
    }
    AddAll(sources);
    const QString archive = directory_.filePath("out.dat");
    SaveAs(archive);
    QVERIFY(under_test_.message_box->Texts().isEmpty());

    const QString expected = directory_.filePath("expected.dat");
    mod_archive::Mt19937RandomSource fresh;
    QVERIFY(mod_archive::Pack(PathFromText(expected), PathsOf(sources), fresh).has_value());
    QCOMPARE(ReadFile(archive), ReadFile(expected));
  }

  void EmptyListGivesTheTenByteArchive() {
    const QString archive = directory_.filePath("empty.dat");
    SaveAs(archive);
    QCOMPARE(ReadFile(archive), QByteArray("PlumoFile\0", 10));
  }

  void SecondSaveKeepsTheListAndDrawsOnFromTheFirst() {
    AddAll({b_, a_});
    const QString first = directory_.filePath("first.dat");
    const QString second = directory_.filePath("second.dat");
    SaveAs(first);
    QCOMPARE(Entries(List()), (QStringList{b_, a_}));
    SaveAs(second);
    QCOMPARE(Entries(List()), (QStringList{b_, a_}));

    mod_archive::Mt19937RandomSource fresh;
    const QString expected_first = directory_.filePath("expected-first.dat");
    const QString expected_second = directory_.filePath("expected-second.dat");
    QVERIFY(mod_archive::Pack(PathFromText(expected_first), PathsOf({b_, a_}), fresh).has_value());
    QVERIFY(mod_archive::Pack(PathFromText(expected_second), PathsOf({b_, a_}), fresh).has_value());
    QCOMPARE(ReadFile(first), ReadFile(expected_first));
    QCOMPARE(ReadFile(second), ReadFile(expected_second));
    QVERIFY(ReadFile(first) != ReadFile(second));
  }

  // The common dialog keeps its last FileName after a cancel; it must not be
  // written, and the run's source must not be drawn on.
  void CancelledSaveDialogWritesNothing() {
    AddAll({a_});
    const QString archive = directory_.filePath("kept.dat");
    QVERIFY(WriteFile(archive, "old archive"));
    under_test_.dlgMain->Cancel(archive);
    Click("cmdSave");
    under_test_.dlgMain->Cancel(directory_.filePath("never.dat"));
    Click("cmdSave");
    QCOMPARE(ReadFile(archive), QByteArray("old archive"));
    QVERIFY(!QFileInfo::exists(directory_.filePath("never.dat")));
    QVERIFY(under_test_.message_box->Texts().isEmpty());

    const QString saved = directory_.filePath("saved.dat");
    SaveAs(saved);
    const QString expected = directory_.filePath("expected.dat");
    mod_archive::Mt19937RandomSource fresh;
    QVERIFY(mod_archive::Pack(PathFromText(expected), PathsOf({a_}), fresh).has_value());
    QCOMPARE(ReadFile(saved), ReadFile(expected));
  }

  // Each row names the path that the one message must name.
  void RefusedSaveShowsOneMessageAndKeepsTheOldArchive_data() {
    QTest::addColumn<QString>("bad_source");      // listed after a.txt; empty: none
    QTest::addColumn<QString>("archive_folder");  // relative to the test folder
    QTest::addColumn<QString>("named");
    QTest::newRow("missing source") << "missing.bmp"
                                    << "."
                                    << "missing.bmp";
    QTest::newRow("a folder as source") << "folder"
                                        << "."
                                        << "folder";
    QTest::newRow("empty source") << "empty.bmp"
                                  << "."
                                  << "empty.bmp";
    QTest::newRow("one file twice") << "a.txt"
                                    << "."
                                    << "a.txt";
    QTest::newRow("archive in a missing folder") << ""
                                                 << "no-such-folder"
                                                 << "out.dat";
  }
  void RefusedSaveShowsOneMessageAndKeepsTheOldArchive() {
    QFETCH(QString, bad_source);
    QFETCH(QString, archive_folder);
    QFETCH(QString, named);
    QVERIFY(QDir(directory_.path()).mkdir("folder"));
    QVERIFY(WriteFile(directory_.filePath("empty.bmp"), {}));
    QStringList sources{a_};
    if (!bad_source.isEmpty()) {
      sources.append(directory_.filePath(bad_source));
    }
    AddAll(sources);
    const QString archive = QDir(directory_.filePath(archive_folder)).filePath("out.dat");
    const bool folder_exists = QFileInfo::exists(directory_.filePath(archive_folder));
    if (folder_exists) {
      QVERIFY(WriteFile(archive, "old archive"));
    }
    SaveAs(archive);

    const QStringList& texts = under_test_.message_box->Texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.front().contains(named), qPrintable(texts.front()));
    // The window shows Pack's own reason, unchanged.
    mod_archive::Mt19937RandomSource fresh;
    const auto refused = mod_archive::Pack(PathFromText(archive), PathsOf(sources), fresh);
    QVERIFY(!refused.has_value());
    QCOMPARE(texts.front(), QString::fromStdString(mod_archive::ArchiveErrorText(refused.error())));
    if (folder_exists) {
      QCOMPARE(ReadFile(archive), QByteArray("old archive"));
    } else {
      QVERIFY(!QFileInfo::exists(archive));
    }
    QCOMPARE(Entries(List()), sources);
  }

  // Saves that end in a message, each refused before a byte is packed. Their progress dialog
  // must not show itself under the message box once its delay has passed: it would take the
  // focus, and the Enter meant for OK would press its Cancel.
  void RefusedSaveShowsNothingButItsMessage_data() {
    QTest::addColumn<QStringList>("files");  // relative to the test folder, each created
    QTest::addColumn<QString>("archive");    // likewise; its folder is not created
    QTest::newRow("two names equal but for case") << QStringList{"a.txt", "sub/A.TXT"} << "out.dat";
    QStringList too_many;
    for (int number = 0; number < 256; ++number) {
      too_many.append(QString("file%1.bin").arg(number, 3, 10, QChar('0')));
    }
    QTest::newRow("more files than an archive holds") << too_many << "out.dat";
    QTest::newRow("archive in a missing folder") << QStringList{"a.txt"} << "missing/out.dat";
  }
  void RefusedSaveShowsNothingButItsMessage() {
    QFETCH(QStringList, files);
    QFETCH(QString, archive);
    constexpr std::chrono::milliseconds kDelay(20);
    // Well past the delay, as a user who reads the message is.
    constexpr int kReadingMs = 300;
    Form1Settings settings;
    settings.progress_delay = kDelay;
    under_test_ = MakeForm(*random_, settings);
    QStringList sources;
    for (const QString& file : files) {
      const QString path = directory_.filePath(file);
      QVERIFY(QDir().mkpath(QFileInfo(path).path()));
      QVERIFY(WriteFile(path, "content"));
      sources.append(path);
    }
    under_test_.dlgMain->ChooseSeveral(sources);
    Click("cmdAdd");

    // A list longer than an archive holds is told so when it is added, before the save.
    const qsizetype before_the_save = under_test_.message_box->Texts().size();
    QStringList seen_under_the_box;
    under_test_.message_box->WhileShown([&] {
      QTest::qWait(kReadingMs);
      seen_under_the_box = VisibleWindowsBeside(*under_test_.form);
    });
    SaveAs(directory_.filePath(archive));
    QTest::qWait(kReadingMs);

    QCOMPARE(under_test_.message_box->Texts().size(), before_the_save + 1);
    QVERIFY2(seen_under_the_box.isEmpty(), qPrintable(seen_under_the_box.join(", ")));
    const QStringList after_the_box = VisibleWindowsBeside(*under_test_.form);
    QVERIFY2(after_the_box.isEmpty(), qPrintable(after_the_box.join(", ")));
  }

  // Windows would keep one of the two files; the user learns which two at Save.
  void TwoFilesOfOneNameAreNamedAtSaveAndTheListStays() {
    QVERIFY(QDir(directory_.path()).mkdir("sub"));
    const QString other = directory_.filePath("sub/A.TXT");
    QVERIFY(WriteFile(other, "other a"));
    AddAll({a_, b_, other});
    const QString archive = directory_.filePath("out.dat");
    SaveAs(archive);
    QCOMPARE(under_test_.message_box->Texts(),
             QStringList{other + ": has the same name as " + a_ +
                         " in the archive (\"A.TXT\"); Windows sees one file"});
    QCOMPARE(Entries(List()), (QStringList{a_, b_, other}));
    QVERIFY(!QFileInfo::exists(archive));
  }

  // A user who packs the same files with `bundlesmith pack` in a run of its
  // own gets the same first archive as the window's first save.
  void FirstSaveEqualsTheCommandLinesFirstPack() {
    AddAll({b_, small_, a_});
    const QString window_archive = directory_.filePath("window.dat");
    SaveAs(window_archive);

    const QString cli_archive = directory_.filePath("cli.dat");
    QProcess cli;
    cli.start(QString::fromUtf8(BUNDLESMITH_EXECUTABLE), {"pack", cli_archive, b_, small_, a_});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QCOMPARE(ReadFile(window_archive), ReadFile(cli_archive));
  }

  // The road of a user: add files, save, and get them back with `bundlesmith unpack`.
  void SavedArchiveUnpacksToTheListedFiles() {
    AddAll({b_, small_});
    const QString archive = directory_.filePath("mine.dat");
    SaveAs(archive);
    const QString unpacked = directory_.filePath("unpacked");
    QVERIFY(QDir().mkpath(unpacked));

    QProcess cli;
    cli.start(QString::fromUtf8(BUNDLESMITH_EXECUTABLE), {"unpack", archive, unpacked});
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
    QCOMPARE(QDir(unpacked).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"b.txt", "small.bin"}));
    QCOMPARE(ReadFile(QDir(unpacked).filePath("b.txt")), ReadFile(b_));
    QCOMPARE(ReadFile(QDir(unpacked).filePath("small.bin")), ReadFile(small_));
  }

  void LongSaveShowsProgressNamingTheArchiveAndItsCancelWritesNothing() {
    const QString large = directory_.filePath("large.bin");
    QVERIFY(WriteFile(large, PatternedContent(256 * 1024, 'L')));
    std::atomic<bool> at_large = false;
    std::atomic<bool> cancelled = false;
    Form1Settings settings;
    settings.progress_delay = std::chrono::milliseconds(0);
    // The large file is packed no faster than the user presses Cancel, however fast the disk.
    settings.on_worker_report = [&at_large, &cancelled,
                                 large = PathFromText(large)](const std::filesystem::path& file) {
      at_large = at_large || file == large;
      for (int waited = 0; file == large && !cancelled && waited < 30000; ++waited) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    };
    under_test_ = MakeForm(*random_, settings);
    AddAll({a_, large});
    const QString archive = directory_.filePath("out.dat");
    QVERIFY(WriteFile(archive, "old archive"));

    QStringList labels;
    // Watches the dialog from within the save, as the user would, and presses
    // Cancel once the large file is being packed.
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
      auto* progress = under_test_.form->findChild<QProgressDialog*>();
      if (progress == nullptr || !progress->isVisible() || cancelled) {
        return;
      }
      labels.append(progress->labelText());
      if (at_large) {
        auto* cancel = progress->findChild<QPushButton*>();
        QVERIFY(cancel != nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        cancelled = true;
      }
    });
    watcher.start(0);
    SaveAs(archive);
    watcher.stop();

    QVERIFY(cancelled);
    // The archive being written is named, not the files read into it.
    QVERIFY(!labels.isEmpty());
    for (const QString& label : labels) {
      QVERIFY2(label.contains(QDir::toNativeSeparators(archive)), qPrintable(label));
    }
    QCOMPARE(ReadFile(archive), QByteArray("old archive"));
    QVERIFY(under_test_.message_box->Texts().isEmpty());
    // Nothing half-written stays beside the archive either.
    QCOMPARE(QDir(directory_.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
  }

  void ShortSaveShowsNoProgress() {
    AddAll({a_, b_});
    bool progress_seen = false;
    QTimer watcher;
    connect(&watcher, &QTimer::timeout, [&] {
      auto* progress = under_test_.form->findChild<QProgressDialog*>();
      progress_seen = progress_seen || (progress != nullptr && progress->isVisible());
    });
    watcher.start(0);
    SaveAs(directory_.filePath("out.dat"));
    watcher.stop();
    QVERIFY(!progress_seen);
    QVERIFY(under_test_.form->findChild<QProgressDialog*>() == nullptr);
  }

 private:
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  void Click(const char* name) {
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  void AddAll(const QStringList& paths) {
    for (const QString& path : paths) {
      under_test_.dlgMain->Choose(path);
      Click("cmdAdd");
    }
  }

  // Returns once the save has ended.
  void SaveAs(const QString& archive) {
    under_test_.dlgMain->Choose(archive);
    Click("cmdSave");
    QVERIFY(WorkEnds(*under_test_.form));
  }

  QTemporaryDir directory_;
  QString a_;
  QString b_;
  QString small_;
  std::unique_ptr<mod_archive::Mt19937RandomSource> random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1SaveTest)
#include "form1_save_test.moc"
