// UnpackGraphics: the game's archive unpacked into its folder, and nothing escaping it.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "mod_creator_window/tests/window_test_support.h"
#include "platform/testing/scoped_variable.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

using window_common::PathFromText;

namespace {

// Two entries written by hand: a.txt "abc" in one chunk, and pal.bmp "xyz" in
// two chunks whose continuation byte is not 1.
QByteArray Fixture() {
  return QByteArray("PlumoFile\x02", 10) +
         QByteArray(
             "\x05"
             "a.txt"
             "\x02"
             "abc"
             "\x00",
             11) +
         QByteArray(
             "\x07"
             "pal.bmp"
             "\x00"
             "x"
             "\x07"
             "\x01"
             "yz"
             "\x00",
             15);
}

}  // namespace

class UnpackGraphicsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(directory_.isValid()); }
  void cleanup() {
    QVERIFY(directory_.remove());
    directory_ = {};
  }

  // Every outcome of Unpack, refusals and failures alike, ends quietly.
  void UnpacksWhatTheArchiveHoldsAndLetsNothingEscape_data() {
    QTest::addColumn<QByteArray>("archive");   // null: no archive at all
    QTest::addColumn<QStringList>("written");  // name=content
    QTest::newRow("whole archive") << Fixture() << QStringList{"a.txt=abc", "pal.bmp=xyz"};
    QTest::newRow("no archive") << QByteArray() << QStringList{};
    QTest::newRow("signature in another case")
        << QByteArray("plumofile").append(Fixture().mid(9)) << QStringList{};
    QTest::newRow("ends inside the second entry")
        << Fixture().left(Fixture().size() - 3) << QStringList{"a.txt=abc"};
    QTest::newRow("entry name that climbs out")
        << QByteArray("PlumoFile\x01\x06../up1\x00z\x00", 20) << QStringList{};
  }
  void UnpacksWhatTheArchiveHoldsAndLetsNothingEscape() {
    QFETCH(QByteArray, archive);
    QFETCH(QStringList, written);
    const QString folder = directory_.filePath("qorvant");
    QVERIFY(QDir().mkpath(folder));
    const QString archive_path = QDir(folder).filePath("graphics.dat");
    if (!archive.isNull()) {
      QVERIFY(WriteFile(archive_path, archive));
    }
    Form1Settings settings;
    settings.graphics = {PathFromText(archive_path), PathFromText(folder)};
    mod_archive::Mt19937RandomSource random;
    FormUnderTest under_test = MakeForm(random, settings);

    under_test.form->UnpackGraphics();

    QStringList found;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
      if (file.fileName() != "graphics.dat") {
        found.append(file.fileName() + "=" + QString::fromLatin1(ReadFile(file.filePath())));
      }
    }
    found.sort();
    QCOMPARE(found, written);
    QCOMPARE(QDir(directory_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"qorvant"});
    QVERIFY(under_test.message_box->Texts().isEmpty());
    QVERIFY(under_test.dlgMain->Shown().isEmpty());
  }

  // Without paths of its own the window finds the game's archive in the Wine
  // prefix, as a user's window does.
  void DefaultPathsAreTheGamesFolderOnDriveC() {
#ifdef _WIN32
    QSKIP("on Windows the game's folder is C:\\temp\\qorvant itself, not one to redirect");
#endif
    const QByteArray old_prefix = qgetenv("WINEPREFIX");
    qputenv("WINEPREFIX", QFile::encodeName(directory_.path()));
    const QString folder = directory_.filePath("drive_c/temp/qorvant");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(WriteFile(QDir(folder).filePath("graphics.dat"), Fixture()));

    mod_archive::Mt19937RandomSource random;
    FormUnderTest under_test = MakeForm(random);
    under_test.form->UnpackGraphics();
    qputenv("WINEPREFIX", old_prefix);

    QCOMPARE(ReadFile(QDir(folder).filePath("a.txt")), QByteArray("abc"));
    QCOMPARE(ReadFile(QDir(folder).filePath("pal.bmp")), QByteArray("xyz"));
  }

#ifndef _WIN32
  // Without a Wine prefix or a home there is no drive C: to look in, and no archive to try.
  void WithoutDriveCTheMessageNamesTheArchive() {
    const Form1Settings settings = [] {
      const platform::testing::ScopedVariable prefix("WINEPREFIX", std::nullopt);
      const platform::testing::ScopedVariable home("HOME", "");
      return Form1Settings{};
    }();
    mod_archive::Mt19937RandomSource random;
    FormUnderTest under_test = MakeForm(random, settings);

    under_test.form->UnpackGraphics();

    QCOMPARE(under_test.message_box->Texts(),
             QStringList{"C:\\temp\\qorvant\\graphics.dat: cannot find drive C: neither "
                         "WINEPREFIX nor HOME is set"});
  }
#endif

 private:
  QTemporaryDir directory_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::UnpackGraphicsTest)
#include "unpack_graphics_test.moc"
