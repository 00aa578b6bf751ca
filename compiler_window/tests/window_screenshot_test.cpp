// The real window on a real X display: screenshots for a reviewer, and one Save through the real
// message box.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/message_box_dialog.h"
#include "compiler_window/problem_marks.h"
#include "compiler_window/script_colours.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/script_file_dialog.h"
#include "compiler_window/script_structure.h"
#include "compiler_window/unsaved_script_question.h"
#include "window_common/language.h"

namespace compiler_window {

namespace {

const char kSampleScript[] =
    "[header]\n"
    "setrect 0, 0, 64, 96, 1\n"
    "[normal]\n"
    "frame 3 {\n"
    "setrect 0, 0, 64, 96, 1\n"
    "move 2, 0, 0, 0, 4\n"
    "drawrect 1\n"
    "}\n"
    "[die]\n";

const char kEditorScript[] =
    "[header]\n"
    "setrect 0, 0, 64, 96, 1\n"
    "[normal]\n"
    "fram 3 {\n"
    "setrect 0, 0, 64, 96, 1\n"
    "move 2, 0, 0, 0\n"
    "drawrect 1\n"
    "}\n";

bool MarksBothKinds(const ScriptEditor& editor) {
  const ProblemMarks& marks = editor.Marks();
  return marks.ErrorCount() > 0 && marks.WarningCount() > 0;
}

// The reddest pixel of `image` (the window's picture) below the line of mark `index`: the mark
// lies under the text, between the line's baseline and its bottom.
QColor ReddestPixelUnderMark(const QImage& image, const ScriptEditor& editor, const QWidget& window,
                             int index) {
  QTextCursor cursor(editor.document());
  cursor.setPosition(editor.Marks().Range(index).start);
  const QRect line = editor.cursorRect(cursor);
  const qreal ratio = window.devicePixelRatio();
  const QPoint top_left = editor.viewport()->mapTo(&window, QPoint(line.left(), line.top()));
  const QPoint bottom_right =
      editor.viewport()->mapTo(&window, QPoint(editor.viewport()->width() - 1, line.bottom() + 2));
  QColor reddest(Qt::white);
  const auto redness = [](const QColor& colour) {
    return colour.red() - (colour.green() + colour.blue()) / 2;
  };
  for (int y = qRound(top_left.y() * ratio); y <= qRound(bottom_right.y() * ratio); ++y) {
    for (int x = qRound(top_left.x() * ratio); x <= qRound(bottom_right.x() * ratio); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (redness(pixel) > redness(reddest)) {
        reddest = pixel;
      }
    }
  }
  return reddest;
}

int PixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      count += image.pixel(x, y) == colour.rgb() ? 1 : 0;
    }
  }
  return count;
}

// At a device pixel ratio of 2 the pictures are named as for high-density screens: name@2x.png.
QString ArtifactName(const char* name) {
  const qreal ratio = qApp->devicePixelRatio();
  const QString suffix = ratio == 1 ? QString() : QStringLiteral("@%1x").arg(ratio);
  return QString::fromUtf8(name) + suffix + QStringLiteral(".png");
}

// What the X server shows of the window, not what the widget would paint; but where the window
// is larger than the virtual screen (at a scale of 2), the server holds only part of it, and the
// widget's own painting at that scale is the picture.
QImage ScreenImageOf(QWidget& widget) {
  if (!widget.screen()->geometry().contains(widget.frameGeometry())) {
    return widget.grab().toImage();
  }
  return widget.screen()->grabWindow(widget.winId()).toImage();
}

bool IsOneColour(const QImage& image) {
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

class WindowScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(folder_.isValid());
    form_ = std::make_unique<Form1>(
        Form1Dialogs{std::make_unique<QtMessageBoxDialog>(), std::make_unique<QtScriptFileDialog>(),
                     std::make_unique<QtUnsavedScriptQuestion>()},
        folder_.filePath("char.chr").toStdString());
    text1_ = form_->findChild<QPlainTextEdit*>("Text1");
    save_ = form_->findChild<QPushButton*>("cmdSave");
    QVERIFY(text1_ != nullptr && save_ != nullptr);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  void cleanup() {
    form_.reset();
    window_common::UseLanguage(QLocale(QLocale::English));
  }

  void WindowShowsTheScript() {
    text1_->setPlainText(kSampleScript);
    QTest::qWait(200);

    const QImage image = ScreenImageOf(*form_);
    QCOMPARE(image.size(), form_->size() * form_->devicePixelRatio());
    QVERIFY(!IsOneColour(image));
    QVERIFY(SaveArtifact(image, ArtifactName("posewright-window")));
    QCOMPARE(QApplication::focusWidget(), text1_);
  }

  // Colours, a line the compiler ignores, and the problems marked while the user types: the
  // error in a saturated red that stands out on the white, not a faint pink, the warning in
  // another colour.
  void EditorShowsColoursAnIgnoredLineAndTheMarkedProblems() {
    text1_->setPlainText(kEditorScript);
    auto* editor = qobject_cast<ScriptEditor*>(text1_);
    QVERIFY(editor != nullptr);
    QTRY_VERIFY(MarksBothKinds(*editor));
    QTest::qWait(200);

    const QImage image = ScreenImageOf(*form_);
    QCOMPARE(image.size(), form_->size() * form_->devicePixelRatio());
    QVERIFY(SaveArtifact(image, ArtifactName("posewright-editor")));
    const QColor reddest =
        ReddestPixelUnderMark(image, *editor, *form_, *editor->Marks().FirstError());
    QVERIFY2(reddest.red() >= 200 && reddest.green() <= 40 && reddest.blue() <= 40,
             qPrintable(reddest.name()));
    const ScriptColours colours = ScriptColoursFor(text1_->palette());
    QVERIFY(PixelsOf(image, colours.error) >= 6);
    QVERIFY(PixelsOf(image, colours.warning) >= 6);
  }

  // A frame folded beside its marker, and the find bar below the client area with a match.
  void EditorToolsShowAFoldAndTheFindBar() {
    text1_->setPlainText(kSampleScript);
    QTRY_VERIFY(ScriptStructureWatch::Of(*text1_->document()).IsCurrent());
    text1_->setTextCursor(QTextCursor(text1_->document()->findBlockByNumber(3)));
    QTest::keyClick(text1_, Qt::Key_BracketLeft, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!text1_->document()->findBlockByNumber(4).isVisible());
    QTest::keyClick(text1_, Qt::Key_H, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "[die]");
    QTest::qWait(200);

    const QImage image = ScreenImageOf(*form_);
    QCOMPARE(image.size(), form_->size() * form_->devicePixelRatio());
    QVERIFY(SaveArtifact(image, ArtifactName("posewright-editor-tools")));
  }

  // The window made in Russian and in Chinese, its problems counted in the status line: the
  // system must have faces for Cyrillic and for Chinese (scripts/setup installs them), and the
  // caption, Save and the compiler's messages stay as written.
  void TranslatedWindowShowsItsLanguage_data() {
    QTest::addColumn<int>("writing_system");
    QTest::newRow("ru") << static_cast<int>(QFontDatabase::Cyrillic);
    QTest::newRow("zh_CN") << static_cast<int>(QFontDatabase::SimplifiedChinese);
  }
  void TranslatedWindowShowsItsLanguage() {
    QFETCH(int, writing_system);
    const QString language = QString::fromUtf8(QTest::currentDataTag());
    QVERIFY2(!QFontDatabase::families(static_cast<QFontDatabase::WritingSystem>(writing_system))
                  .isEmpty(),
             "no font for the language's letters");
    QCOMPARE(window_common::UseLanguage(QLocale(language)), language);
    form_.reset();
    init();
    text1_->setPlainText(kEditorScript);
    QTRY_VERIFY(MarksBothKinds(*qobject_cast<ScriptEditor*>(text1_)));
    QTest::qWait(200);

    const QImage image = ScreenImageOf(*form_);
    QVERIFY(!IsOneColour(image));
    QVERIFY(SaveArtifact(image, ArtifactName(qPrintable("posewright-window-" + language))));
    QCOMPARE(form_->windowTitle(), QString("Form1"));
    QCOMPARE(save_->text(), QString("Save"));
  }

  void ScriptErrorShowsTheRealMessageBox() {
    text1_->setPlainText("[die]\nsetrect 1, 2");
    QString seen_caption;
    QString seen_text;
    bool answered = false;

    QTimer answer;
    answer.setInterval(50);
    connect(&answer, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) {
        return;
      }
      answer.stop();
      QTest::qWait(200);
      seen_caption = box->windowTitle();
      seen_text = box->text();
      SaveArtifact(ScreenImageOf(*box), ArtifactName("posewright-message"));
      QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      answered = true;
    });
    answer.start();

    QTest::mouseClick(save_, Qt::LeftButton);

    QVERIFY(answered);
    QCOMPARE(seen_caption, QString("Posewright"));
    QCOMPARE(seen_text, QString("Function SetRect requires 5 parameters. Line: 2"));
    QVERIFY(!QFileInfo::exists(folder_.filePath("char.chr")));
  }

 private:
  static bool SaveArtifact(const QImage& image, const QString& name) {
    const QDir folder(QStringLiteral(ARTIFACT_FOLDER));
    if (!folder.mkpath(".")) {
      return false;
    }
    return image.save(folder.filePath(name), "PNG");
  }

  QTemporaryDir folder_;
  std::unique_ptr<Form1> form_;
  QPlainTextEdit* text1_ = nullptr;
  QPushButton* save_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::WindowScreenshotTest)
#include "window_screenshot_test.moc"
