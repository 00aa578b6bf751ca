// The real file dialogs: which filters they offer first, and what each gives back.
#include "compiler_window/script_file_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace compiler_window {

namespace {

// Runs `act` on the file dialog once its own loop has shown it.
void WhenShown(QObject* context, std::function<void(QFileDialog&)> act) {
  auto* timer = new QTimer(context);
  QObject::connect(timer, &QTimer::timeout, [timer, act = std::move(act)] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      return;
    }
    timer->deleteLater();
    timer->stop();
    act(*dialog);
  });
  timer->start(10);
}

}  // namespace

class ScriptFileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Both kinds at once first, so that a character file is never hidden until a filter is changed.
  // It starts in the folder it is given.
  void OpenOffersScriptsAndCharacterFilesTogetherFirst() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList filters;
    QString started_in;
    WhenShown(this, [&](QFileDialog& dialog) {
      filters = dialog.nameFilters();
      started_in = dialog.directory().absolutePath();
      dialog.reject();
    });
    QtScriptFileDialog dialogs;
    QCOMPARE(dialogs.AskFileToOpen(QDir::toNativeSeparators(folder.path())), std::nullopt);
    QCOMPARE(started_in, QDir(folder.path()).absolutePath());
    QCOMPARE(filters, (QStringList{"Plumora files (*.txt *.chr)", "Scripts (*.txt)",
                                   "Character files (*.chr)", "All files (*)"}));
  }

  // A name typed without a suffix is a character file's.
  void SaveCharacterFileAsProposesTheChrSuffix() {
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QStringList filters;
    WhenShown(this, [&](QFileDialog& dialog) {
      filters = dialog.nameFilters();
      auto* name_box = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      QVERIFY(name_box != nullptr);
      name_box->setText(folder.filePath(QStringLiteral("knight")));
      QTest::keyClick(name_box, Qt::Key_Return);
    });
    QtScriptFileDialog dialogs;
    const std::optional<QString> chosen = dialogs.AskCharacterFileToSave(QString());
    QCOMPARE(filters, (QStringList{"Character files (*.chr)", "All files (*)"}));
    QVERIFY(chosen.has_value());
    QVERIFY2(chosen->endsWith(QStringLiteral("knight.chr")), qPrintable(*chosen));
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ScriptFileDialogTest)
#include "script_file_dialog_test.moc"
