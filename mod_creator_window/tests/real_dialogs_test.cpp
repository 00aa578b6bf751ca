// The toolkit's own dialogs behind dlgMain and the message box, answered as a user would.
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

#include "mod_archive/random_source.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/message_box_dialog.h"
#include "mod_creator_window/replace_question.h"
#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

namespace {

// The user puts the file's full path into the name box and presses Enter; the
// text is pasted rather than typed, so that no completion list takes the Enter.
void TypeFileName(QFileDialog& dialog, const QString& path) {
  auto* name_box = dialog.findChild<QLineEdit*>("fileNameEdit");
  QVERIFY(name_box != nullptr);
  name_box->setText(path);
  QTest::keyClick(name_box, Qt::Key_Return);
}

// Runs `answer` on the modal dialog once it is up, from inside its own loop.
template <typename Dialog>
void WhenShown(const std::function<void(Dialog&)>& answer) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;
    }
    timer->stop();
    timer->deleteLater();
    answer(*dialog);
    // A failed check inside `answer` returns early; the test must not hang.
    if (dialog->isVisible()) {
      dialog->reject();
    }
  });
  timer->start(10);
}

// Once the modal dialog is up, lets `look` see it, then presses `key` where the keyboard is and
// returns at once: a letter clicks its button the animated way, a moment later, from the
// dialog's own loop. A wait for that here, in a loop inside the dialog's, would keep the
// dialog's loop on Windows from seeing its end until some other event came (half a minute under
// Wine). A dialog still up long after is rejected, so that a test that fails does not hang.
template <typename Dialog>
void PressWhenShown(Qt::Key key, const std::function<void(Dialog&)>& look) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [timer, key, look] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) {
      return;
    }
    timer->stop();
    timer->deleteLater();
    look(*dialog);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr && focus->window() == dialog ? focus : dialog, key);
    QTimer::singleShot(10000, dialog, [dialog] { dialog->reject(); });
  });
  timer->start(10);
}

// A local time as a file's modification time.
std::filesystem::file_time_type FileTime(const QDateTime& time) {
  const std::chrono::sys_time<std::chrono::milliseconds> system{
      std::chrono::milliseconds(time.toMSecsSinceEpoch())};
  return std::chrono::file_clock::from_sys(system);
}

// skin.bmp of two.dat over an older, larger skin.bmp.
mod_archive::ExistingFileQuestion SkinQuestion(const QString& folder) {
  mod_archive::ExistingFileQuestion question;
  question.target = window_common::PathFromText(folder) / "skin.bmp";
  question.target_size = 1234567;
  question.target_modified = FileTime(QDateTime(QDate(2023, 3, 12), QTime(14, 5)));
  question.entry.archive = window_common::PathFromText(folder) / "two.dat";
  question.entry.stamp = {2000000, FileTime(QDateTime(QDate(2024, 11, 5), QTime(9, 30)))};
  question.entry.index = 1;
  question.entry.name = "skin.bmp";
  question.entry.size = 1100000;
  return question;
}

// Form1 with the real message box; only the file dialog is answered by the test.
class WindowWithTheRealBox {
 public:
  explicit WindowWithTheRealBox(
      std::chrono::milliseconds progress_delay = window_common::kProgressDelay) {
    auto dialog = std::make_unique<FakeFileDialog>();
    dlgMain_ = dialog.get();
    Form1Settings settings;
    settings.progress_delay = progress_delay;
    form_ = std::make_unique<Form1>(std::move(dialog), std::make_unique<QtMessageBoxDialog>(),
                                    random_, std::move(settings));
    form_->show();
    form_->activateWindow();
    if (!QTest::qWaitForWindowActive(form_.get())) {
      qWarning("Form1 did not become the active window");
    }
  }

  void AddFiles(const QStringList& files) {
    dlgMain_->ChooseSeveral(files);
    Click("cmdAdd");
  }

  // Returns once the message box, if any, has been answered.
  void SaveAs(const QString& archive) {
    dlgMain_->Choose(archive);
    Click("cmdSave");
    QVERIFY(WorkEnds(*form_));
  }

  QStringList VisibleWindowsBesideTheForm() const { return VisibleWindowsBeside(*form_); }

 private:
  void Click(const char* name) {
    QTest::mouseClick(form_->findChild<QPushButton*>(name), Qt::LeftButton);
  }

  mod_archive::Mt19937RandomSource random_;
  FakeFileDialog* dlgMain_ = nullptr;
  std::unique_ptr<Form1> form_;
};

}  // namespace

class RealDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(directory_.isValid()); }

  void OpenDialogGivesTheFullPathOfTheChosenFile() {
    const QString chosen = directory_.filePath("skin.bmp");
    QVERIFY(WriteFile(chosen, "pixels"));
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
      TypeFileName(dialog, chosen);
    });
    QVERIFY(dlgMain.ShowOpen({}));
    QCOMPARE(dlgMain.FileName(), QDir::toNativeSeparators(chosen));
  }

  // Several names in the name box, quoted, as the dialog itself writes a multiple selection there.
  void OpenDialogGivesSeveralFilesInTheDialogsOrder() {
    const QStringList chosen{directory_.filePath("skin.bmp"), directory_.filePath("font.bmp")};
    for (const QString& path : chosen) {
      QVERIFY(WriteFile(path, "pixels"));
    }
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
      TypeFileName(dialog, '"' + chosen.join(R"(" ")") + '"');
    });
    QVERIFY(dlgMain.ShowOpen({}));
    const QStringList expected{QDir::toNativeSeparators(chosen[0]),
                               QDir::toNativeSeparators(chosen[1])};
    QCOMPARE(dlgMain.FileNames(), expected);
    QCOMPARE(dlgMain.FileName(), expected.front());
  }

  void SaveDialogGivesTheFullPathOfANewFile() {
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptSave);
      TypeFileName(dialog, directory_.filePath("my.dat"));
    });
    QVERIFY(dlgMain.ShowSave({}));
    QCOMPARE(dlgMain.FileName(), QDir::toNativeSeparators(directory_.filePath("my.dat")));
  }

  // A name typed without a suffix is an archive's: .dat is added; a suffix of the user's stays.
  void SaveDialogProposesTheDatSuffix_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("no suffix") << "my"
                               << "my.dat";
    QTest::newRow("a suffix of its own") << "my.mod"
                                         << "my.mod";
  }
  void SaveDialogProposesTheDatSuffix() {
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>(
        [&](QFileDialog& dialog) { TypeFileName(dialog, directory_.filePath(typed)); });
    QVERIFY(dlgMain.ShowSave({}));
    QCOMPARE(dlgMain.FileName(), QDir::toNativeSeparators(directory_.filePath(chosen)));
  }

  void OpenArchiveDialogGivesTheChosenArchives() {
    const QString chosen = directory_.filePath("my_mod.txt");
    QVERIFY(WriteFile(chosen, QByteArray("PlumoFile\x00", 10)));
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.acceptMode(), QFileDialog::AcceptOpen);
      QCOMPARE(dialog.fileMode(), QFileDialog::ExistingFiles);
      // Archives first; any file may be one, whatever its name.
      QCOMPARE(dialog.nameFilters(), (QStringList{"Mod archives (*.dat)", "All files (*)"}));
      TypeFileName(dialog, chosen);
    });
    QVERIFY(dlgMain.ShowOpenArchive({}));
    QCOMPARE(dlgMain.FileNames(), QStringList{QDir::toNativeSeparators(chosen)});
  }

  // Each dialog opens the folder it is given, and proposes the name of a file (or folder) given.
  void DialogsStartWhereTheyAreTold_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("proposed");
    const QString here = directory_.path();
    const QString archive = directory_.filePath("my_mod.dat");
    for (const QString kind : {"open", "open archive", "save"}) {
      QTest::addRow("%s a folder", qPrintable(kind)) << kind << here << here << "";
    }
    QTest::newRow("save over an archive") << "save" << archive << here << archive;
    QTest::newRow("unpack into a new folder")
        << "folder" << directory_.filePath("my_mod") << here << directory_.filePath("my_mod");
  }
  void DialogsStartWhereTheyAreTold() {
    QFETCH(QString, kind);
    QFETCH(QString, start);
    QFETCH(QString, folder);
    QFETCH(QString, proposed);
    QVERIFY(WriteFile(directory_.filePath("my_mod.dat"), "PlumoFile"));
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      QCOMPARE(dialog.directory().absolutePath(), QDir(folder).absolutePath());
      if (!proposed.isEmpty()) {
        QCOMPARE(dialog.selectedFiles().value(0), proposed);
      }
      dialog.reject();
    });
    const QString native = QDir::toNativeSeparators(start);
    const bool chosen = kind == "open"           ? dlgMain.ShowOpen(native)
                        : kind == "open archive" ? dlgMain.ShowOpenArchive(native)
                        : kind == "save"         ? dlgMain.ShowSave(native)
                                                 : dlgMain.ShowFolder(native);
    QVERIFY(!chosen);
  }

  // As with the common dialog, a cancel leaves the last chosen name in place.
  void CancelAnswersFalseAndKeepsTheLastName() {
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>(
        [&](QFileDialog& dialog) { TypeFileName(dialog, directory_.filePath("my.dat")); });
    QVERIFY(dlgMain.ShowSave({}));
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    QVERIFY(!dlgMain.ShowOpen({}));
    QCOMPARE(dlgMain.FileName(), QDir::toNativeSeparators(directory_.filePath("my.dat")));
  }

  // A file's name as the user gave it reaches the box and reads as written, markup and all:
  // shown as rich text, "<b>skin</b>" would read as a bold "skin".
  void RefusedSaveNamesTheFileInTheBoxAsWritten() {
    const QString missing = QDir::toNativeSeparators(directory_.filePath("<b>skin</b> & co.bmp"));
    WindowWithTheRealBox window;
    window.AddFiles({missing});
    struct {
      bool shown = false;
      QString caption;
      QString text;
      Qt::TextFormat label_format = Qt::AutoText;
      QMessageBox::Icon icon = QMessageBox::Warning;
      QList<QMessageBox::StandardButton> buttons;
    } seen;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      seen.shown = true;
      seen.caption = box.windowTitle();
      seen.text = box.text();
      if (const auto* label = box.findChild<QLabel*>("qt_msgbox_label"); label != nullptr) {
        seen.label_format = label->textFormat();
      }
      seen.icon = box.icon();
      for (QAbstractButton* button : box.buttons()) {
        seen.buttons.append(box.standardButton(button));
      }
      QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    window.SaveAs(directory_.filePath("out.dat"));

    QVERIFY(seen.shown);
    QCOMPARE(seen.caption, QString("Plumora Mod Creator"));
#ifdef _WIN32
    // No Windows file can have such a name (and its slash is a separator there): the reason is
    // the system's, the name is shown as it was listed.
    QVERIFY2(seen.text.startsWith(missing + ": "), qPrintable(seen.text));
#else
    QCOMPARE(seen.text, missing + ": no such file");
#endif
    QCOMPARE(seen.label_format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  }

  // The user reads the message of a refused save for longer than the progress dialog's delay,
  // then presses Enter: it closes the box, and no other window has opened in the meantime.
  void EnterClosesARefusedSavesBoxAndNothingElseOpens() {
    QVERIFY(QDir(directory_.path()).mkdir("sub"));
    const QStringList files{directory_.filePath("a.txt"), directory_.filePath("sub/A.TXT")};
    for (const QString& file : files) {
      QVERIFY(WriteFile(file, "content"));
    }
    WindowWithTheRealBox window(std::chrono::milliseconds(20));
    window.AddFiles(files);
    bool shown = false;
    QStringList beside_the_box;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      shown = true;
      QTest::qWait(300);
      beside_the_box = window.VisibleWindowsBesideTheForm();
      beside_the_box.removeOne(QString("QMessageBox \"Plumora Mod Creator\""));
      QWidget* focus = QApplication::focusWidget();
      QVERIFY(focus != nullptr);
      QVERIFY2(focus->window() == &box, focus->window()->metaObject()->className());
      QTest::keyClick(focus, Qt::Key_Return);
      QVERIFY(!box.isVisible());
    });
    window.SaveAs(directory_.filePath("out.dat"));
    QTest::qWait(300);

    QVERIFY(shown);
    QVERIFY2(beside_the_box.isEmpty(), qPrintable(beside_the_box.join(", ")));
    const QStringList after_the_box = window.VisibleWindowsBesideTheForm();
    QVERIFY2(after_the_box.isEmpty(), qPrintable(after_the_box.join(", ")));
  }

  // The close question: each button and key gives its answer; Escape is Cancel.
  void CloseQuestionGivesEachAnswer_data() {
    QTest::addColumn<QString>("way_out");  // a button's text, or a key
    QTest::addColumn<int>("answer");
    QTest::newRow("Save...") << "&Save..." << static_cast<int>(UnsavedListAnswer::kSave);
    QTest::newRow("Don't save") << "Do&n't save" << static_cast<int>(UnsavedListAnswer::kDiscard);
    QTest::newRow("N") << "key N" << static_cast<int>(UnsavedListAnswer::kDiscard);
    QTest::newRow("Escape") << "Escape" << static_cast<int>(UnsavedListAnswer::kCancel);
  }
  void CloseQuestionGivesEachAnswer() {
    QFETCH(QString, way_out);
    QFETCH(int, answer);
    QStringList buttons;
    const auto note_buttons = [&buttons](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        buttons.append(button->text());
      }
    };
    if (way_out.startsWith("key ")) {
      PressWhenShown<QMessageBox>(static_cast<Qt::Key>(way_out.back().toUpper().unicode()),
                                  note_buttons);
    } else {
      WhenShown<QMessageBox>([&](QMessageBox& box) {
        note_buttons(box);
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box.buttons()) {
          chosen = button->text() == way_out ? button : chosen;
        }
        if (chosen != nullptr) {
          QTest::mouseClick(chosen, Qt::LeftButton);
        } else {
          QTest::keyClick(&box, Qt::Key_Escape);
        }
      });
    }
    QtUnsavedListQuestion question;
    QCOMPARE(static_cast<int>(question.Ask()), answer);
    // Cancel is the toolkit's own button, in the system's words.
    QCOMPARE(buttons.size(), 3);
    QVERIFY(buttons.contains("&Save...") && buttons.contains("Do&n't save"));
  }

  // The replace question: each answer by its letter, Enter is Skip and Escape Cancel, each
  // letter a button of its own.
  void ReplaceQuestionGivesEachAnswerByItsKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    using enum mod_archive::ExistingFileAnswer;
    QTest::newRow("R") << static_cast<int>(Qt::Key_R) << static_cast<int>(kReplace);
    QTest::newRow("A") << static_cast<int>(Qt::Key_A) << static_cast<int>(kReplaceAll);
    QTest::newRow("S") << static_cast<int>(Qt::Key_S) << static_cast<int>(kSkip);
    QTest::newRow("K") << static_cast<int>(Qt::Key_K) << static_cast<int>(kSkipAll);
    QTest::newRow("B") << static_cast<int>(Qt::Key_B) << static_cast<int>(kKeepBoth);
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return) << static_cast<int>(kSkip);
    QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape) << static_cast<int>(kCancel);
  }
  void ReplaceQuestionGivesEachAnswerByItsKey() {
    QFETCH(int, key);
    QFETCH(int, answer);
    QStringList buttons;
    bool focus_in_box = false;
    PressWhenShown<QMessageBox>(static_cast<Qt::Key>(key), [&](QMessageBox& box) {
      for (QAbstractButton* button : box.buttons()) {
        buttons.append(button->text());
      }
      // The key goes where the box puts the keyboard, as the user finds it.
      const QWidget* focus = QApplication::focusWidget();
      focus_in_box = focus != nullptr && focus->window() == &box;
    });
    QtReplaceQuestion question;
    QCOMPARE(static_cast<int>(question.Ask(SkinQuestion(directory_.path()))), answer);
    QVERIFY(focus_in_box);
    // Cancel is the toolkit's own button, in the system's words.
    QCOMPARE(buttons.size(), 6);
    for (const char* text : {"&Replace", "Replace &all", "&Skip", "S&kip all", "Keep &both"}) {
      QVERIFY2(buttons.contains(text), text);
    }
  }

  // Both files as a modder weighs them: the file's path, each size with its exact bytes, the
  // existing file's date, and the entry's archive with its date, as plain text.
  void ReplaceQuestionShowsBothFilesSizesAndDates() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString text;
    Qt::TextFormat format = Qt::AutoText;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      text = box.text();
      format = box.textFormat();
      QTest::keyClick(&box, Qt::Key_Escape);
    });
    QtReplaceQuestion question;
    const auto answer = question.Ask(SkinQuestion(directory_.path()));
    QLocale::setDefault(QLocale::system());

    QCOMPARE(answer, mod_archive::ExistingFileAnswer::kCancel);
    QCOMPARE(format, Qt::PlainText);
    const QString file = QDir::toNativeSeparators(directory_.filePath("skin.bmp"));
    QCOMPARE(text, file +
                       " already exists. Replace it?\n\n"
                       "Existing file: 1.2 MB (1,234,567 bytes), modified 3/12/23 2:05 PM\n"
                       "Entry of two.dat: 1.0 MB (1,100,000 bytes), archive modified "
                       "11/5/24 9:30 AM");
  }

 private:
  QTemporaryDir directory_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::RealDialogsTest)
#include "real_dialogs_test.moc"
