// The toolkit's own dialogs behind dlgMain and the message box, answered as a user would.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/message_box_dialog.h"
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
    QVERIFY(dlgMain.ShowOpen());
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
    QVERIFY(dlgMain.ShowOpen());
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
    QVERIFY(dlgMain.ShowSave());
    QCOMPARE(dlgMain.FileName(), QDir::toNativeSeparators(directory_.filePath("my.dat")));
  }

  // As with the common dialog, a cancel leaves the last chosen name in place.
  void CancelAnswersFalseAndKeepsTheLastName() {
    QtFileDialog dlgMain;
    WhenShown<QFileDialog>(
        [&](QFileDialog& dialog) { TypeFileName(dialog, directory_.filePath("my.dat")); });
    QVERIFY(dlgMain.ShowSave());
    WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
    QVERIFY(!dlgMain.ShowOpen());
    QCOMPARE(dlgMain.FileName(), QDir::toNativeSeparators(directory_.filePath("my.dat")));
  }

  void MessageBoxHasTheCaptionNoIconAndOneOkButton() {
    QtMessageBoxDialog message_box;
    bool seen = false;
    WhenShown<QMessageBox>([&](QMessageBox& box) {
      seen = true;
      QCOMPARE(box.windowTitle(), QString("Plumora Mod Creator"));
      QCOMPARE(box.text(), QString("/mods/a.bmp: no such file"));
      QCOMPARE(box.icon(), QMessageBox::NoIcon);
      QCOMPARE(box.buttons().size(), 1);
      QCOMPARE(box.standardButton(box.buttons().front()), QMessageBox::Ok);
      QTest::mouseClick(box.buttons().front(), Qt::LeftButton);
    });
    message_box.Show("/mods/a.bmp: no such file");
    QVERIFY(seen);
  }

 private:
  QTemporaryDir directory_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::RealDialogsTest)
#include "real_dialogs_test.moc"
