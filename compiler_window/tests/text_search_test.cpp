// Finding and replacing in the script: letter case, whole words, both directions, going on from
// the other end, and Replace all as one step of the undo history.
#include "compiler_window/text_search.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

namespace compiler_window {

namespace {

SearchOptions Options(const QString& text, bool match_case, bool whole_words) {
  return {text, match_case ? LetterCase::kMatched : LetterCase::kIgnored,
          whole_words ? WordMatch::kWholeWords : WordMatch::kAnywhere};
}

}  // namespace

class TextSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // Testing plan: letter case ignored by default as keywords and labels ignore it, and matched
  // when asked; whole words bounded by anything but a letter, digit or "_" (commas, blanks,
  // brackets, a decimal point, the text's ends); both directions from a position inside, at and
  // past a match; an empty search finds nothing.
  void FindsAsAskedFromAPosition_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("match_case");
    QTest::addColumn<bool>("whole_words");
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("backward");
    QTest::addColumn<int>("found");  // -1: nothing

    const QString script = QStringLiteral("SetRect 1, 2\u2029setrect 15, 1.5\u2029[Normal]");
    QTest::newRow("case ignored") << script << "setrect" << false << false << 0 << false << 0;
    QTest::newRow("case matched") << script << "setrect" << true << false << 0 << false << 13;
    QTest::newRow("case ignored, label")
        << script << "[normal]" << false << false << 0 << false << 29;
    QTest::newRow("case matched, no label")
        << script << "[normal]" << true << false << 0 << false << -1;
    QTest::newRow("anywhere: 1 in 15") << script << "1" << false << false << 9 << false << 21;
    QTest::newRow("whole word: comma ends it") << script << "1" << false << true << 0 << false << 8;
    QTest::newRow("whole word: not inside 15, but before a decimal point")
        << script << "1" << false << true << 9 << false << 25;
    QTest::newRow("whole word at the text's end")
        << script << "Normal" << false << true << 0 << false << 30;
    QTest::newRow("whole word: not a part of a keyword")
        << script << "rect" << false << true << 0 << false << -1;
    QTest::newRow("underscore joins a word") << "a_b a"
                                             << "a" << false << true << 0 << false << 4;
    QTest::newRow("from a match's start finds it")
        << script << "setrect" << false << false << 13 << false << 13;
    QTest::newRow("past the last match")
        << script << "setrect" << false << false << 14 << false << -1;
    QTest::newRow("backward: the match before")
        << script << "setrect" << false << false << 13 << true << 0;
    QTest::newRow("backward: from past the end")
        << script << "setrect" << false << false << 100 << true << 13;
    QTest::newRow("backward: none before the start")
        << script << "setrect" << false << false << 0 << true << -1;
    QTest::newRow("backward, whole word") << script << "1" << false << true << 28 << true << 25;
    QTest::newRow("empty search") << script << "" << false << false << 0 << false << -1;
  }
  void FindsAsAskedFromAPosition() {
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, match_case);
    QFETCH(bool, whole_words);
    QFETCH(int, from);
    QFETCH(bool, backward);
    QFETCH(int, found);

    const auto match = FindIn(text, from, Options(search, match_case, whole_words),
                              backward ? SearchDirection::kBackward : SearchDirection::kForward);
    QCOMPARE(match ? static_cast<int>(match->start) : -1, found);
    if (match) {
      QCOMPARE(match->length, search.size());
    }
  }

  void GoesOnFromTheOtherEnd() {
    const QString text = QStringLiteral("move 1\u2029drawrect 1\u2029move 2");
    const SearchOptions move = Options("move", false, false);
    const auto forward = FindWrapping(text, 20, move, SearchDirection::kForward);
    QVERIFY(forward.has_value());
    QCOMPARE(forward->match.start, 0);
    QVERIFY(forward->wrapped);
    const auto backward = FindWrapping(text, 0, move, SearchDirection::kBackward);
    QVERIFY(backward.has_value());
    QCOMPARE(backward->match.start, 18);
    QVERIFY(backward->wrapped);
    const auto ahead = FindWrapping(text, 1, move, SearchDirection::kForward);
    QVERIFY(ahead.has_value());
    QCOMPARE(ahead->match.start, 18);
    QVERIFY(!ahead->wrapped);
    QVERIFY(!FindWrapping(text, 0, Options("rotate", false, false), SearchDirection::kForward));
    // Going on from the top finds a match that the first search's start cut in two, and whole
    // words are judged by what lies past the part searched again.
    const auto straddling =
        FindWrapping(u"frame 3 {", 2, Options("frame", false, false), SearchDirection::kForward);
    QVERIFY(straddling.has_value());
    QCOMPARE(straddling->match.start, 0);
    QVERIFY(straddling->wrapped);
    QVERIFY(
        !FindWrapping(u"frames 3", 1, Options("frame", false, true), SearchDirection::kForward));
    const auto last_word = FindWrapping(u"move 1\u2029move", 3, Options("move", false, true),
                                        SearchDirection::kBackward);
    QVERIFY(last_word.has_value());
    QCOMPARE(last_word->match.start, 0);
    QVERIFY(!last_word->wrapped);
    const auto from_the_bottom =
        FindWrapping(u"x move", 1, Options("move", false, true), SearchDirection::kBackward);
    QVERIFY(from_the_bottom.has_value());
    QCOMPARE(from_the_bottom->match.start, 2);
    QVERIFY(from_the_bottom->wrapped);
  }

  void ReplacesAllAsAsked_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("match_case");
    QTest::addColumn<bool>("whole_words");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("replaced");
    QTest::addColumn<int>("count");

    QTest::newRow("every letter case") << "Move 1\nmove 2\nMOVE 3"
                                       << "move" << false << false << "rotate"
                                       << "rotate 1\nrotate 2\nrotate 3" << 3;
    QTest::newRow("one letter case") << "Move 1\nmove 2"
                                     << "move" << true << false << "rotate"
                                     << "Move 1\nrotate 2" << 1;
    QTest::newRow("whole words only") << "drawrect 1\nbigchain 11\nmove 1, 1, 21, 1, 1"
                                      << "1" << false << true << "7"
                                      << "drawrect 7\nbigchain 11\nmove 7, 7, 21, 7, 7" << 5;
    // Each match is taken after the one before it, never inside the replacement.
    QTest::newRow("no overlap, longer replacement") << "aaaa"
                                                    << "aa" << false << false << "aaa"
                                                    << "aaaaaa" << 2;
    QTest::newRow("removed") << "setrect 1,, 2"
                             << "," << false << false << ""
                             << "setrect 1 2" << 2;
    QTest::newRow("nothing found") << "[die]"
                                   << "[normal]" << false << false << "x"
                                   << "[die]" << 0;
  }
  void ReplacesAllAsAsked() {
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(bool, match_case);
    QFETCH(bool, whole_words);
    QFETCH(QString, replacement);
    QFETCH(QString, replaced);
    QFETCH(int, count);

    QPlainTextEdit box;
    box.setPlainText(text);
    QCOMPARE(ReplaceAll(*box.document(), Options(search, match_case, whole_words), replacement),
             count);
    QCOMPARE(box.toPlainText(), replaced);
  }

  // However many lines it touches, one undo takes Replace all back, and one redo does it again.
  void ReplaceAllIsOneUndoStep() {
    QPlainTextEdit box;
    box.setPlainText("[normal]\nmove 1, 2, 3, 4, 5");
    QTextCursor cursor(box.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText("\nmove 6, 7, 8, 9, 10");
    const QString before = box.toPlainText();
    QCOMPARE(ReplaceAll(*box.document(), Options("move", false, true), "rotate"), 2);
    const QString after = box.toPlainText();
    QCOMPARE(after, QString("[normal]\nrotate 1, 2, 3, 4, 5\nrotate 6, 7, 8, 9, 10"));
    box.undo();
    QCOMPARE(box.toPlainText(), before);
    box.redo();
    QCOMPARE(box.toPlainText(), after);
    box.undo();
    box.undo();
    QCOMPARE(box.toPlainText(), QString("[normal]\nmove 1, 2, 3, 4, 5"));
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::TextSearchTest)
#include "text_search_test.moc"
