// Paths to text and back: every name the toolkit can show comes back as the same path, and a
// name it cannot show is shown without an exception.
#include "window_common/path_text.h"

#include <QByteArray>
#include <QTest>
#include <filesystem>
#include <iterator>
#include <string>

namespace window_common {

class PathTextTest : public QObject {
  Q_OBJECT

 private slots:
  // Beyond ASCII: Latin-1, a name outside Windows-1252, and one outside the Basic Multilingual
  // Plane, which UTF-16 holds as a surrogate pair.
  void TextComesBackAsTheSamePath_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << "mods/skin.bmp";
    QTest::newRow("Latin-1") << QString::fromUtf8("mods/éclair.bmp");
    QTest::newRow("Japanese") << QString::fromUtf8("mods/日本.txt");
    QTest::newRow("outside the BMP") << QString::fromUtf8("mods/\U0001F600.bmp");
    QTest::newRow("markup characters") << "mods/<b>skin</b> & co.bmp";
  }
  void TextComesBackAsTheSamePath() {
    QFETCH(QString, text);
    const std::filesystem::path path = PathFromText(text);
    // The file system gets the name in UTF-8 (in UTF-16 on Windows), as every other program
    // spells it.
    const std::u8string name = path.u8string();
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(name.data()), std::ssize(name)),
             text.toUtf8());
    QCOMPARE(TextFromPath(path), text);
  }

#ifndef _WIN32
  // A Linux name may be any bytes; Latin-1 bytes from an old archive or disk are not UTF-8.
  void NameThatIsNotUtf8IsShownWithoutThrowing() {
    const std::filesystem::path path(std::string("mods/caf\xE9.bmp"));
    QString text;
    try {
      text = TextFromPath(path);
    } catch (const std::exception& error) {
      QFAIL(error.what());
    }
    QCOMPARE(text, QString::fromUtf8("mods/caf\uFFFD.bmp"));
  }
#endif
};

}  // namespace window_common

QTEST_MAIN(window_common::PathTextTest)
#include "path_text_test.moc"
