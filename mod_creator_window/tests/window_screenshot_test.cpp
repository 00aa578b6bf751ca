// Opens the real window on an X display, as a user sees it, and keeps a screenshot of it.
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QUrl>
#include <memory>

#include "mod_archive/random_source.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/message_box_dialog.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/language.h"

namespace mod_creator_window {

class WindowScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { window_common::UseLanguage(QLocale(QLocale::English)); }

  void RealWindowIsDrawnOnTheDisplay() { ShowAndSave(QString()); }

  // The window made in Russian and in Chinese: the system must have faces for Cyrillic and for
  // Chinese (scripts/setup installs them), and the caption and the controls' captions stay as
  // written.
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
    ShowAndSave(language);
  }

 private:
  // The window with two entries, and its screenshot at SCREENSHOT_PATH, NAME-LANGUAGE.png for
  // another language than English.
  void ShowAndSave(const QString& language) {
    const QString platform = QGuiApplication::platformName();
    if (platform != "xcb" && platform != "windows") {
      QSKIP("needs a display (X under xvfb-run with QT_QPA_PLATFORM=xcb, or Windows)");
    }
    Form1 form(std::make_unique<QtFileDialog>(), std::make_unique<QtMessageBoxDialog>(),
               mod_archive::ProcessRandomSource());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    // Entries arrive as a file manager would drop them, so no dialog opens.
    auto* list = form.findChild<QListWidget*>("lstFiles");
    DropFiles(*list, {QUrl::fromLocalFile("/home/player/mods/skin.bmp"),
                      QUrl::fromLocalFile("/home/player/mods/font.bmp")});
    QCOMPARE(list->count(), 2);
    QTest::qWait(200);

    // The display's own pixels, not the widget painting itself off screen.
    const QImage shot = form.screen()->grabWindow(form.winId()).toImage();
    QCOMPARE(shot.size(), form.size() * form.devicePixelRatio());
    QImage uniform(shot.size(), shot.format());
    uniform.fill(shot.pixel(0, 0));
    QVERIFY2(shot != uniform, "the window's pixels are all one colour");

    // At twice the pixels, as on a high-density screen, beside the first: NAME@2x.png.
    QString path = QString::fromUtf8(SCREENSHOT_PATH);
    if (!language.isEmpty()) {
      path.insert(path.lastIndexOf('.'), '-' + language);
    }
    if (form.devicePixelRatio() != 1.0) {
      path.insert(path.lastIndexOf('.'), QStringLiteral("@%1x").arg(form.devicePixelRatio()));
    }
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(shot.save(path, "PNG"));
    qInfo("screenshot: %s", qPrintable(path));
    QCOMPARE(form.windowTitle(), QString("Plumora Mod Creator"));
  }
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::WindowScreenshotTest)
#include "window_screenshot_test.moc"
