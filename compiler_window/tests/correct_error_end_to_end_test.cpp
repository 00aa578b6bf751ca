// A modder's round on the real window and the real message box: a script typed with a faulty third
// line, the box closed, the corrected line typed over the selection, Ctrl+S, and the file's bytes.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/tests/file_bytes.h"
#include "compiler_window/unsaved_script_question.h"

namespace compiler_window {

namespace {

// Keys as a user presses them, into whatever has the focus.
void TypeLines(const QStringList& lines) {
  for (qsizetype index = 0; index < lines.size(); ++index) {
    if (index > 0) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::keyClicks(QApplication::focusWidget(), lines[index]);
  }
}

}  // namespace

class CorrectErrorEndToEndTest : public QObject {
  Q_OBJECT

 private slots:
  void FaultyLineIsCorrectedAndSaved() {
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb" && platform != "windows") {
      QSKIP("needs a display (X under xvfb-run with QT_QPA_PLATFORM=xcb, or Windows)");
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString output = folder.filePath("char.chr");
    Form1 form(
        Form1Dialogs{std::make_unique<QtMessageBoxDialog>(), std::make_unique<QtScriptFileDialog>(),
                     std::make_unique<QtUnsavedScriptQuestion>()},
        output.toStdString());
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto* text1 = form.findChild<QPlainTextEdit*>("Text1");
    auto* save = form.findChild<QPushButton*>("cmdSave");
    QCOMPARE(QApplication::focusWidget(), text1);

    TypeLines({"[normal]", "setrect 0, 0, 64, 96, 1", "move 2, 0, 0", "drawrect 1"});

    // The box runs its own loop: a timer inside it reads the box and closes it with Enter.
    QString seen_text;
    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      answer.stop();
      seen_text = box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start();
    QTest::mouseClick(save, Qt::LeftButton);

    QCOMPARE(seen_text, QString("Move requires five parameters. Line: 3"));
    QVERIFY(!QFile::exists(output));
    QCOMPARE(text1->textCursor().selectedText(), QString("move 2, 0, 0"));
    // Xvfb runs no window manager to hand the activation back once the box is gone; a desktop's
    // does, as Windows does for the box's owner.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), text1);
    QTest::qWait(200);
    SaveArtifact(form.screen()->grabWindow(form.winId()).toImage(), "posewright-error-line.png");

    TypeLines({"move 2, 0, 0, 0, 4"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(text1->toPlainText(),
             QString("[normal]\nsetrect 0, 0, 64, 96, 1\nmove 2, 0, 0, 0, 4\ndrawrect 1"));
    QCOMPARE(ReadWholeFile(output), Bytes({0x01, 0x02,                          // [normal]
                                           0x02, 0x00, 0x00, 0x40, 0x60, 0x01,  // setrect
                                           0x05, 0x02, 0x00, 0x00, 0x00, 0x04,  // move
                                           0x08, 0x01}));                       // drawrect
  }

 private:
  static void SaveArtifact(const QImage& image, const QString& name) {
    const QDir folder(QStringLiteral(ARTIFACT_FOLDER));
    if (folder.mkpath(".")) {
      image.save(folder.filePath(name), "PNG");
    }
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::CorrectErrorEndToEndTest)
#include "correct_error_end_to_end_test.moc"
