// Sizes as the windows show them: where each unit begins, the one decimal, and the locale's own
// digits and separators.
#include "window_common/size_text.h"

#include <QLocale>
#include <QTest>
#include <cstdint>

namespace window_common {

class SizeTextTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QLocale::setDefault(QLocale::system()); }

  // Testing plan: one byte and many; each unit's first size and the last one before it (1023
  // bytes and 1024; the last size that shows below 1024 KB, and the next, which would round to
  // "1024.0 KB"); and a locale with a decimal comma and a dot between thousands.
  void SizesReadAsInExplorer_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("with_bytes");
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    QTest::newRow("nothing") << english << quint64{0} << "0 bytes"
                             << "0 bytes";
    QTest::newRow("one byte") << english << quint64{1} << "1 byte"
                              << "1 byte";
    QTest::newRow("198 bytes") << english << quint64{198} << "198 bytes"
                               << "198 bytes";
    QTest::newRow("last below a KB") << english << quint64{1023} << "1,023 bytes"
                                     << "1,023 bytes";
    QTest::newRow("one KB") << english << quint64{1024} << "1.0 KB"
                            << "1.0 KB (1,024 bytes)";
    QTest::newRow("1.2 KB") << english << quint64{1234} << "1.2 KB"
                            << "1.2 KB (1,234 bytes)";
    QTest::newRow("last shown in KB") << english << quint64{1048524} << "1,023.9 KB"
                                      << "1,023.9 KB (1,048,524 bytes)";
    QTest::newRow("rounds up to a MB") << english << quint64{1048575} << "1.0 MB"
                                       << "1.0 MB (1,048,575 bytes)";
    QTest::newRow("1.2 MB") << english << quint64{1234567} << "1.2 MB"
                            << "1.2 MB (1,234,567 bytes)";
    QTest::newRow("3.4 GB") << english << quint64{3650722201} << "3.4 GB"
                            << "3.4 GB (3,650,722,201 bytes)";
    QTest::newRow("2 TB") << english << (quint64{2} << 40) << "2.0 TB"
                          << "2.0 TB (2,199,023,255,552 bytes)";
    QTest::newRow("German bytes") << german << quint64{1023} << "1.023 bytes"
                                  << "1.023 bytes";
    QTest::newRow("German KB") << german << quint64{1234} << "1,2 KB"
                               << "1,2 KB (1.234 bytes)";
    QTest::newRow("German MB") << german << quint64{1234567} << "1,2 MB"
                               << "1,2 MB (1.234.567 bytes)";
  }
  void SizesReadAsInExplorer() {
    QFETCH(QLocale, locale);
    QFETCH(quint64, bytes);
    QFETCH(QString, size);
    QFETCH(QString, with_bytes);
    QLocale::setDefault(locale);
    QCOMPARE(SizeText(bytes), size);
    QCOMPARE(SizeAndBytesText(bytes), with_bytes);
  }
};

}  // namespace window_common

QTEST_MAIN(window_common::SizeTextTest)
#include "size_text_test.moc"
