// The script's labels, frames and foldable ranges by document position, and the watch that keeps
// them for the document as it stands.
#include "compiler_window/script_structure.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace compiler_window {

namespace {

using script_compiler::FoldKind;
using script_compiler::OutlineKind;

QString LongScript(int sections) {
  QString text;
  for (int section = 0; section < sections; ++section) {
    text += QStringLiteral("[normal]\nframe %1 {\nsetrect 1, 2, 3, 4, 5\n").arg(section);
    for (int filler = 0; filler < 40; ++filler) {
      text += QStringLiteral("wait 5 5\n");
    }
    text += QStringLiteral("}\n");
  }
  return text;
}

}  // namespace

class ScriptStructureTest : public QObject {
  Q_OBJECT

 private slots:
  // Lines as the compiler counts them: a pasted U+2028 ends one inside a block, so positions are
  // taken from the raw text, not from the blocks.
  void PlacesAreDocumentPositionsOfCompilerLines() {
    const QString raw =
        QStringLiteral("[normal]\u2029frame 1 {\u2028move 1 2 3 4 5\u2029}\u2029\u2029[Die]");
    const ScriptStructure structure = StructureOfRawText(raw);
    const int frame = 9;
    const int closing = static_cast<int>(raw.indexOf(QLatin1Char('}')));
    const int die = static_cast<int>(raw.indexOf(QStringLiteral("[Die]")));
    QCOMPARE(structure.outline,
             (std::vector<OutlinePlace>{{OutlineKind::kLabel, 1, "[normal]", 0},
                                        {OutlineKind::kFrame, 2, "frame 1 {", frame},
                                        {OutlineKind::kLabel, 6, "[Die]", die}}));
    QCOMPARE(structure.folds, (std::vector<FoldPlace>{{FoldKind::kSection, 0, closing},
                                                      {FoldKind::kFrame, frame, closing}}));
    QCOMPARE(StructureOfRawText(QString()), ScriptStructure{});
  }

  void TextBeyondAsciiKeepsItsPlaces() {
    const QString raw = QStringLiteral("[\u00E9clair]\u2029\U0001F600\u2029[die]\u2029x");
    const ScriptStructure structure = StructureOfRawText(raw);
    QCOMPARE(structure.outline.size(), 2U);
    QCOMPARE(structure.outline[0].text, QStringLiteral("[\u00E9clair]"));
    QCOMPARE(structure.outline[1].position, static_cast<int>(raw.indexOf(QStringLiteral("[die]"))));
    QCOMPARE(structure.outline[1].line, 3U);
  }

  // One more label than the list holds: the first ones are listed and folded, and the cut said.
  void ListsNoMoreThanItsLimit() {
    const QString section = QStringLiteral("[die]\u2029drawrect 1\u2029");
    const ScriptStructure structure =
        StructureOfRawText(section.repeated(static_cast<qsizetype>(kMostStructureEntries) + 1));
    QCOMPARE(structure.outline.size(), kMostStructureEntries);
    QVERIFY(structure.outline_cut);
    QCOMPARE(structure.outline.back().line, 2 * kMostStructureEntries - 1);
    QCOMPARE(structure.folds.size(), kMostStructureEntries);
    QVERIFY(!StructureOfRawText(section.repeated(3)).outline_cut);
  }

  // Whenever the watch says it has found the structure, it is that of the text as it then
  // stands, however the edits fell between its copy and its look.
  void FoundIsAlwaysOfTheTextAsItStands() {
    QTextDocument document;
    ScriptStructureWatch& watch = ScriptStructureWatch::Of(document);
    QCOMPARE(&ScriptStructureWatch::Of(document), &watch);
    QVERIFY(watch.IsCurrent());
    int found = 0;
    bool agreed = true;
    connect(&watch, &ScriptStructureWatch::Found, this, [&] {
      ++found;
      agreed = agreed && watch.IsCurrent() &&
               watch.Current() == StructureOfRawText(document.toRawText());
    });
    document.setPlainText(LongScript(300));
    QVERIFY(!watch.IsCurrent());
    // Edits at different moments of the copy and the look: each at its own turn of the loop.
    int edits = 0;
    QTimer editor;
    connect(&editor, &QTimer::timeout, this, [&] {
      QTextCursor cursor(document.findBlockByNumber(edits * 7));
      cursor.insertText(edits % 2 == 0 ? QStringLiteral("[die]\n") : QStringLiteral("}\n"));
      if (++edits == 12) {
        editor.stop();
      }
      watch.Refresh();
    });
    editor.start(1);
    QTRY_VERIFY_WITH_TIMEOUT(edits == 12 && watch.IsCurrent(), 20'000);
    QVERIFY(found >= 1);
    QVERIFY(agreed);
    QCOMPARE(watch.Current(), StructureOfRawText(document.toRawText()));
  }

  // Made for a document that already holds a script, it looks at it unasked.
  void AWatchLooksAtTheTextAlreadyThere() {
    QTextDocument document;
    document.setPlainText(QStringLiteral("[normal]\nframe 1 {\n}"));
    ScriptStructureWatch& watch = ScriptStructureWatch::Of(document);
    QVERIFY(!watch.IsCurrent());
    QTRY_VERIFY(watch.IsCurrent());
    QCOMPARE(watch.Current().outline.size(), 2U);
  }

  // Asked for, the look starts without the pause; asked again meanwhile, it does not start twice.
  void RefreshLooksWithoutThePause() {
    QTextDocument document;
    ScriptStructureWatch& watch = ScriptStructureWatch::Of(document);
    QSignalSpy found(&watch, &ScriptStructureWatch::Found);
    document.setPlainText(QStringLiteral("[die]\ndrawrect 1"));
    watch.Refresh();
    watch.Refresh();
    QTRY_COMPARE(found.size(), 1);
    QVERIFY(watch.IsCurrent());
    QCOMPARE(watch.Current().folds.size(), 1U);
    watch.Refresh();
    QTest::qWait(2 * ScriptStructureWatch::kPause.count());
    QCOMPARE(found.size(), 1);
  }
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ScriptStructureTest)
#include "script_structure_test.moc"
