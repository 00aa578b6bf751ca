// The live check's copy of the text in slices: the same text as toRawText(), the right line of a
// long script marked, and an edit during the copy checked as the text it left; its problems, each
// placed on its line in one walk.
#include "compiler_window/live_check.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace compiler_window {

namespace {

// Slices of one or two characters cut surrogate pairs and U+2028 line breaks apart; the last
// takes any of these texts whole.
constexpr std::array<qsizetype, 4> kSliceSizes{1, 2, 7, LiveCheck::kSliceCharacters};

// `lines` lines that compile to nothing, with `faulty` (1-based) in place of line `number`.
QString ScriptWithLine(int lines, int number, const QString& faulty) {
  QStringList script;
  for (int line = 1; line <= lines; ++line) {
    script << (line == number ? faulty : QStringLiteral("wait 5 5"));
  }
  return script.join(QChar::ParagraphSeparator);
}

void ReplaceLine(QTextDocument& document, int line, const QString& text) {
  QTextCursor cursor(document.findBlockByNumber(line - 1));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

}  // namespace

class LiveCheckTest : public QObject {
  Q_OBJECT

 private slots:
  void SlicedCopyIsTheRawText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("slice");

    const std::array<std::pair<const char*, QString>, 8> texts{{
        {"empty", QString()},
        {"one line", QStringLiteral("[die]")},
        {"lines", QStringLiteral("[die]\ndrawrect 1\n}")},
        {"empty lines at both ends", QStringLiteral("\n\n[die]\n\n")},
        {"line separator inside a line", QString::fromUtf16(u"move 1\u2028 2 3")},
        {"no-break space and tab", QString::fromUtf16(u"drawrect\u00A01\tx")},
        {"beyond the basic plane", QString::fromUtf16(u"[\U0001F600]\n\U0001F600")},
        {"long line", QString(1000, QLatin1Char('w'))},
    }};
    for (const auto& [name, text] : texts) {
      for (const qsizetype slice : kSliceSizes) {
        QTest::addRow("%s, slices of %lld", name, static_cast<long long>(slice)) << text << slice;
      }
    }
  }

  void SlicedCopyIsTheRawText() {
    QFETCH(QString, text);
    QFETCH(qsizetype, slice);

    QTextDocument document;
    document.setPlainText(text);
    SlicedCopy copy(document);
    while (!copy.CopySlice(slice)) {
    }

    QCOMPARE(std::move(copy).Take(), document.toRawText());
  }

  // One walk places every line where RangeOfScriptLine, which walks once per line, puts it.
  void RangesOfScriptLinesAreThoseOfEachLine_data() {
    QTest::addColumn<QString>("raw_text");
    QTest::addRow("empty") << QString();
    QTest::addRow("one line") << QStringLiteral("[die]");
    QTest::addRow("paragraphs") << QString::fromUtf16(u"a bc  d");
    QTest::addRow("line separators inside") << QString::fromUtf16(u"a b c  ");
    QTest::addRow("ends with a break") << QString::fromUtf16(u"abc ");
  }

  void RangesOfScriptLinesAreThoseOfEachLine() {
    QFETCH(QString, raw_text);
    std::vector<std::size_t> lines;
    for (std::size_t line = 1; line <= 7; ++line) {
      lines.push_back(line);
      lines.push_back(line);  // a number twice gets its range twice
    }
    const std::vector<ScriptLineRange> ranges = RangesOfScriptLines(raw_text, lines);
    QCOMPARE(ranges.size(), lines.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
      const ScriptLineRange expected = RangeOfScriptLine(raw_text, lines[index]);
      QCOMPARE(ranges[index].start, expected.start);
      QCOMPARE(ranges[index].end, expected.end);
    }
  }

  // After the first error, which ErrorFound reports as before, every problem comes, placed on
  // its line.
  void ProblemsFoundAfterTheFirstError() {
    QTextDocument document;
    LiveCheck check(document);
    QSignalSpy found(&check, &LiveCheck::ErrorFound);
    std::shared_ptr<const CheckedProblems> problems;
    connect(&check, &LiveCheck::ProblemsFound, this,
            [&](const std::shared_ptr<const CheckedProblems>& checked) { problems = checked; });
    document.setPlainText(QString::fromUtf16(u"setrec 1\nmove 1 drawrect x"));

    QTRY_VERIFY(problems != nullptr);
    QCOMPARE(found.size(), 1);
    QCOMPARE(found.first().first().value<CheckedError>().message,
             QStringLiteral("Move requires five parameters. Line: 2"));
    QCOMPARE(problems->problems.size(), std::size_t{3});
    QCOMPARE(problems->errors, std::size_t{2});
    QCOMPARE(problems->first_error, std::optional<std::size_t>(1));
    const ScriptLineRange third = problems->problems[2].range;
    QCOMPARE(document.toRawText().mid(third.start, third.end - third.start),
             QStringLiteral("drawrect x"));
    QCOMPARE(problems->problems[2].problem.line, std::size_t{3});
  }

  void LongScriptMarksTheRightLine() {
    QTextDocument document;
    document.setPlainText(ScriptWithLine(20'000, 15'001, QStringLiteral("drawrect x")));
    LiveCheck check(document, nullptr, 1000);
    QSignalSpy found(&check, &LiveCheck::ErrorFound);
    QSignalSpy sliced(&check, &LiveCheck::SliceCopied);
    ReplaceLine(document, 1, QStringLiteral("wait 5 5"));

    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 10'000);
    QVERIFY(sliced.size() > 1);
    const auto error = found.first().first().value<CheckedError>();
    QCOMPARE(error.message, QStringLiteral("Parameter is not a number on line 15001"));
    const QTextBlock block = document.findBlockByNumber(15'000);
    QCOMPARE(error.range.start, block.position());
    QCOMPARE(error.range.end, block.position() + block.length() - 1);
  }

  // The copy of the old text is dropped: its error never shows, not even before the new one's.
  void EditDuringTheCopyChecksTheNewTextOnly() {
    QTextDocument document;
    document.setPlainText(ScriptWithLine(20'000, 12'001, QStringLiteral("drawrect x")));
    LiveCheck check(document, nullptr, 1000);
    QSignalSpy found(&check, &LiveCheck::ErrorFound);
    QSignalSpy none(&check, &LiveCheck::NoError);
    bool edited = false;
    connect(&check, &LiveCheck::SliceCopied, this, [&] {
      if (!edited) {
        edited = true;
        ReplaceLine(document, 12'001, QStringLiteral("drawrect 1"));
        // In the part already copied, so that a copy carried on over the edit misses it.
        ReplaceLine(document, 1, QStringLiteral("rotate"));
      }
    });
    ReplaceLine(document, 1, QStringLiteral("wait 5 5"));

    QTRY_COMPARE_WITH_TIMEOUT(found.size(), 1, 10'000);
    QVERIFY(edited);
    QCOMPARE(found.first().first().value<CheckedError>().message,
             QStringLiteral("Rotate requires five parameters. Line: 1"));
    QCOMPARE(none.size(), 0);
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::LiveCheckTest)
#include "live_check_test.moc"
