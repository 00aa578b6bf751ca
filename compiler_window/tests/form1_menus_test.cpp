// The menu bar, the status line and where the dialogs start: each menu item is the action of its
// key and of the script's context menu, and the status line says what the last action did.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "window_common/status_line.h"
#include "window_common/testing/menu_item.h"

namespace compiler_window {

using window_common::testing::MenuItem;

namespace {

bool WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

}  // namespace

class Form1MenusTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    shown_.clear();
    record_ = {};
    answers_.clear();
    MakeForm();
  }
  void cleanup() {
    form_.reset();
    folder_.reset();
  }

  void MenusHoldTheirItemsWithAccessKeys_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("File") << "fileMenu"
                          << QStringList{"&Open...",
                                         "Open &recent",
                                         "",
                                         "&Save character file",
                                         "Save c&haracter file as...",
                                         "",
                                         "Save scr&ipt",
                                         "Save script &as...",
                                         "",
                                         "E&xit"};
    QTest::newRow("Edit") << "editMenu"
                          << QStringList{"&Undo",
                                         "&Redo",
                                         "",
                                         "Cu&t",
                                         "&Copy",
                                         "&Paste",
                                         "",
                                         "Select &all",
                                         "",
                                         "&Go to error",
                                         "&Next problem",
                                         "Pre&vious problem",
                                         "&Quick fix...",
                                         "",
                                         "Pro&blems",
                                         "",
                                         "&Find...",
                                         "Rep&lace...",
                                         "Find ne&xt",
                                         "Find previ&ous",
                                         "",
                                         "Co&mplete",
                                         "Show param&eters"};
    QTest::newRow("View") << "viewMenu" << QStringList{"&Fold", "&Unfold"};
    QTest::newRow("Go") << "goMenu" << QStringList{"&Outline...", "Go to &line..."};
    QTest::newRow("Help") << "helpMenu"
                          << QStringList{"&Keyboard shortcuts", "&About Posewright"};
  }
  void MenusHoldTheirItemsWithAccessKeys() {
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    auto* found = form_->findChild<QMenu*>(menu);
    QVERIFY(found != nullptr);
    QVERIFY(found->title().contains('&'));
    QStringList texts;
    for (const QAction* action : found->actions()) {
      texts.append(action->text());
    }
    QCOMPARE(texts, items);
  }

  // The Edit menu's items work on the script wherever the focus is.
  void EditItemsWorkOnTheScript() {
    Text1().setFocus();
    QTest::keyClicks(&Text1(), "[die]");
    QVERIFY(MenuItem(*form_, "editMenu", "Undo")->isEnabled());
    QVERIFY(!MenuItem(*form_, "editMenu", "Copy")->isEnabled());
    MenuItem(*form_, "editMenu", "Select all")->trigger();
    QCOMPARE(Text1().textCursor().selectedText(), QString("[die]"));
    QVERIFY(MenuItem(*form_, "editMenu", "Copy")->isEnabled());
    MenuItem(*form_, "editMenu", "Cut")->trigger();
    QCOMPARE(Text1().toPlainText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QString("[die]"));
    QVERIFY(MenuItem(*form_, "editMenu", "Paste")->isEnabled());
    MenuItem(*form_, "editMenu", "Paste")->trigger();
    MenuItem(*form_, "editMenu", "Paste")->trigger();
    QCOMPARE(Text1().toPlainText(), QString("[die][die]"));
    MenuItem(*form_, "editMenu", "Undo")->trigger();
    QCOMPARE(Text1().toPlainText(), QString("[die]"));
    MenuItem(*form_, "editMenu", "Redo")->trigger();
    QCOMPARE(Text1().toPlainText(), QString("[die][die]"));
  }

  // What each save and open says when it has ended.
  void StatusLineSaysWhatTheLastActionDid() {
    Text1().setPlainText("[die]\ndrawrect 1");
    QTest::keyClick(&Text1(), Qt::Key_S, Qt::ControlModifier);
    const QString character_file = QDir::toNativeSeparators(folder_->filePath("char.chr"));
    QCOMPARE(Status(), QString("Saved %1 (%2 bytes)")
                           .arg(character_file)
                           .arg(QFileInfo(character_file).size()));

    const QString script = folder_->filePath("knight.txt");
    QVERIFY(WriteFile(script, "[die]\n"));
    form_->OpenFile(script);
    QCOMPARE(Status(), QString("Opened %1").arg(QDir::toNativeSeparators(script)));

    form_->OpenFile(folder_->filePath("gone.txt"));
    QVERIFY2(Status().startsWith("Nothing opened: cannot read file "), qPrintable(Status()));

    // Save script writes the script's own file, without a dialog.
    Text1().appendPlainText("drawrect 2");
    QTest::keyClick(&Text1(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(record_.suggested_save_names.size(), 0);
    QCOMPARE(Status(), QString("Saved %1 (%2 bytes)")
                           .arg(QDir::toNativeSeparators(script))
                           .arg(QFileInfo(script).size()));
    QVERIFY(!Text1().document()->isModified());

    answers_.append(folder_->filePath("no/such/folder/x.chr"));
    QTest::keyClick(&Text1(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY2(Status().startsWith("Nothing written: cannot write file "), qPrintable(Status()));
  }

  // A script without a file of its own asks where, as Save script as does.
  void SaveScriptWithoutAFileAsks() {
    Text1().setPlainText("[die]");
    const QString chosen = folder_->filePath("new.txt");
    answers_.append(chosen);
    MenuItem(*form_, "fileMenu", "Save script")->trigger();
    QCOMPARE(record_.suggested_save_names.size(), 1);
    QVERIFY(QFile::exists(chosen));
    MenuItem(*form_, "fileMenu", "Save script")->trigger();
    QCOMPARE(record_.suggested_save_names.size(), 1);
  }

  // Open starts in the user's documents, then in the folder last opened from, in the next run
  // too.
  void OpenStartsInTheFolderLastUsed() {
    const QString script = folder_->filePath("knight.txt");
    QVERIFY(WriteFile(script, "[die]\n"));
    answers_.append(script);
    MenuItem(*form_, "fileMenu", "Open...")->trigger();
    MakeForm();
    MenuItem(*form_, "fileMenu", "Open...")->trigger();
    QCOMPARE(record_.open_starts,
             (QList<QString>{QDir::toNativeSeparators(QStandardPaths::writableLocation(
                                 QStandardPaths::DocumentsLocation)),
                             QDir::toNativeSeparators(folder_->path())}));
  }

  // Files opened and saved are kept for the next run; one gone since is said and dropped.
  void RecentFilesOutliveTheWindow() {
    const QString kept = folder_->filePath("knight.txt");
    const QString gone = folder_->filePath("rogue.txt");
    QVERIFY(WriteFile(kept, "[die]\n"));
    QVERIFY(WriteFile(gone, "[normal]\n"));
    form_->OpenFile(kept);
    form_->OpenFile(gone);
    QVERIFY(QFile::remove(gone));
    MakeForm();
    auto* recent = form_->findChild<QMenu*>("recentMenu");
    QStringList texts;
    for (const QAction* action : recent->actions()) {
      texts.append(action->text());
    }
    QCOMPARE(texts, (QStringList{"&1 " + QDir::toNativeSeparators(gone),
                                 "&2 " + QDir::toNativeSeparators(kept)}));
    recent->actions().at(0)->trigger();
    QCOMPARE(shown_.size(), 1);
    QCOMPARE(shown_.front().text, QDir::toNativeSeparators(gone) +
                                      ": no such file; it is taken off the recent files.");
    QCOMPARE(recent->actions().size(), 1);
    recent->actions().at(0)->trigger();
    QCOMPARE(Text1().toPlainText(), QString("[die]\n"));
  }

 private:
  QPlainTextEdit& Text1() { return *form_->findChild<QPlainTextEdit*>("Text1"); }
  QString Status() { return form_->findChild<window_common::StatusLine*>("statusLine")->Text(); }

  // A window of a new run, over the same settings file.
  void MakeForm() {
    form_.reset();
    form_ = std::make_unique<Form1>(
        Form1Dialogs{std::make_unique<FakeMessageBox>(shown_),
                     std::make_unique<FakeScriptFileDialog>(record_, answers_),
                     std::make_unique<FakeUnsavedScriptQuestion>(questions_asked_, answer_)},
        folder_->filePath("char.chr").toStdString(),
        std::make_shared<QSettings>(folder_->filePath("settings.ini"), QSettings::IniFormat));
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  std::unique_ptr<QTemporaryDir> folder_;
  QList<ShownMessage> shown_;
  FileDialogRecord record_;
  QList<std::optional<QString>> answers_;
  int questions_asked_ = 0;
  UnsavedScriptAnswer answer_ = UnsavedScriptAnswer::kDiscard;
  std::unique_ptr<Form1> form_;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::Form1MenusTest)
#include "form1_menus_test.moc"
