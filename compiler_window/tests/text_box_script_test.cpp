// The script that Save hands the compiler: Text1's lines joined by CR LF, in UTF-8.
#include "compiler_window/text_box_script.h"

#include <QPlainTextEdit>
#include <QTest>

namespace compiler_window {

class TextBoxScriptTest : public QObject {
  Q_OBJECT

 private slots:
  void LinesAreJoinedByCrLf_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("script");

    QTest::newRow("empty box") << "" << QByteArray("");
    QTest::newRow("one line") << "[die]" << QByteArray("[die]");
    QTest::newRow("two lines") << "[die]\ndrawrect 1" << QByteArray("[die]\r\ndrawrect 1");
    // The compiler sees an empty last line, as the box shows one.
    QTest::newRow("ending in a line break") << "[die]\n" << QByteArray("[die]\r\n");
    QTest::newRow("empty lines between") << "a\n\n\nb" << QByteArray("a\r\n\r\n\r\nb");
    QTest::newRow("pasted CR LF and lone CR end lines in the box")
        << "a\r\nb\rc" << QByteArray("a\r\nb\r\nc");
    QTest::newRow("pasted line separator ends a line")
        << QString::fromUtf16(u"a\u2028b") << QByteArray("a\r\nb");
    QTest::newRow("tabs stay") << "frame\t1 {" << QByteArray("frame\t1 {");
    // A no-break space is not the blank that separates parameters.
    QTest::newRow("no-break space stays") << QString::fromUtf16(u"drawrect\u00A01")
                                          << QByteArray(
                                                 "drawrect\xC2\xA0"
                                                 "1");
    QTest::newRow("names beyond ASCII in UTF-8") << QString::fromUtf16(u"[m\u00FCde]")
                                                 << QByteArray(
                                                        "[m\xC3\xBC"
                                                        "de]");
  }

  void LinesAreJoinedByCrLf() {
    QFETCH(QString, typed);
    QFETCH(QByteArray, script);

    QPlainTextEdit box;
    box.setPlainText(typed);
    const std::string text = ScriptTextOf(*box.document());

    QCOMPARE(QByteArray::fromStdString(text), script);
  }

  // The raw text as the live check copies it: only U+2028 and U+2029 end lines, and characters
  // whose UTF-8 shares their first bytes (U+2027, U+202A, U+20AC) stay as they are.
  void RawTextSeparatorsBecomeCrLf_data() {
    QTest::addColumn<QString>("raw_text");
    QTest::addColumn<QByteArray>("script");

    QTest::newRow("empty") << QString() << QByteArray("");
    QTest::newRow("paragraph separator") << QString::fromUtf16(u"a\u2029b") << QByteArray("a\r\nb");
    QTest::newRow("line separator") << QString::fromUtf16(u"a\u2028b") << QByteArray("a\r\nb");
    QTest::newRow("separators at both ends and side by side")
        << QString::fromUtf16(u"\u2029a\u2028\u2029b\u2029") << QByteArray("\r\na\r\n\r\nb\r\n");
    QTest::newRow("neighbours of the separators stay")
        << QString::fromUtf16(u"\u2027\u202A\u20AC\u2029")
        << QByteArray("\xE2\x80\xA7\xE2\x80\xAA\xE2\x82\xAC\r\n");
    QTest::newRow("beyond the basic plane")
        << QString::fromUtf16(u"\U0001F600\u2029x") << QByteArray("\xF0\x9F\x98\x80\r\nx");
  }

  void RawTextSeparatorsBecomeCrLf() {
    QFETCH(QString, raw_text);
    QFETCH(QByteArray, script);

    QCOMPARE(QByteArray::fromStdString(ScriptTextOfRawText(raw_text)), script);
  }

  void TypedLineBreaksAreCrLf() {
    QPlainTextEdit box;
    QTest::keyClicks(&box, "[die]");
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "drawrect 1");

    QCOMPARE(QByteArray::fromStdString(ScriptTextOf(*box.document())),
             QByteArray("[die]\r\ndrawrect 1"));
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::TextBoxScriptTest)
#include "text_box_script_test.moc"
