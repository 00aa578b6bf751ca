// Save: compiling Text1 into the window's buffer and writing the character file whole, or
// showing the one message that says why not.
// The file system's failures and a file's identity are tested where POSIX gives the means.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/tests/file_bytes.h"
#include "platform/fixed_path.h"
#include "platform/testing/scoped_variable.h"
#include "window_common/path_text.h"

namespace compiler_window {

namespace {

// Makes the file hold exactly `content`, cutting off what it held before. The file is closed on
// return, so a caller may take its identity at once. A failed check here leaves only this helper;
// the calling test runs on.
void WriteWholeFileForTest(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(content), content.size());
}

#ifndef _WIN32
// Which file a path names and when it last changed: a file that was opened for writing, or
// replaced by a new one, differs in one of them.
struct FileIdentity {
  // Changes when a new file is renamed over the old one, even if the bytes are the same.
  ino_t inode = 0;
  // Kept to the nanosecond, since a test saves well within a second of creating the file.
  timespec modified{};
  off_t size = 0;

  bool operator==(const FileIdentity& other) const {
    return inode == other.inode && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec && size == other.size;
  }
};

// Gives nothing when the file cannot be examined. Two such results compare equal, so a test that
// relies on equality alone should first check that it has a value.
std::optional<FileIdentity> IdentityOf(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
    return std::nullopt;
  }
  return FileIdentity{status.st_ino, status.st_mtim, status.st_size};
}
#endif

// What a user of the default setting sees first: the whole file in Text1 and one click.
const char kKnightScript[] =
    "[Header]\n"
    "setrect 1, 2, 3, 4, 5\n"
    "[normal]\n"
    "frame 3 {\n"
    "move 10, 20, 30, 40, 300\n"
    "\n"
    "drawrect 2\n"
    "}\n"
    "bigchain 255";

// What kKnightScript must compile to, 25 bytes. Its move line gives 05 0A 14 1E 28 FF 2D: the
// numbers 10 to 40 take one byte each, while 300 does not fit in one and takes two, FF 2D (255 +
// 45).
const QByteArray kKnightBytes =
    Bytes({0x01, 0x01, 0x02, 0x01, 0x02, 0x03, 0x04, 0x05, 0x01, 0x02, 0x04, 0x03, 0x03,
           0x05, 0x0A, 0x14, 0x1E, 0x28, 0xFF, 0x2D, 0x08, 0x02, 0x03, 0xFF, 0x00});

}  // namespace

class Form1SaveTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    output_ = folder_->filePath("char.chr");
    shown_.clear();
    OpenWindow(output_);
  }

  void cleanup() {
    // The window goes before the folder that its output path points into.
    form_.reset();
    folder_.reset();
  }

  void SaveWritesTheCompiledScript_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty script: file created, no byte") << "" << QByteArray();
    // The leading space keeps " frame 1 {" from opening a frame; otherwise the script would fail
    // for want of a closing line.
    QTest::newRow("only lines that produce nothing") << "\n\nunknown 1 2\n}\n frame 1 {\n"
                                                     << QByteArray();
    QTest::newRow("label die") << "[die]" << Bytes({0x01, 0x06});
    // Lines reach the compiler split at CR LF: joined by bare LF they would be one ignored line.
    QTest::newRow("several lines with a frame") << kKnightScript << kKnightBytes;
    // The tab does not part the name from its parameter, so the line is ignored and only [die]
    // yields bytes.
    QTest::newRow("tab inside a line is an ordinary character")
        << "drawrect\t1\n[die]" << Bytes({0x01, 0x06});
  }

  void SaveWritesTheCompiledScript() {
    QFETCH(QString, script);
    QFETCH(QByteArray, expected);

    Save(script);

    QCOMPARE(shown_.size(), 0);
    QVERIFY(QFile::exists(output_));
    QCOMPARE(ReadWholeFile(output_), expected);
    // The buffer's length must agree with the file; the cast gives QCOMPARE two operands of one
    // type.
    QCOMPARE(static_cast<qsizetype>(form_->Buffer().i_FileLen), expected.size());
  }

  // The second compile must start the buffer over: appending to it would give 50 bytes instead of
  // 25.
  void SavingTheSameScriptTwiceWritesTheSameBytes() {
    Save(kKnightScript);
    const auto first = ReadWholeFile(output_);
    Save(kKnightScript);

    QCOMPARE(shown_.size(), 0);
    QCOMPARE(first, kKnightBytes);
    QCOMPARE(ReadWholeFile(output_), first);
  }

  // A longer old file must not keep its tail: the game would read it as further records.
  void ShorterContentReplacesALongerFile_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("label die") << "[die]" << Bytes({0x01, 0x06});
    QTest::newRow("empty script") << "" << QByteArray();
  }

  void ShorterContentReplacesALongerFile() {
    QFETCH(QString, script);
    QFETCH(QByteArray, expected);

    // With [die], two bytes replace a hundred; any 0xAA left behind fails the comparison.
    WriteWholeFileForTest(output_, QByteArray(100, '\xAA'));
    Save(script);
    QVERIFY(QFile::exists(output_));
    QCOMPARE(ReadWholeFile(output_), expected);

    // The same through the window's own buffer, which still holds the longer compile.
    Save(kKnightScript);
    Save(script);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(ReadWholeFile(output_), expected);
  }

  void ScriptErrorShowsOneMessageAndWritesNothing_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");

    QTest::newRow("wrong parameter count on line 2")
        << "[die]\nsetrect 1, 2, 3\n[normal]"
        << "Function SetRect requires 5 parameters. Line: 2";
    QTest::newRow("unknown label on line 2, later faults unseen")
        << "[die]\n[ die]\ndrawrect\n"
        << "Unrecognized label  die on line 2";
    // The message names the line that opened the frame, not the end of the script where the lack
    // is noticed.
    QTest::newRow("frame without its closing line") << "[die]\nframe 1 {\n"
                                                    << "{ without } on line 2";
    QTest::newRow("parameter that is not a number") << "[die]\ndrawrect x"
                                                    << "Parameter is not a number on line 2";
    // 32768 is the first value past the upper bound.
    QTest::newRow("parameter out of range") << "[die]\nbigchain 32768"
                                            << "Parameter out of range (0 to 32767) on line 2";
  }

  void ScriptErrorShowsOneMessageAndWritesNothing() {
    QFETCH(QString, script);
    QFETCH(QString, message);

    Save(script);

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QString("Posewright"));
    QCOMPARE(shown_[0].text, message);
    QVERIFY(!QFile::exists(output_));
    // Every script here starts with a valid [die], so these checks show that bytes compiled before
    // the error are dropped from the buffer as well.
    QCOMPARE(static_cast<int>(form_->Buffer().i_FileLen), 0);
    QVERIFY(form_->Buffer().b_File.empty());
  }

  void ScriptErrorLeavesAnExistingFileUnopened() {
    const QByteArray old_content = Bytes({0x01, 0x02, 0x03});
    WriteWholeFileForTest(output_, old_content);
#ifndef _WIN32
    // Comparing contents alone would miss a file rewritten with the same bytes; the identity
    // catches that.
    const auto before = IdentityOf(output_);
    QVERIFY(before.has_value());
#endif

    Save("[die]\nsetrect 1");

    QCOMPARE(shown_.size(), 1);
#ifndef _WIN32
    QVERIFY(IdentityOf(output_) == before);
#endif
    QCOMPARE(ReadWholeFile(output_), old_content);
  }

  void SaveAfterAnErrorCompilesFromLineOne() {
    Save("[die]\nmove 1, 2, 3, 4");
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].text, QString("Move requires five parameters. Line: 2"));

    Save("[die]\nmove 1, 2, 3, 4, 5");
    // Still the one message from the first Save: the second added none.
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(ReadWholeFile(output_), Bytes({0x01, 0x06, 0x05, 0x01, 0x02, 0x03, 0x04, 0x05}));
  }

  void SaveLeavesTheTextAndSelectionAsTheyWere() {
    auto* text1 = form_->findChild<QPlainTextEdit*>("Text1");
    text1->setPlainText(kKnightScript);
    QTextCursor selection(text1->document());
    // "[Header]\n" is nine characters long, so 9 to 16 selects the word "setrect" on the second
    // line.
    selection.setPosition(9);
    selection.setPosition(16, QTextCursor::KeepAnchor);
    text1->setTextCursor(selection);

    // Not Save(), which would set the text again and lose the selection under test.
    ClickSave();

    QCOMPARE(text1->toPlainText(), QString(kKnightScript));
    QCOMPARE(text1->textCursor().anchor(), 9);
    QCOMPARE(text1->textCursor().position(), 16);
    QCOMPARE(ReadWholeFile(output_), kKnightBytes);
  }

#ifndef _WIN32
  void UnwritablePathNamesTheFileAndTheReason_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("reason");

    // The reasons end in the system's own texts for ENOENT here and ENOTDIR in the next row.
    QTest::newRow("missing folder") << "missing/char.chr"
                                    << "Cannot create a file beside it: No such file or directory";
    QTest::newRow("a file where the folder should be")
        << "plain/char.chr"
        << "Cannot create a file beside it: Not a directory";
  }

  void UnwritablePathNamesTheFileAndTheReason() {
    QFETCH(QString, output);
    QFETCH(QString, reason);
    WriteWholeFileForTest(folder_->filePath("plain"), "not a folder");
    const QString path = folder_->filePath(output);
    OpenWindow(path);

    Save("[die]");

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QString("Posewright"));
    QCOMPARE(shown_[0].text,
             WithTheWayOut(QString("Cannot write file %1:\n%2.").arg(path, reason)));
    QVERIFY(!QDir(folder_->filePath("missing")).exists());
    QCOMPARE(ReadWholeFile(folder_->filePath("plain")), QByteArray("not a folder"));
  }

  // A Linux name may be any bytes; the message shows what it can of them instead of failing.
  void OutputPathThatIsNotUtf8IsNamed() {
    OpenWindow(window_common::PathFromText(folder_->path()) / std::string("caf\xE9") / "char.chr");

    Save("[die]");

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].text,
             WithTheWayOut(QString::fromUtf8("Cannot write file %1/caf\uFFFD/char.chr:\n"
                                             "Cannot create a file beside it: No such file or "
                                             "directory.")
                               .arg(folder_->path())));
  }

  // Where no Wine prefix exists, drive C: is missing; the message says where the file was sought.
  void FixedPathIsNamedInBothForms() {
    const QString prefix = folder_->filePath("prefix");
    qputenv("WINEPREFIX", QFile::encodeName(prefix));
    OpenWindow(platform::NativePathOf(platform::kCharacterFilePath).value());

    Save("[die]");

    qunsetenv("WINEPREFIX");
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].text,
             WithTheWayOut(QString("Cannot write file C:\\char.chr (%1/drive_c/char.chr):\n"
                                   "Cannot create a file beside it: No such file or directory.")
                               .arg(prefix)));
    QVERIFY(!QDir(prefix).exists());
  }

  // With no Wine prefix and no home there is no drive C: at all; Save says so, and makes no
  // folder of that name where the program runs.
  void WithoutDriveCSaveNamesTheFileAndTheReason() {
    const QString old_folder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder_->path()));
    {
      const platform::testing::ScopedVariable prefix("WINEPREFIX", std::nullopt);
      const platform::testing::ScopedVariable home("HOME", std::nullopt);
      form_ =
          std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                  platform::NativePathOf(platform::kCharacterFilePath));
    }

    Save("[die]");

    QVERIFY(QDir::setCurrent(old_folder));
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QString("Posewright"));
    QCOMPARE(shown_[0].text,
             WithTheWayOut(QString("Cannot write file C:\\char.chr:\n"
                                   "Cannot find drive C: neither WINEPREFIX nor HOME is set.")));
    QCOMPARE(
        QDir(folder_->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{});
  }

  // A disk that fills up while the file is written: the old file stays whole.
  void FailedWriteLeavesTheOldFile() {
    const QByteArray old_content = Bytes({0x01, 0x02});
    WriteWholeFileForTest(output_, old_content);
    const auto before = IdentityOf(output_);

    Save(kKnightScript, kKnightBytes.size() - 1);

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].text,
             WithTheWayOut(
                 QString("Cannot write file %1:\nCannot write: File too large.").arg(output_)));
    QVERIFY(IdentityOf(output_) == before);
    QCOMPARE(ReadWholeFile(output_), old_content);
    QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"char.chr"});
  }

  void ReadOnlyFolderLeavesTheOldFile() {
    if (::geteuid() == 0) {
      QSKIP("root writes into a read-only folder");
    }
    const QString locked = folder_->filePath("locked");
    QVERIFY(QDir().mkdir(locked));
    const QString path = locked + "/char.chr";
    WriteWholeFileForTest(path, "old");
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    OpenWindow(path);

    Save("[die]");

    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(
        shown_[0].text,
        WithTheWayOut(
            QString("Cannot write file %1:\nCannot create a file beside it: Permission denied.")
                .arg(path)));
    QCOMPARE(ReadWholeFile(path), QByteArray("old"));
  }
#endif

 private:
  // A failed Save ends with the way to write the character file elsewhere.
  static QString WithTheWayOut(const QString& failure) {
    return failure +
           "\n\nSave character file as... (Ctrl+Alt+S) writes the character file to a place of "
           "your choice.";
  }

  void OpenWindow(const QString& output) { OpenWindow(window_common::PathFromText(output)); }
  // Takes a path as it is, for names that do not survive a trip through QString. Replaces the
  // window that init() opened, so the pointers to its controls become invalid.
  void OpenWindow(const std::filesystem::path& output) {
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    output);
    form_->show();
  }

  // Pastes `script` into Text1 and clicks Save.
  void Save(const QString& script, std::optional<std::int64_t> file_size_limit = std::nullopt) {
    form_->findChild<QPlainTextEdit*>("Text1")->setPlainText(script);
    ClickSave(file_size_limit);
  }

  // With files limited to `file_size_limit` bytes while the click runs.
  void ClickSave(std::optional<std::int64_t> file_size_limit = std::nullopt) {
    // Looked up at each click, since OpenWindow() may have replaced the window.
    auto* save = form_->findChild<QPushButton*>("cmdSave");
    QVERIFY(save != nullptr);
#ifdef _WIN32
    // There is no such limit to set here, so a test that asks for one fails instead of passing
    // without it.
    QVERIFY(!file_size_limit);
    QTest::mouseClick(save, Qt::LeftButton);
#else
    rlimit old_limit{};
    if (file_size_limit) {
      // Past the limit a write fails with EFBIG instead of ending the process.
      ::signal(SIGXFSZ, SIG_IGN);
      QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
      rlimit limit = old_limit;
      // Only the soft limit is lowered. With the hard limit unchanged, a process without
      // privileges can raise it again afterwards.
      limit.rlim_cur = static_cast<rlim_t>(*file_size_limit);
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    QTest::mouseClick(save, Qt::LeftButton);
    // The limit holds for the whole process, so it is lifted right after the click, before the
    // test or its log writes to any other file.
    if (file_size_limit) {
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old_limit), 0);
    }
#endif
  }

  // Members are destroyed in reverse order: the window first, then the list its message box
  // reports into, and the folder last.
  std::unique_ptr<QTemporaryDir> folder_;
  QString output_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::Form1SaveTest)
#include "form1_save_test.moc"
