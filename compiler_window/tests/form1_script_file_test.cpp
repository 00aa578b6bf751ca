// Opening a file through the Open action, saving the script as a file with the line ends it came
// with, and the question before the window closes over typed work that no file holds, and where
// its Save writes.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/tests/file_bytes.h"

Q_DECLARE_METATYPE(compiler_window::UnsavedScriptAnswer)

namespace compiler_window {

namespace {

// What a new script's file ends its lines with: the system's own text files' line end.
#ifdef _WIN32
constexpr char kSystemLineEnd[] = "\r\n";
#else
constexpr char kSystemLineEnd[] = "\n";
#endif

bool WriteFileForTest(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QByteArray WithLineEnd(QByteArray lf_text, const char* line_end) {
  return lf_text.replace("\n", line_end);
}

// [die] and a frame with one drawrect: its decompiled script, as Text1 shows it.
const QByteArray kCharacterFile = Bytes({0x01, 0x06, 0x04, 0x01, 0x01, 0x08, 0x02});
constexpr char kCharacterScript[] = "[die]\nframe 1 {\ndrawrect 2\n}";

// Where the dialogs start before any folder was used.
QString Documents() {
  return QDir::toNativeSeparators(
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace

class Form1ScriptFileTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    shown_.clear();
    record_ = {};
    answers_.clear();
    questions_asked_ = 0;
    answer_ = UnsavedScriptAnswer::kCancel;
    auto question = std::make_unique<FakeUnsavedScriptQuestion>(questions_asked_, answer_);
    question_ = question.get();
    form_ = std::make_unique<Form1>(
        Form1Dialogs{std::make_unique<FakeMessageBox>(shown_),
                     std::make_unique<FakeScriptFileDialog>(record_, answers_),
                     std::move(question)},
        folder_->filePath("char.chr").toStdString());
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    folder_.reset();
  }

  // --- Open ---------------------------------------------------------------------------------

  void CtrlOOpensAScriptOrACharacterFileAsADropDoes_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::newRow("script") << "knight.txt" << QByteArray("[die]\r\nmove 1, 2, 3, 4, 5\r\n")
                            << "[die]\nmove 1, 2, 3, 4, 5\n";
    QTest::newRow("character file, decompiled")
        << "knight.chr" << kCharacterFile << kCharacterScript;
  }

  void CtrlOOpensAScriptOrACharacterFileAsADropDoes() {
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    const QString path = folder_->filePath(file_name);
    QVERIFY(WriteFileForTest(path, content));
    QTest::keyClicks(&Text1(), "typed");
    answers_.append(path);

    QTest::keyClick(&Text1(), Qt::Key_O, Qt::ControlModifier);

    QCOMPARE(record_.opens_asked, 1);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(Text1().toPlainText(), shown);
    // One undo step takes the whole open back.
    QTest::keyClick(&Text1(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Text1().toPlainText(), QString("typed"));
  }

  void CancelledOpenChangesNothing() {
    QTest::keyClicks(&Text1(), "typed");

    OpenAction().trigger();

    QCOMPARE(record_.opens_asked, 1);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(Text1().toPlainText(), QString("typed"));
  }

  // The reasons themselves are the drop's, tested with it; the Open path must show them the same.
  void FileThatCannotBeOpenedShowsTheDropsMessage_data() {
    QTest::addColumn<QString>("file_name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not UTF-8") << "ansi.txt" << QByteArray("[m\xFC]")
                               << "Not UTF-8 text: byte 2 "
                                  "starts no UTF-8 character";
    QTest::newRow("not a character file")
        << "bad.chr" << QByteArray("\x01\x06\x07", 3) << "Byte 2: unknown record code 7";
  }

  void FileThatCannotBeOpenedShowsTheDropsMessage() {
    QFETCH(QString, file_name);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    const QString path = folder_->filePath(file_name);
    QVERIFY(WriteFileForTest(path, content));
    QTest::keyClicks(&Text1(), "typed");
    answers_.append(path);

    OpenAction().trigger();

    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QString("Posewright"));
    QCOMPARE(shown_[0].text,
             QString("Cannot read file %1:\n%2.").arg(QDir::toNativeSeparators(path), reason));
    QCOMPARE(Text1().toPlainText(), QString("typed"));
  }

  // --- Save script as -------------------------------------------------------------------------

  // Testing plan: the file the script came from decides, in each of its line ends; where none
  // came (typed, a character file) the system's own is taken. The script
  // holds a letter beyond ASCII, which must reach the file as UTF-8.
  void SaveScriptAsKeepsTheLineEndsOfItsFile_data() {
    QTest::addColumn<QString>("opened_name");  // empty: the script is typed
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QByteArray>("saved");
    const QByteArray lf_script("[m\xC3\xBC\x64\x65]\nframe 1 {\n}\n");
    QTest::newRow("LF file stays LF") << "lf.txt" << lf_script << lf_script;
    QTest::newRow("CR LF file stays CR LF")
        << "crlf.txt" << WithLineEnd(lf_script, "\r\n") << WithLineEnd(lf_script, "\r\n");
    QTest::newRow("new script: the system's")
        << "" << QByteArray() << WithLineEnd(lf_script, kSystemLineEnd);
    QTest::newRow("character file: the system's")
        << "knight.chr" << kCharacterFile
        << WithLineEnd(QByteArray(kCharacterScript), kSystemLineEnd);
  }

  void SaveScriptAsKeepsTheLineEndsOfItsFile() {
    QFETCH(QString, opened_name);
    QFETCH(QByteArray, opened);
    QFETCH(QByteArray, saved);
    if (opened_name.isEmpty()) {
      Text1().setPlainText(QString::fromUtf8(saved).replace(kSystemLineEnd, "\n"));
    } else {
      const QString opened_path = folder_->filePath(opened_name);
      QVERIFY(WriteFileForTest(opened_path, opened));
      form_->OpenFile(opened_path);
      QCOMPARE(shown_.size(), 0);
    }
    const QString target = folder_->filePath("saved.txt");
    answers_.append(target);

    QTest::keyClick(&Text1(), Qt::Key_F12);

    QCOMPARE(record_.suggested_save_names.size(), 1);
    QCOMPARE(shown_.size(), 0);
    QCOMPARE(ReadWholeFile(target), saved);
    // Save script as is not Save: the character file is not written.
    QVERIFY(!QFile::exists(folder_->filePath("char.chr")));
  }

  // A shorter script must not leave the tail of the longer file that it replaces.
  void SaveScriptAsReplacesAnExistingFileWhole() {
    const QString target = folder_->filePath("knight.txt");
    QVERIFY(WriteFileForTest(target, QByteArray(100, 'x')));
    Text1().setPlainText("[die]");
    answers_.append(target);

    SaveScriptAsAction().trigger();

    QCOMPARE(shown_.size(), 0);
    QCOMPARE(ReadWholeFile(target), QByteArray("[die]"));
  }

  // The reasons are the writer's own, tested with it. An old file must survive whole: a disk
  // that fills up halfway (a file-size limit of 2 bytes) would otherwise leave "[d" of the script.
  void FailedSaveScriptAsKeepsTheOldFileAndSaysWhy_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("file_size_limit");  // -1: none
    QTest::addColumn<QString>("reason");       // empty: the system's words
    QTest::newRow("read-only file") << "knight.txt" << -1 << "The file is read-only";
#ifndef _WIN32
    QTest::newRow("disk full halfway") << "knight.txt" << 2 << "Cannot write: File too large";
#endif
    QTest::newRow("missing folder") << "no such folder/knight.txt" << -1 << "";
    QTest::newRow("a folder of that name") << "folder.txt" << -1 << "";
  }

  void FailedSaveScriptAsKeepsTheOldFileAndSaysWhy() {
    QFETCH(QString, target);
    QFETCH(int, file_size_limit);
    QFETCH(QString, reason);
    const QString path = folder_->filePath(target);
    const bool read_only = reason == "The file is read-only";
    if (target == "knight.txt") {
#ifndef _WIN32
      if (read_only && ::geteuid() == 0) {
        QSKIP("root may write a read-only file");
      }
#endif
      QVERIFY(WriteFileForTest(path, "old"));
      if (read_only) {
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
      }
    } else if (target == "folder.txt") {
      QVERIFY(QDir(folder_->path()).mkdir(target));
    }
    QTest::keyClicks(&Text1(), "[die]");
    answers_.append(path);

    TriggerWithFileSizeLimit(SaveScriptAsAction(), file_size_limit);

    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_[0].caption, QString("Posewright"));
    const QString named = QString("Cannot write file %1:\n").arg(QDir::toNativeSeparators(path));
    QVERIFY2(shown_[0].text.startsWith(named) && shown_[0].text.endsWith('.'),
             qPrintable(shown_[0].text));
    if (!reason.isEmpty()) {
      QCOMPARE(shown_[0].text, named + reason + '.');
      QCOMPARE(ReadWholeFile(path), QByteArray("old"));
      QCOMPARE(QDir(folder_->path()).entryList(QDir::Files), QStringList{"knight.txt"});
    }
    QVERIFY(!target.contains('/') || !QFile::exists(path));
    QVERIFY(target != "folder.txt" || QFileInfo(path).isDir());
    // Not saved: closing still asks.
    QVERIFY(!form_->close());
    QCOMPARE(questions_asked_, 1);
  }

  // Testing plan: what the dialog offers before anything was saved or opened, after an open of
  // a script and of a character file, and after a save under another name.
  void SaveScriptAsOffersTheNameLastOpenedOrSaved() {
    Text1().setPlainText("[die]");
    SaveScriptAsAction().trigger();  // cancelled

    const QString script = folder_->filePath("knight.txt");
    QVERIFY(WriteFileForTest(script, "[die]\n"));
    form_->OpenFile(script);
    SaveScriptAsAction().trigger();  // cancelled

    QVERIFY(WriteFileForTest(folder_->filePath("rogue.chr"), kCharacterFile));
    form_->OpenFile(folder_->filePath("rogue.chr"));
    const QString saved = folder_->filePath("other name.txt");
    answers_.append(saved);
    SaveScriptAsAction().trigger();
    SaveScriptAsAction().trigger();

    QCOMPARE(shown_.size(), 0);
    QCOMPARE(record_.suggested_save_names,
             (QList<QString>{Documents(), QDir::toNativeSeparators(script),
                             QDir::toNativeSeparators(folder_->filePath("rogue.txt")),
                             QDir::toNativeSeparators(saved)}));
  }

  // --- Save character file as ----------------------------------------------------------------

  // The compiled script where the user chooses, the fixed place untouched; offered beside the
  // script under its name. A script error stops it before the dialog, as it stops Save.
  void SaveCharacterFileAsWritesTheCompiledScriptWhereChosen_data() {
    QTest::addColumn<QString>("opened");  // empty: typed
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("chosen");  // empty: cancelled
    QTest::addColumn<QString>("suggested");
    QTest::addColumn<QString>("message");  // empty: none
    QTest::newRow("typed") << "" << kCharacterScript << "mine.chr"
                           << ""
                           << "";
    QTest::newRow("beside its script") << "knight.txt" << kCharacterScript << "elsewhere.chr"
                                       << "knight.chr"
                                       << "";
    QTest::newRow("cancelled") << "" << kCharacterScript << ""
                               << ""
                               << "";
    QTest::newRow("script error") << ""
                                  << "drawrect x"
                                  << "mine.chr"
                                  << "-"
                                  << "Parameter is not a number on line 1";
  }
  void SaveCharacterFileAsWritesTheCompiledScriptWhereChosen() {
    QFETCH(QString, opened);
    QFETCH(QString, script);
    QFETCH(QString, chosen);
    QFETCH(QString, suggested);
    QFETCH(QString, message);
    if (!opened.isEmpty()) {
      QVERIFY(WriteFileForTest(folder_->filePath(opened), script.toUtf8()));
      form_->OpenFile(folder_->filePath(opened));
    } else {
      Text1().setPlainText(script);
    }
    const QString target = chosen.isEmpty() ? QString() : folder_->filePath(chosen);
    answers_.append(target.isEmpty() ? std::nullopt : std::optional<QString>(target));

    QTest::keyClick(&Text1(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);

    if (suggested == "-") {
      QCOMPARE(record_.suggested_character_file_names.size(), 0);
    } else {
      const QString offered = suggested.isEmpty()
                                  ? Documents()
                                  : QDir::toNativeSeparators(folder_->filePath(suggested));
      QCOMPARE(record_.suggested_character_file_names, QList<QString>{offered});
    }
    QCOMPARE(shown_.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
      QCOMPARE(shown_[0].text, message);
    }
    const bool written = message.isEmpty() && !target.isEmpty();
    QCOMPARE(QFile::exists(target), written);
    if (written) {
      QCOMPARE(ReadWholeFile(target), kCharacterFile);
    }
    QVERIFY(!QFile::exists(folder_->filePath("char.chr")));
  }

  // --- closing --------------------------------------------------------------------------------

  // Each answer, and a save that is part of the answer failing or cancelled: the window closes
  // only when the typed work is in a file or the user let it go.
  void ClosingOverTypedWorkAsks_data() {
    QTest::addColumn<UnsavedScriptAnswer>("answer");
    QTest::addColumn<QString>("save_to");  // the save dialog's answer; empty: cancelled
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Save script") << UnsavedScriptAnswer::kSave << "knight.txt" << true << true;
    QTest::newRow("Save script, dialog cancelled")
        << UnsavedScriptAnswer::kSave << "" << false << false;
    QTest::newRow("Save script, write fails")
        << UnsavedScriptAnswer::kSave << "no such folder/knight.txt" << false << false;
    QTest::newRow("Don't save") << UnsavedScriptAnswer::kDiscard << "" << true << false;
    QTest::newRow("Cancel, or the box closed")
        << UnsavedScriptAnswer::kCancel << "" << false << false;
  }

  void ClosingOverTypedWorkAsks() {
    QFETCH(UnsavedScriptAnswer, answer);
    QFETCH(QString, save_to);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QTest::keyClicks(&Text1(), "[die]");
    answer_ = answer;
    const QString target = save_to.isEmpty() ? QString() : folder_->filePath(save_to);
    if (!target.isEmpty()) {
      answers_.append(target);
    }

    QCOMPARE(form_->close(), closes);

    QCOMPARE(questions_asked_, 1);
    QCOMPARE(form_->isVisible(), !closes);
    QCOMPARE(QFile::exists(target), saved);
    if (saved) {
      QCOMPARE(ReadWholeFile(target), QByteArray("[die]"));
    }
    QCOMPARE(shown_.size(), save_to.contains('/') ? 1 : 0);
    QCOMPARE(Text1().toPlainText(), QString("[die]"));
  }

  // The question names the script's file; Save then writes it there without a dialog. A script
  // decompiled from a character file has no file of its own: Save asks where, as for a new one.
  void SaveOnClosingWritesTheScriptsOwnFile_data() {
    QTest::addColumn<QString>("opened");  // empty: typed
    QTest::addColumn<QString>("named");
    QTest::addColumn<int>("dialogs");
    QTest::newRow("opened script") << "knight.txt"
                                   << "knight.txt" << 0;
    QTest::newRow("typed") << ""
                           << "" << 1;
    QTest::newRow("decompiled character file") << "rogue.chr"
                                               << "" << 1;
  }
  void SaveOnClosingWritesTheScriptsOwnFile() {
    QFETCH(QString, opened);
    QFETCH(QString, named);
    QFETCH(int, dialogs);
    if (!opened.isEmpty()) {
      const QString path = folder_->filePath(opened);
      QVERIFY(WriteFileForTest(path, opened.endsWith(".chr") ? kCharacterFile : "[die]\n"));
      form_->OpenFile(path);
    }
    // Typed, so that the text is changed: a text set whole counts as unchanged.
    Text1().selectAll();
    QTest::keyClicks(&Text1(), "[normal]");
    answer_ = UnsavedScriptAnswer::kSave;
    const QString chosen = folder_->filePath("chosen.txt");
    answers_.append(chosen);

    QVERIFY(form_->close());

    QCOMPARE(question_->Names(), QStringList{named});
    QCOMPARE(record_.suggested_save_names.size(), dialogs);
    const QString written = dialogs == 0 ? folder_->filePath(opened) : chosen;
    QCOMPARE(ReadWholeFile(written), QByteArray("[normal]"));
    QCOMPARE(shown_.size(), 0);
  }

  // Testing plan: every way to reach a state with nothing to lose, and the ways out of it again.
  void ClosingAsksOnlyOverWorkThatNoFileHolds_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing typed") << "" << false;
    QTest::newRow("typed, then deleted") << "type,clear" << false;
    QTest::newRow("typed") << "type" << true;
    QTest::newRow("typed and compiled with Ctrl+S") << "type,compile" << true;
    QTest::newRow("typed and saved as a script") << "type,save as" << false;
    QTest::newRow("saved as a script, then typed") << "type,save as,type" << true;
    QTest::newRow("opened") << "open" << false;
    QTest::newRow("typed, then opened") << "type,open" << false;
    QTest::newRow("opened, then typed") << "open,type" << true;
    QTest::newRow("opened, typed, typing undone") << "open,type,undo" << false;
    QTest::newRow("typed, opened, the open undone") << "type,open,undo" << true;
  }

  void ClosingAsksOnlyOverWorkThatNoFileHolds() {
    QFETCH(QString, steps);
    QFETCH(bool, asks);
    const QString script = folder_->filePath("knight.txt");
    QVERIFY(WriteFileForTest(script, "[die]\n"));
    for (const QString& step : steps.split(',', Qt::SkipEmptyParts)) {
      if (step == "type") {
        QTest::keyClicks(&Text1(), "x");
      } else if (step == "clear") {
        Text1().selectAll();
        QTest::keyClick(&Text1(), Qt::Key_Delete);
      } else if (step == "compile") {
        QTest::keyClick(&Text1(), Qt::Key_S, Qt::ControlModifier);
      } else if (step == "save as") {
        answers_.append(folder_->filePath("saved.txt"));
        SaveScriptAsAction().trigger();
      } else if (step == "open") {
        form_->OpenFile(script);
      } else if (step == "undo") {
        QTest::keyClick(&Text1(), Qt::Key_Z, Qt::ControlModifier);
      }
    }
    QCOMPARE(shown_.size(), 0);

    QCOMPARE(form_->close(), !asks);

    QCOMPARE(questions_asked_, asks ? 1 : 0);
  }

  // --- keys and the mouse ---------------------------------------------------------------------

  void EnterOnTheFocusedSaveButtonSaves() {
    Text1().setPlainText("[die]");
    auto* save = form_->findChild<QPushButton*>("cmdSave");
    save->setFocus();
    QCOMPARE(QApplication::focusWidget(), save);

    QTest::keyClick(save, Qt::Key_Return);

    QCOMPARE(shown_.size(), 0);
    QCOMPARE(ReadWholeFile(folder_->filePath("char.chr")), Bytes({0x01, 0x06}));
  }

  // Enter in the box is a new line, never a Save.
  void EnterInTheTextBoxIsANewLine() {
    QTest::keyClicks(&Text1(), "[die]");
    QTest::keyClick(&Text1(), Qt::Key_Return);

    QCOMPARE(Text1().toPlainText(), QString("[die]\n"));
    QVERIFY(!QFile::exists(folder_->filePath("char.chr")));
  }

  // The box's own menu keeps its editing entries and offers the file actions with their keys.
  void RightClickMenusOfferTheActions_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("the text box") << "Text1";
    QTest::newRow("the window beside it") << "Form1";
  }

  void RightClickMenusOfferTheActions() {
    QFETCH(QString, target);
    QWidget* widget = target == "Text1" ? Text1().viewport() : form_.get();
    const QPoint position = target == "Text1" ? QPoint(10, 10) : QPoint(600, 300);
    QStringList entries;
    // The menu runs its own loop: a queued call reads it from inside and closes it.
    QTimer::singleShot(0, this, [&entries] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) {
        return;
      }
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
          entries.append(action->text().remove('&') + '\t' +
                         action->shortcut().toString(QKeySequence::PortableText));
        }
      }
      menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
    QApplication::sendEvent(widget, &event);

    QVERIFY(entries.contains("Open...\tCtrl+O"));
    QVERIFY(entries.contains("Save script\tCtrl+Shift+S"));
    QVERIFY(entries.contains("Save script as...\tF12"));
    if (target == "Text1") {
      QVERIFY(entries.size() > 2);
    }
  }

 private:
  // With files limited to `limit` bytes (-1: no limit) while the action runs.
  static void TriggerWithFileSizeLimit(QAction& action, int limit) {
#ifdef _WIN32
    QCOMPARE(limit, -1);
    action.trigger();
#else
    rlimit old_limit{};
    if (limit >= 0) {
      // Past the limit a write fails with EFBIG instead of ending the process.
      ::signal(SIGXFSZ, SIG_IGN);
      QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
      rlimit new_limit = old_limit;
      new_limit.rlim_cur = static_cast<rlim_t>(limit);
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &new_limit), 0);
    }
    action.trigger();
    if (limit >= 0) {
      QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old_limit), 0);
    }
#endif
  }

  QPlainTextEdit& Text1() { return *form_->findChild<QPlainTextEdit*>("Text1"); }
  QAction& OpenAction() { return *form_->findChild<QAction*>("openAction"); }
  QAction& SaveScriptAsAction() { return *form_->findChild<QAction*>("saveScriptAsAction"); }

  std::unique_ptr<QTemporaryDir> folder_;
  QList<ShownMessage> shown_;
  FileDialogRecord record_;
  QList<std::optional<QString>> answers_;
  int questions_asked_ = 0;
  const FakeUnsavedScriptQuestion* question_ = nullptr;  // owned by form_
  UnsavedScriptAnswer answer_ = UnsavedScriptAnswer::kCancel;
  std::unique_ptr<Form1> form_;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::Form1ScriptFileTest)
#include "form1_script_file_test.moc"
