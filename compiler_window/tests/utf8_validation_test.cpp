// Where a dropped script stops being UTF-8: the boundaries of the well-formed sequences.
#include "compiler_window/utf8_validation.h"

#include <QTest>

namespace compiler_window {

class Utf8ValidationTest : public QObject {
  Q_OBJECT

 private slots:
  // Each lead byte's range of second bytes at both ends, the longest form at both ends of the code
  // space, and each way a sequence can fail: overlong, surrogate, past U+10FFFF, cut off, stray.
  void FirstInvalidByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("invalid");  // -1: all UTF-8

    QTest::newRow("empty") << QByteArray() << -1;
    QTest::newRow("ASCII with controls") << QByteArray("[die]\r\n\t\x7F") << -1;
    QTest::newRow("two bytes, lowest and highest") << QByteArray("\xC2\x80\xDF\xBF") << -1;
    QTest::newRow("three bytes E0 A0") << QByteArray("\xE0\xA0\x80") << -1;
    QTest::newRow("three bytes ED 9F, last before surrogates") << QByteArray("\xED\x9F\xBF") << -1;
    QTest::newRow("three bytes EF BF BF") << QByteArray("\xEF\xBF\xBF") << -1;
    QTest::newRow("four bytes F0 90") << QByteArray("\xF0\x90\x80\x80") << -1;
    QTest::newRow("four bytes U+10FFFF") << QByteArray("\xF4\x8F\xBF\xBF") << -1;

    QTest::newRow("stray continuation byte") << QByteArray("ab\x80") << 2;
    QTest::newRow("overlong two bytes C0") << QByteArray("a\xC0\x80") << 1;
    QTest::newRow("overlong two bytes C1") << QByteArray("\xC1\xBF") << 0;
    QTest::newRow("overlong three bytes E0 9F") << QByteArray("\xE0\x9F\xBF") << 0;
    QTest::newRow("surrogate ED A0") << QByteArray("x\xED\xA0\x80") << 1;
    QTest::newRow("overlong four bytes F0 8F") << QByteArray("\xF0\x8F\xBF\xBF") << 0;
    QTest::newRow("past U+10FFFF, F4 90") << QByteArray("\xF4\x90\x80\x80") << 0;
    QTest::newRow("lead byte F5") << QByteArray("\xF5\x80\x80\x80") << 0;
    QTest::newRow("lead byte FF") << QByteArray("ok\xFF") << 2;
    QTest::newRow("Windows-1252 u umlaut") << QByteArray(
                                                  "[m\xFC"
                                                  "de]")
                                           << 2;
    QTest::newRow("cut off at the end") << QByteArray("ab\xE2\x82") << 2;
    QTest::newRow("third byte no continuation") << QByteArray("\xE2\x82z") << 0;
    QTest::newRow("fourth byte no continuation") << QByteArray("\xF0\x9F\x98z") << 0;
    QTest::newRow("valid then invalid") << QByteArray("\xC3\xBC\xF0\x9F\x98\x80\xC3") << 6;
  }

  void FirstInvalidByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, invalid);

    const auto found = FirstInvalidUtf8Byte(bytes);

    QCOMPARE(found.has_value() ? static_cast<int>(*found) : -1, invalid);
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::Utf8ValidationTest)
#include "utf8_validation_test.moc"
