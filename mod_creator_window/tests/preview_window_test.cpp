// The preview beside the Plumora Mod Creator: each kind of content as it shows, a large entry,
// following the list, closing by key, and where it opens (preview_reads_test.cpp has its reads).
#include "mod_creator_window/preview_window.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>

#include "mod_creator_window/tests/preview_test_support.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/size_text.h"
#include "window_common/testing/unnamed_controls.h"

namespace mod_creator_window {

namespace {

void Append16(QByteArray& bytes, int value) {
  bytes.append(static_cast<char>(value & 0xFF));
  bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void Append32(QByteArray& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes.append(static_cast<char>((value >> shift) & 0xFF));
  }
}

// A RIFF WAVE file of `data_bytes` of silence in the given format.
QByteArray WaveBytes(int channels, std::uint32_t sample_rate, int bits, std::uint32_t data_bytes) {
  const int block_align = channels * bits / 8;
  QByteArray bytes("RIFF");
  Append32(bytes, 4 + 24 + 8 + data_bytes);
  bytes.append("WAVEfmt ");
  Append32(bytes, 16);
  Append16(bytes, 1);
  Append16(bytes, channels);
  Append32(bytes, sample_rate);
  Append32(bytes, sample_rate * static_cast<std::uint32_t>(block_align));
  Append16(bytes, block_align);
  Append16(bytes, bits);
  bytes.append("data");
  Append32(bytes, data_bytes);
  bytes.append(QByteArray(static_cast<qsizetype>(data_bytes), '\0'));
  return bytes;
}

}  // namespace

// Through Form1: its list, its action and its menus, as a user meets the preview.
class PreviewWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
    under_test_ = MakeForm(random_);
    // Where the screen has room for the preview to its right.
    under_test_.form->move(0, 0);
  }

  void cleanup() {
    under_test_.form.reset();
    directory_.reset();
  }

  void EachKindShowsItsPageAndDetails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("details");

    const QByteArray bmp24 = ImageBytes(PatternImage(64, 32, QImage::Format_RGB32), "BMP");
    QTest::newRow("BMP, 24 bits")
        << "skin.bmp" << bmp24 << "previewPictureArea"
        << QString("skin.bmp: BMP image, 64 × 32 pixels, 24 bits per pixel (%1)")
               .arg(Size(bmp24.size()));
    const QByteArray bmp8 = ImageBytes(PatternImage(40, 30, QImage::Format_Indexed8), "BMP");
    QTest::newRow("BMP, 8 bits")
        << "font.bmp" << bmp8 << "previewPictureArea"
        << QString("font.bmp: BMP image, 40 × 30 pixels, 8 bits per pixel (%1)")
               .arg(Size(bmp8.size()));
    const QByteArray png = ImageBytes(PatternImage(20, 10, QImage::Format_ARGB32), "PNG");
    QTest::newRow("PNG, told by its bytes, not its name")
        << "icon.dat" << png << "previewPictureArea"
        << QString("icon.dat: PNG image, 20 × 10 pixels, 32 bits per pixel (%1)")
               .arg(Size(png.size()));
    const QByteArray utf8 = "Grüße\r\nzweite Zeile\n";
    QTest::newRow("text, UTF-8") << "readme.txt" << utf8 << "previewText"
                                 << QString("readme.txt: text, UTF-8 (%1)").arg(Size(utf8.size()));
    const QByteArray windows1252 = "na\xEFve caf\xE9 \x80 5\n";
    QTest::newRow("text, Windows-1252")
        << "notes.ini" << windows1252 << "previewText"
        << QString("notes.ini: text, Windows-1252 (%1)").arg(Size(windows1252.size()));
    const QByteArray wave = WaveBytes(2, 44100, 16, 44100 * 4 * 3 / 2);
    QTest::newRow("WAV")
        << "jump.wav" << wave << "previewFacts"
        << QString("jump.wav: WAV sound, PCM, stereo, 44,100 Hz, 16 bits, 1.50 seconds (%1)")
               .arg(Size(wave.size()));
    QByteArray all_bytes;
    for (int value = 0; value < 256; ++value) {
      all_bytes.append(static_cast<char>(value));
    }
    QTest::newRow("bytes")
        << "data.bin" << all_bytes << "previewBytes"
        << QString("data.bin: data, shown as bytes (%1)").arg(Size(all_bytes.size()));
  }
  void EachKindShowsItsPageAndDetails() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, page);
    QFETCH(QString, details);
    OpenArchiveOf({{name, content}});

    OpenPreviewOn(0);

    QCOMPARE(Details(), details);
    QCOMPARE(Window().findChild<QLabel*>("previewDetails")->accessibleName(), details);
    QCOMPARE(Window().findChild<QStackedWidget*>("previewPages")->currentWidget()->objectName(),
             page);
    QVERIFY(Window().findChild<QLabel*>("previewShownPart")->isHidden());
    QCOMPARE(Window().findChild<QCheckBox*>("previewFit")->isEnabled(),
             page == "previewPictureArea");
  }

  void PictureShowsAtItsSizeAndFitsOnRequest() {
    const QImage image = PatternImage(64, 32, QImage::Format_RGB32);
    OpenArchiveOf({{"skin.bmp", ImageBytes(image, "BMP")}});
    OpenPreviewOn(0);
    const auto* picture = Window().findChild<QLabel*>("previewPicture");
    QCOMPARE(picture->pixmap().size(), QSize(64, 32));
    QCOMPARE(picture->pixmap().toImage().convertToFormat(QImage::Format_RGB32), image);

    Window().findChild<QCheckBox*>("previewFit")->setChecked(true);

    const QSize room = Window().findChild<QScrollArea*>("previewPictureArea")->viewport()->size();
    const QSize fitted = picture->pixmap().size();
    QVERIFY2(fitted.width() == room.width() || fitted.height() == room.height(),
             qPrintable(QString("%1x%2 in %3x%4")
                            .arg(fitted.width())
                            .arg(fitted.height())
                            .arg(room.width())
                            .arg(room.height())));
    QVERIFY(fitted.width() <= room.width() && fitted.height() <= room.height());
    QCOMPARE(fitted.width() / 2, fitted.height());
  }

  void TextIsReadOnlyInEitherEncoding_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::newRow("UTF-8") << QByteArray("Grüße\r\nzweite Zeile") << "Grüße\nzweite Zeile";
    QTest::newRow("UTF-8 after its byte order mark")
        << QByteArray("\xEF\xBB\xBFsmile \xE2\x98\xBA") << "smile ☺";
    QTest::newRow("Windows-1252") << QByteArray("na\xEFve caf\xE9 \x80 5") << "naïve café € 5";
  }
  void TextIsReadOnlyInEitherEncoding() {
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    OpenArchiveOf({{"readme.txt", content}});
    OpenPreviewOn(0);
    const auto* view = Window().findChild<QPlainTextEdit*>("previewText");
    QCOMPARE(view->toPlainText(), text);
    QVERIFY(view->isReadOnly());
  }

  // One line of a minified file would hold the window's thread while the view lays it out.
  void LongLinesAreBrokenWhereTheyShow() {
    OpenArchiveOf({{"data.json", QByteArray(25000, 'a') + "\nshort\n"}});
    OpenPreviewOn(0);
    QCOMPARE(Text().split('\n'), (QStringList{QString(10000, 'a'), QString(10000, 'a'),
                                              QString(5000, 'a'), "short", ""}));
    QCOMPARE(Window().findChild<QLabel*>("previewShownPart")->text(),
             QString("lines longer than 10,000 characters broken"));
  }

  void WaveShowsItsFormat() {
    OpenArchiveOf({{"hit.wav", WaveBytes(1, 22050, 8, 22050 / 4)}});
    OpenPreviewOn(0);
    QCOMPARE(Window().findChild<QLabel*>("previewFacts")->text(),
             QString("Format: PCM\nChannels: 1 (mono)\nSample rate: 22,050 Hz\n"
                     "Bits per sample: 8\nLength: 0.25 seconds"));
  }

  void BytesShowOffsetHexAndAscii() {
    QByteArray bytes = "PlumoFile";
    for (int value = 0; value < 40; ++value) {
      bytes.append(static_cast<char>(value * 5));
    }
    OpenArchiveOf({{"data.bin", bytes}});
    OpenPreviewOn(0);
    const QStringList lines =
        Window().findChild<QPlainTextEdit*>("previewBytes")->toPlainText().split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(
        lines[0],
        QString("00000000  50 6C 75 6D 6F 46 69 6C  65 00 05 0A 0F 14 19 1E  |PlumoFile.......|"));
    QCOMPARE(
        lines[1],
        QString("00000010  23 28 2D 32 37 3C 41 46  4B 50 55 5A 5F 64 69 6E  |#(-27<AFKPUZ_din|"));
    QCOMPARE(lines[3], QString("00000030  C3                                                |.|"));
  }

  // A picture whose bytes fail says why, in the words of Qt's reader, and shows no picture.
  void DamagedImageSaysWhy_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QByteArray broken_header = "BM";
    broken_header.append(QByteArray(60, '\xFF'));
    QTest::newRow("BMP whose header is broken") << "skin.bmp" << broken_header;
    QTest::newRow("PNG that holds text") << "icon.png" << QByteArray("not a picture at all");
    QByteArray cut_png = ImageBytes(PatternImage(16, 16, QImage::Format_RGB32), "PNG");
    cut_png.truncate(40);
    QTest::newRow("PNG cut after its header") << "icon.png" << cut_png;
  }
  void DamagedImageSaysWhy() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    OpenArchiveOf({{name, content}});

    OpenPreviewOn(0);

    const QString prefix = name + ": not a readable image: ";
    QVERIFY2(Details().startsWith(prefix), qPrintable(Details()));
    QVERIFY2(Details().size() > prefix.size(), qPrintable(Details()));
    QVERIFY(Window().findChild<QLabel*>("previewPicture")->pixmap().isNull());
    QCOMPARE(Window().findChild<QStackedWidget*>("previewPages")->currentWidget()->objectName(),
             QString("previewNothing"));
  }

  void LargeEntryShowsItsFirst64KibAsBytes() {
    const QByteArray large = PatternedContent(3 << 20, '\x01');
    OpenArchiveOf({{"large.bin", large}});
    OpenPreviewOn(0);
    const QStringList lines =
        Window().findChild<QPlainTextEdit*>("previewBytes")->toPlainText().split('\n');
    QCOMPARE(lines.size(), 4096);
    QVERIFY(lines.last().startsWith("0000FFF0  "));
    const auto* shown = Window().findChild<QLabel*>("previewShownPart");
    QVERIFY(!shown->isHidden());
    QCOMPARE(shown->text(), QString("First %1 of %2 shown").arg(Size(64 << 10), Size(3 << 20)));
  }

  void UnreadableSourceSaysWhy() {
    const QString archive = OpenArchiveOf({{"a.txt", "abc"}});
    QVERIFY(WriteFile(archive, ReadFile(archive) + "x"));
    const QString missing = directory_->filePath("gone.txt");
    QVERIFY(WriteFile(missing, "soon gone"));
    under_test_.form->AddFiles({missing});
    QVERIFY(WorkEnds(*under_test_.form));
    QVERIFY(QFile::remove(missing));

    OpenPreviewOn(0);
    QCOMPARE(Details(), QString("%1: changed since it was opened, so entry 1 (a.txt) cannot be "
                                "previewed from it; open the archive again")
                            .arg(archive));
    FollowTo(1);
    QCOMPARE(Details(), QString("%1: no such file").arg(missing));
  }

  void FollowsTheListsCurrentItem() {
    OpenArchiveOf({{"a.txt", "first"}, {"b.txt", "second"}, {"c.bin", QByteArray(3, '\0')}});
    OpenPreviewOn(0);
    QCOMPARE(Text(), QString("first"));

    FollowTo(1);
    QCOMPARE(Text(), QString("second"));
    QVERIFY(Window().windowTitle().startsWith("b.txt"));
    FollowTo(2);
    QVERIFY2(Details().startsWith("c.bin: data"), qPrintable(Details()));
    // Taking the last entry off leaves b.txt the current one.
    List().setCurrentRow(2);
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    delete List().takeItem(2);
    QVERIFY(shown.wait());
    QCOMPARE(Text(), QString("second"));
  }

  void OpensBesideTheMainWindowWithoutTakingItsKeys() {
    OpenArchiveOf({{"a.txt", "abc"}});
    OpenPreviewOn(0);
    const QRect main = under_test_.form->frameGeometry();
    const QRect preview = Window().frameGeometry();
    QVERIFY2(!preview.intersects(main), qPrintable(QString("preview at %1,%2, main to %3")
                                                       .arg(preview.left())
                                                       .arg(preview.top())
                                                       .arg(main.right())));
    QVERIFY(preview.left() > main.right());
    QVERIFY(Window().windowFlags().testFlag(Qt::Tool));
    QCOMPARE(QApplication::focusWidget(), &List());
  }

  void SpaceOnTheListOpensAndClosesIt() {
    OpenArchiveOf({{"a.txt", "abc"}});
    OpenPreviewOn(0);
    QAction* action = under_test_.form->findChild<QAction*>("actionPreview");
    QVERIFY(action->isChecked());

    QTest::keyClick(&List(), Qt::Key_Space);

    QVERIFY(!Window().isVisible());
    QVERIFY(!action->isChecked());
    QTest::keyClick(&List(), Qt::Key_Space);
    QVERIFY(Window().isVisible());
    QTest::keyClick(&List(), Qt::Key_Escape);
    QVERIFY(!Window().isVisible());
  }

  // Space would otherwise tick Fit; on the text it is no edit.
  void EscapeOrSpaceInThePreviewClosesIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("focus");
    const QByteArray picture = ImageBytes(PatternImage(8, 8, QImage::Format_RGB32), "BMP");
    QTest::newRow("Escape on the text")
        << static_cast<int>(Qt::Key_Escape) << "a.txt" << QByteArray("abc") << "previewText";
    QTest::newRow("Space on the text")
        << static_cast<int>(Qt::Key_Space) << "a.txt" << QByteArray("abc") << "previewText";
    QTest::newRow("Escape on the picture")
        << static_cast<int>(Qt::Key_Escape) << "a.bmp" << picture << "previewPictureArea";
    QTest::newRow("Space on Fit") << static_cast<int>(Qt::Key_Space) << "a.bmp" << picture
                                  << "previewFit";
  }
  void EscapeOrSpaceInThePreviewClosesIt() {
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, focus);
    OpenArchiveOf({{name, content}});
    OpenPreviewOn(0);
    Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&Window()));
    auto* control = Window().findChild<QWidget*>(focus);
    // A tool window counts as active while its main window is: wait for its own activation.
    QTRY_COMPARE(QApplication::activeWindow(), &Window());
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);

    QTest::keyClick(control, static_cast<Qt::Key>(key));

    QVERIFY(!Window().isVisible());
    QVERIFY(!under_test_.form->findChild<QAction*>("actionPreview")->isChecked());
    QVERIFY(!Window().findChild<QCheckBox*>("previewFit")->isChecked());
  }

  void DoubleClickOpensIt() {
    OpenArchiveOf({{"a.txt", "abc"}, {"b.txt", "de"}});
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    const QRect second = List().visualItemRect(List().item(1));
    QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(List().viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QVERIFY(shown.wait());
    QVERIFY(Window().isVisible());
    QCOMPARE(Text(), QString("de"));
  }

  void ActionIsInTheListsMenuTheArchiveMenuAndTheShortcuts() {
    QAction* action = under_test_.form->findChild<QAction*>("actionPreview");
    QVERIFY(action != nullptr);
    QCOMPARE(action->shortcut(), QKeySequence(Qt::Key_Space));
    QCOMPARE(action->shortcutContext(), Qt::WidgetShortcut);
    QVERIFY(List().actions().contains(action));
    for (const char* menu : {"listMenu", "archiveMenu"}) {
      QVERIFY2(under_test_.form->findChild<QMenu*>(menu)->actions().contains(action), menu);
    }
  }

  void EveryControlHasAnAccessibleName() {
    OpenArchiveOf({{"a.txt", "abc"}});
    OpenPreviewOn(0);
    QCOMPARE(window_common::testing::UnnamedControls(Window()), QStringList{});
    for (const QWidget* control : Window().findChildren<QWidget*>()) {
      if (control->objectName().startsWith("preview")) {
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
      }
    }
  }

 private:
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }
  PreviewWindow& Window() { return *under_test_.form->findChild<PreviewWindow*>(); }
  QString Details() { return Window().findChild<QLabel*>("previewDetails")->text(); }
  QString Text() { return Window().findChild<QPlainTextEdit*>("previewText")->toPlainText(); }

  QString OpenArchiveOf(const FileContents& files) {
    const QString archive = MakeArchive(directory_->path(), "mod.dat", files);
    under_test_.form->AddFiles({archive});
    if (!WorkEnds(*under_test_.form)) {
      qWarning("the archive was not listed");
    }
    return archive;
  }

  // Space on the list's `row`, as a user opens the preview, until its content shows.
  void OpenPreviewOn(int row) {
    List().setCurrentRow(row);
    List().setFocus();
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    QTest::keyClick(&List(), Qt::Key_Space);
    QVERIFY(Window().isVisible());
    QVERIFY(shown.wait());
  }

  void FollowTo(int row) {
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    List().setCurrentRow(row);
    QVERIFY(shown.wait());
  }

  mod_archive::Mt19937RandomSource random_;
  std::unique_ptr<QTemporaryDir> directory_;
  FormUnderTest under_test_;
};

}  // namespace mod_creator_window

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The details' numbers and sizes in one known locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  mod_creator_window::PreviewWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "preview_window_test.moc"
