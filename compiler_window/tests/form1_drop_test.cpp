// Files dropped on the window: a script or a decompiled character file replaces Text1's text in
// one undoable step, and a file that cannot be read gets one message and changes nothing.
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdint>
#include <memory>
#include <span>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/tests/file_bytes.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/script_file.h"

namespace compiler_window {

namespace {

// Sends synthetic drag events to a real Form1 and checks the text, messages and saved file that
// follow. For each test row, init() builds a fresh folder and a window around a fake message box,
// and cleanup() destroys them. Tests write a file, pass its URL to DropUrls and compare what Text1
// shows; ExpectRefused serves files that are accepted as a drop but cannot be loaded. Messages
// land in shown_, which the fake box holds by reference, so it must outlive the window.
constexpr char kOldText[] = "[header]\nsetrect 1, 2, 3, 4, 5";

// A script whose frame the decompiler pads with empty lines up to its "}".
constexpr char kFrameScript[] =
    "[die]\r\n"
    "frame 2 {\r\n"
    "drawrect 300\r\n"
    "\r\n"
    "}\r\n"
    "bigchain 255";

// An empty result also stands for a script that does not compile.
QByteArray Compiled(const char* script) {
  script_compiler::FileBuffer buffer;
  if (!script_compiler::CompileScript(script, buffer)) {
    return {};
  }
  // Copies i_FileLen bytes out, so the result outlives the local buffer.
  return QByteArray(reinterpret_cast<const char*>(buffer.b_File.data()), buffer.i_FileLen);
}

// The script as Text1 shows it: the box has no CR LF, only line breaks.
QString AsShown(QString script) { return script.replace("\r\n", "\n"); }

// A short write counts as failure. The file is closed when `file` goes out of scope, so the drop
// that follows reads the whole content.
bool WriteWholeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A frame of 32767 lines with parameter 0: code 4, value 0, then 32767 as 128 bytes 255 and 127.
QByteArray LongFrameRecords(int count) {
  QByteArray frame;
  // The value is the sum of its bytes up to the first one below 255: 128 * 255 + 127 = 32767.
  frame.append('\x04').append('\x00').append(QByteArray(128, '\xFF')).append('\x7F');
  // One frame takes 131 bytes, so 100 of them make 13100. That stays below the 32767 bytes allowed
  // for a character file, and the size of the script is what gets refused.
  return frame.repeated(count);
}

// The system's words for a file that is not there, in a folder that is (a missing folder has
// other words on Windows).
QString MissingFileReason() {
#ifdef _WIN32
  // Asks the system itself, as its wording depends on the language of Windows. Should the file
  // exist after all, the reason is empty and the comparison fails.
  QFile missing(QDir::temp().filePath(QStringLiteral("no such file.txt")));
  return missing.open(QIODevice::ReadOnly) ? QString() : missing.errorString();
#else
  return QStringLiteral("No such file or directory");
#endif
}

// The defaults are what a drag refused on entry returns.
struct DropResult {
  bool accepted = false;
  Qt::DropAction action = Qt::IgnoreAction;
};

// The events of a file manager's drag, in its order; what the drop does runs once it returned.
DropResult DropUrls(QWidget& target, const QList<QUrl>& urls,
                    Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
  // Lives on the stack for the whole sequence, because the events keep only a pointer to it.
  QMimeData mime_data;
  mime_data.setUrls(urls);
  // In the target's own coordinates. sendEvent goes straight to `target`, so a child widget lying
  // at this point does not take the event.
  const QPoint position = target.rect().center();
  QDragEnterEvent enter(position, offered, &mime_data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &enter);
  // As in a real drag, a target that refuses the enter event gets no drop.
  if (!enter.isAccepted()) {
    return {};
  }
  QDragMoveEvent move(position, offered, &mime_data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &move);
  QDropEvent drop(position, offered, &mime_data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&target, &drop);
  // Runs the work that the drop has queued, so callers can check the text and the messages as soon
  // as this returns.
  QCoreApplication::processEvents();
  return {drop.isAccepted(), drop.dropAction()};
}

}  // namespace

class Form1DropTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    // One test object serves all rows, so messages of the row before would otherwise be counted.
    shown_.clear();
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    folder_->filePath("char.chr").toStdString());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // setPlainText also empties the undo history, which ExpectRefused relies on.
    Text1().setPlainText(kOldText);
  }

  void cleanup() {
    // The window goes first, since its output path lies in the folder that QTemporaryDir then
    // deletes.
    form_.reset();
    folder_.reset();
  }

  void ScriptFileReplacesTheText_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    QTest::newRow("LF line ends") << "knight.txt" << QByteArray("[die]\nsetrect 1, 2, 3, 4, 5\n")
                                  << "[die]\nsetrect 1, 2, 3, 4, 5\n";
    QTest::newRow("CR LF line ends")
        << "knight.txt" << QByteArray("[die]\r\nframe 1 {\r\n}") << "[die]\nframe 1 {\n}";
    // As when such text is pasted: the box has no way to hold a CR inside a line.
    QTest::newRow("lone CR") << "knight.txt" << QByteArray("[die]\r[normal]") << "[die]\n[normal]";
    // The second mark is part of the text and stays as U+FEFF.
    QTest::newRow("byte order mark dropped, only the first")
        << "knight.txt" << QByteArray("\xEF\xBB\xBF[die]\xEF\xBB\xBF")
        << QString::fromUtf16(u"[die]\uFEFF");
    // The literal is split after \xBC because a hex escape takes in all hex digits that follow,
    // and "de" would be read as two more.
    QTest::newRow("UTF-8 beyond ASCII, in a name beyond ASCII too")
        << QString::fromUtf16(u"m\u00FCde Figur.txt")
        << QByteArray(
               "[m\xC3\xBC"
               "de]")
        << QString::fromUtf16(u"[m\u00FCde]");
    QTest::newRow("empty file") << "empty.txt" << QByteArray() << "";
    // Only the end of the name counts: ".chr" in the middle does not make it a character file.
    QTest::newRow("any suffix but .chr is a script")
        << "knight.chr.txt" << QByteArray("[die]") << "[die]";
  }

  void ScriptFileReplacesTheText() {
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    const QString path = folder_->filePath(file_name);
    QVERIFY(WriteWholeFile(path, content));

    // The viewport is the target because a scroll area such as QPlainTextEdit receives its drops
    // there.
    const DropResult result = DropUrls(*Text1().viewport(), {QUrl::fromLocalFile(path)});

    QVERIFY(result.accepted);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(Text1().toPlainText(), shown);
    // The caret stands at the start of the new text, not at its end, where an insertion would
    // leave it.
    QCOMPARE(Text1().textCursor().position(), 0);
  }

  // What the user is after: edit an existing character and save it again.
  void CharacterFileIsDecompiledAndSavesBackToItsBytes_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("frame with padding") << "knight.chr" << Compiled(kFrameScript);
    // The same bytes as above, so this row fails only if the suffix is compared by case.
    QTest::newRow("suffix in capitals") << "KNIGHT.CHR" << Compiled(kFrameScript);
    QTest::newRow("empty character file") << "empty.chr" << QByteArray();
  }

  void CharacterFileIsDecompiledAndSavesBackToItsBytes() {
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    const QString path = folder_->filePath(file_name);
    QVERIFY(WriteWholeFile(path, content));
    const auto decompiled = script_compiler::ScriptTextOfCharacterFile(
        std::span(reinterpret_cast<const std::uint8_t*>(content.constData()),
                  static_cast<std::size_t>(content.size())),
        script_compiler::kNoLimit);
    QVERIFY(decompiled.has_value());

    QVERIFY(DropUrls(*Text1().viewport(), {QUrl::fromLocalFile(path)}).accepted);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(Text1().toPlainText(), AsShown(QString::fromStdString(*decompiled)));

    // Saving writes to the char.chr given to the constructor, not to the dropped file, so the
    // comparison below is between two separate files.
    QTest::mouseClick(form_->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(ReadWholeFile(folder_->filePath("char.chr")), content);
  }

  void UnreadableFileShowsOneMessageAndKeepsTheText_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");  // not written when the file name is "missing..."
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << "missing.txt" << QByteArray() << MissingFileReason();
    // Offsets count from 0: "[die]" and its line feed take bytes 0 to 5, "[m" takes 6 and 7, and
    // the lone \xFC is byte 8.
    QTest::newRow("not UTF-8") << "ansi.txt"
                               << QByteArray(
                                      "[die]\n[m\xFC"
                                      "de]")
                               << "Not UTF-8 text: byte 8 starts no UTF-8 character";
    // The offset is that in the file, with the mark's three bytes counted: "[d" is at 3 and 4. The
    // \xC3 at 5 needs a second byte that is not there.
    QTest::newRow("cut off after a byte order mark")
        << "cut.txt" << QByteArray("\xEF\xBB\xBF[d\xC3")
        << "Not UTF-8 text: byte 5 starts no UTF-8 character";
    // One byte over the limit of 4194304.
    QTest::newRow("script too large for the window")
        << "large.txt" << QByteArray(4 * 1024 * 1024 + 1, '\n')
        << "Larger than 4 MiB, more than the window takes";
    // The first two bytes form a whole record, so byte 2 is read as the code of the next.
    QTest::newRow("unknown record code")
        << "bad.chr" << QByteArray("\x01\x06\x07", 3) << "Byte 2: unknown record code 7";
    // A 255 says that the value goes on, but the file ends. The message gives the byte where the
    // value starts.
    QTest::newRow("value cut off")
        << "cut.chr" << QByteArray("\x01\xFF", 2) << "Byte 1: value cut off by the end of the file";
    // 16384 records of two bytes make 32768, one too many; byte 32767 is the first past the limit.
    QTest::newRow("character file too long") << "long.chr" << QByteArray("\x01\x06").repeated(16384)
                                             << "Byte 32767: file longer than 32767 bytes";
    // 13 KiB of frames whose padding would make 6 MiB of empty lines.
    QTest::newRow("character file whose script is too large")
        << "frames.chr" << LongFrameRecords(100)
        << "Its script would be larger than 4 MiB, more than the window takes";
  }

  void UnreadableFileShowsOneMessageAndKeepsTheText() {
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = folder_->filePath(file_name);
    // Left unwritten, so the path names nothing in a folder that exists.
    if (!file_name.startsWith("missing")) {
      QVERIFY(WriteWholeFile(path, content));
    }

    ExpectRefused(path, reason);
  }

  void FolderOrSpecialFileIsRefusedWithoutReading() {
    // The suffix is that of a character file, so the refusal has to come from what the path is and
    // not from its name.
    QVERIFY(QDir(folder_->path()).mkdir("scripts.chr"));
    ExpectRefused(folder_->filePath("scripts.chr"), "It is a folder");
#ifndef _WIN32
    // Reading a pipe would wait for a writer that never comes.
    const QString pipe = folder_->filePath("pipe.txt");
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // ExpectRefused wants exactly one message, and the folder above has already left one.
    shown_.clear();
    ExpectRefused(pipe, "Not a regular file");
#endif
  }

  void UnreadableBecauseOfPermissions() {
#ifdef _WIN32
    QSKIP("read permission is a POSIX mode bit");
#else
    if (::geteuid() == 0) {
      QSKIP("root reads a file without read permission");
    }
    const QString path = folder_->filePath("locked.txt");
    QVERIFY(WriteWholeFile(path, "[die]"));
    // Takes away the read permission only. The folder can still be deleted in cleanup(), as that
    // depends on the folder's own mode.
    QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    ExpectRefused(path, "Permission denied");
#endif
  }

  void DropIsOneUndoStep() {
    Text1().clear();
    // Typed and not set, so the undo history already holds a step that the drop must not merge
    // with.
    QTest::keyClicks(&Text1(), "[die]");
    const QString path = folder_->filePath("knight.txt");
    QVERIFY(WriteWholeFile(path, "[normal]\nmove 1, 2, 3, 4, 5"));

    QVERIFY(DropUrls(*Text1().viewport(), {QUrl::fromLocalFile(path)}).accepted);
    QCOMPARE(Text1().toPlainText(), QString("[normal]\nmove 1, 2, 3, 4, 5"));

    // One undo has to bring back the typed text: an empty box would mean a merge with the typing,
    // and any other text a drop made of several steps.
    QTest::keyClick(&Text1(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text1().toPlainText(), QString("[die]"));
    Text1().redo();
    QCOMPARE(Text1().toPlainText(), QString("[normal]\nmove 1, 2, 3, 4, 5"));
  }

  // The file manager must never move, and so delete, the file it dragged.
  void DropAnywhereOnTheWindowIsACopy_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the text box") << "Text1";
    QTest::newRow("the window around the controls") << "Form1";
    QTest::newRow("the Save button, which passes it to the window") << "cmdSave";
  }

  void DropAnywhereOnTheWindowIsACopy() {
    QFETCH(QString, target);
    const QString path = folder_->filePath("knight.txt");
    QVERIFY(WriteWholeFile(path, "[die]"));
    QWidget* widget = target == "Text1"   ? Text1().viewport()
                      : target == "Form1" ? form_.get()
                                          : form_->findChild<QWidget*>(target);

    // DropUrls offers both copy and move by default, so the copy checked below is the window's own
    // choice.
    const DropResult result = DropUrls(*widget, {QUrl::fromLocalFile(path)});

    QVERIFY(result.accepted);
    QCOMPARE(result.action, Qt::CopyAction);
    QCOMPARE(Text1().toPlainText(), QString("[die]"));
    QCOMPARE(ReadWholeFile(path), QByteArray("[die]"));
  }

  // Several files name no one script, and a remote file is none the window can read.
  void DragOfSeveralOrRemoteFilesIsRefused_data() {
    QTest::addColumn<QStringList>("local_files");
    QTest::addColumn<QString>("remote_file");
    QTest::newRow("two files") << QStringList{"a.txt", "b.txt"} << "";
    QTest::newRow("remote file") << QStringList{} << "https://example.org/knight.txt";
  }

  void DragOfSeveralOrRemoteFilesIsRefused() {
    QFETCH(QStringList, local_files);
    QFETCH(QString, remote_file);
    QList<QUrl> urls;
    for (const QString& name : local_files) {
      // The files exist and could be read one by one, which leaves their number as the reason to
      // refuse.
      QVERIFY(WriteWholeFile(folder_->filePath(name), "[die]"));
      urls.append(QUrl::fromLocalFile(folder_->filePath(name)));
    }
    if (!remote_file.isEmpty()) {
      urls.append(QUrl(remote_file));
    }

    QVERIFY(!DropUrls(*form_, urls).accepted);

    // Unlike an unreadable file, a refused drag brings up no message.
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(Text1().toPlainText(), QString(kOldText));
  }

  // Dragged text is the box's own business: it goes in where it is dropped.
  void DraggedTextIsInsertedAsBefore() {
    Text1().clear();
    QMimeData mime_data;
    mime_data.setText("[die]");
    // Near the top left corner; in an empty box the text goes in at the start wherever it is
    // dropped.
    const QPoint position = Text1().viewport()->rect().topLeft() + QPoint(2, 2);
    QDragEnterEvent enter(position, Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Text1().viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(position, Qt::CopyAction, &mime_data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Text1().viewport(), &drop);
    QCoreApplication::processEvents();

    QCOMPARE(Text1().toPlainText(), QString("[die]"));
    QCOMPARE(shown_.size(), 0);
  }

 private:
  void ExpectRefused(const QString& path, const QString& reason) {
    // Has to hold beforehand, or the same check at the end could not show that the refused file
    // left no undo step.
    QVERIFY(!Text1().document()->isUndoAvailable());

    // The drop itself is accepted, because the file is read only afterwards; the refusal shows as
    // a message.
    QVERIFY(DropUrls(*Text1().viewport(), {QUrl::fromLocalFile(path)}).accepted);

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QString("Posewright"));
    // Both values go into one arg() call, which replaces them together, so a "%2" within the path
    // would stay as it is.
    QCOMPARE(shown_[0].text,
             QString("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(Text1().toPlainText(), QString(kOldText));
    QVERIFY(!Text1().document()->isUndoAvailable());
  }

  // Finds the box by its object name in the current window, so it may be called only between
  // init() and cleanup().
  QPlainTextEdit& Text1() { return *form_->findChild<QPlainTextEdit*>("Text1"); }

  // Members are destroyed in reverse order, so the window goes before the messages and the folder
  // it uses, even where cleanup() has not run.
  std::unique_ptr<QTemporaryDir> folder_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
};

}  // namespace compiler_window

// Supplies a main() with the QApplication that widgets need before they can be created.
QTEST_MAIN(compiler_window::Form1DropTest)
#include "form1_drop_test.moc"
