// Text1 as a script editor: the colours of each kind of line, the live marks of the problems and
// their messages, the marks following edits, the check kept away from Save's buffer and file, F8,
// Shift+F8 and Go to error, and the line numbers.
#include "compiler_window/script_editor.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QHelpEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>

#include "compiler_window/form1.h"
#include "compiler_window/form1_layout.h"
#include "compiler_window/problem_marks.h"
#include "compiler_window/script_colours.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"
#include "compiler_window/tests/file_bytes.h"

namespace compiler_window {

namespace {

using script_compiler::ProblemSeverity;

// The lines (1-based) that the marks of `severity` stand on.
QList<int> MarkedLines(const ScriptEditor& editor, ProblemSeverity severity) {
  QList<int> lines;
  const ProblemMarks& marks = editor.Marks();
  for (int index = 0; index < marks.Count(); ++index) {
    if (marks.Problem(index).Severity() == severity) {
      lines.append(editor.document()->findBlock(marks.Range(index).start).blockNumber() + 1);
    }
  }
  return lines;
}

// The line of the first error, the one Save shows, or 0 when none is marked.
int FirstErrorLine(const ScriptEditor& editor) {
  const std::optional<int> error = editor.Marks().FirstError();
  return error ? editor.document()->findBlock(editor.Marks().Range(*error).start).blockNumber() + 1
               : 0;
}

// The colour the highlighter gave the character at `position` of line `line` (1-based); invalid
// where it gave none.
QColor ForegroundAt(const QPlainTextEdit& box, int line, int position) {
  // QSyntaxHighlighter puts its colours in the block layout's format ranges and leaves the
  // document's own character formats alone, so they have to be read from the layout.
  const QTextBlock block = box.document()->findBlockByNumber(line - 1);
  for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
    // A range is half-open: one with start 8 and length 4 covers positions 8 to 11. Ranges that
    // set no foreground are passed over, since they say nothing about the colour.
    if (range.start <= position && position < range.start + range.length &&
        range.format.hasProperty(QTextFormat::ForegroundBrush)) {
      return range.format.foreground().color();
    }
  }
  return {};
}

// What a tooltip shows when the mouse rests over line `line` (1-based).
QString ToolTipOverLine(QPlainTextEdit& box, int line) {
  // A tip fades out after a while, so the last one must be gone before it can tell anything.
  QToolTip::hideText();
  if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
    return QStringLiteral("(an earlier tooltip stays)");
  }
  const QTextBlock block = box.document()->findBlockByNumber(line - 1);
  QTextCursor cursor(block);
  // The point lies just right of the line's first cursor position, in viewport coordinates. The
  // line must therefore be scrolled into view for the event to land on it.
  const QPoint point = box.cursorRect(cursor).center() + QPoint(2, 0);
  QHelpEvent event(QEvent::ToolTip, point, box.viewport()->mapToGlobal(point));
  // sendEvent delivers the event before it returns, so the tip's state can be read at once. A
  // hidden tip gives an empty string, whatever text it had last.
  QApplication::sendEvent(box.viewport(), &event);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

void ReplaceLine(QPlainTextEdit& box, int line, const QString& text) {
  // The selection runs from the start of the block to its end without the paragraph separator, so
  // the neighbouring lines stay apart. A "\n" in `text` starts a new block and moves the later
  // lines down.
  QTextCursor cursor(box.document()->findBlockByNumber(line - 1));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

// WCAG's contrast ratio, 1 to 21.
double Contrast(const QColor& first, const QColor& second) {
  // Relative luminance: each sRGB channel is made linear, then weighted, and the weights add up to
  // 1. White gives 1 and black 0, so their contrast is 1.05 / 0.05 = 21.
  const auto luminance = [](const QColor& colour) {
    const auto channel = [](double value) {
      return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
  };
  const double a = luminance(first) + 0.05;
  const double b = luminance(second) + 0.05;
  // The lighter colour always goes on top, so the order of the arguments does not matter.
  return std::max(a, b) / std::min(a, b);
}

QPalette DarkPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  palette.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
  palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  palette.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
  palette.setColor(QPalette::Highlight, QColor(0x3d, 0x6a, 0xa8));
  return palette;
}

QPalette LightPalette() {
  QPalette palette;
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Window, QColor(0xef, 0xef, 0xef));
  palette.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
  return palette;
}

}  // namespace

class ScriptEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    output_ = folder_->filePath("char.chr");
    shown_.clear();
    form_ = std::make_unique<Form1>(DialogsWithMessageBox(std::make_unique<FakeMessageBox>(shown_)),
                                    output_.toStdString());
    editor_ = form_->findChild<ScriptEditor*>("Text1");
    text1_ = editor_;
    QVERIFY(text1_ != nullptr);
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }

  // The window goes first, while the folder holding its output path still exists. After this
  // text1_ dangles until the next init sets it again.
  void cleanup() {
    form_.reset();
    folder_.reset();
  }

  void EachKindOfLineHasItsColour_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("kind");

    QTest::newRow("label") << "[normal]" << 0 << "label";
    QTest::newRow("label's last bracket") << "[normal]" << 7 << "label";
    QTest::newRow("unknown label is still a label") << "[nosuch]" << 3 << "label";
    QTest::newRow("five numbers: keyword") << "setrect 0, 0, 64, 96, 1" << 3 << "keyword";
    // Positions count from 0: "setrect " fills 0 to 7, so 15 is the "4" of "64" and 16 is the
    // comma after it.
    QTest::newRow("five numbers: a number") << "setrect 0, 0, 64, 96, 1" << 15 << "number";
    QTest::newRow("five numbers: its comma") << "setrect 0, 0, 64, 96, 1" << 16 << "plain";
    QTest::newRow("keyword in capitals") << "MOVE 2, 0, 0, 0, 4" << 0 << "keyword";
    QTest::newRow("one number: keyword") << "drawrect 1" << 0 << "keyword";
    QTest::newRow("one number: number") << "bigchain 255" << 10 << "number";
    QTest::newRow("not a number") << "drawrect x" << 9 << "plain";
    QTest::newRow("frame keyword") << "frame 3 {" << 0 << "keyword";
    QTest::newRow("frame number") << "frame 3 {" << 6 << "number";
    QTest::newRow("frame brace") << "frame 3 {" << 8 << "brace";
    QTest::newRow("closing brace") << "}" << 0 << "brace";
    QTest::newRow("unknown keyword") << "setrec 0, 0, 64, 96, 1" << 0 << "ignored";
    QTest::newRow("unknown keyword's numbers") << "setrec 0, 0, 64, 96, 1" << 15 << "ignored";
    // Position 7 is the "{". In an ignored line even the brace loses its own colour.
    QTest::newRow("typo of frame") << "fram 3 {" << 7 << "ignored";
    QTest::newRow("leading blank") << " drawrect 1" << 1 << "ignored";
    // One trailing blank is enough to make the line no closing brace.
    QTest::newRow("brace with a blank") << "} " << 0 << "ignored";
    // The compiler counts bytes of UTF-8, the box units of UTF-16.
    QTest::newRow("number after a two-byte letter")
        << "setrect \u00e9, 1, 2, 3, 4" << 20 << "number";
    // The last "4" is at unit 21 because the emoji takes two UTF-16 units, but at byte 23 because
    // it takes four bytes in UTF-8. A byte offset used unconverted would colour the wrong place.
    QTest::newRow("number after a four-byte letter")
        << QString::fromUtf8("setrect \U0001F600, 1, 2, 3, 4") << 21 << "number";
    // U+2028 breaks the line without starting a new block, so one block holds two script lines. It
    // stands at position 10, and 12 is the "r" of "fram", which must be judged apart from the
    // valid line before it.
    QTest::newRow("second line of a U+2028 block") << "drawrect 1\u2028fram 3 {" << 12 << "ignored";
  }

  void EachKindOfLineHasItsColour() {
    QFETCH(QString, line);
    QFETCH(int, position);
    QFETCH(QString, kind);

    text1_->setPlainText(QStringLiteral("[header]\n") + line);

    const ScriptColours colours = ScriptColoursFor(text1_->palette());
    // "plain" maps to an invalid QColor, which is what ForegroundAt returns where no colour was
    // set. A kind without an entry would give the same value, so a new kind needs one here.
    const QHash<QString, QColor> expected{
        {"label", colours.label}, {"keyword", colours.keyword}, {"number", colours.number},
        {"brace", colours.brace}, {"ignored", colours.ignored}, {"plain", QColor()}};
    QCOMPARE(ForegroundAt(*text1_, 2, position), expected.value(kind));
  }

  void ColoursReadOnLightAndDarkPalettes_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << LightPalette();
    QTest::newRow("dark") << DarkPalette();
  }

  // The colours change with the palette, lines already drawn included, and stay readable.
  void ColoursReadOnLightAndDarkPalettes() {
    QFETCH(QPalette, palette);
    text1_->setPlainText("setrect 0, 0, 64, 96, 1\n[die]\nfram 3 {\nframe 1 {\n}");

    text1_->setPalette(palette);

    const ScriptColours colours = ScriptColoursFor(text1_->palette());
    QCOMPARE(ForegroundAt(*text1_, 1, 0), colours.keyword);
    QCOMPARE(ForegroundAt(*text1_, 1, 8), colours.number);
    QCOMPARE(ForegroundAt(*text1_, 2, 0), colours.label);
    QCOMPARE(ForegroundAt(*text1_, 3, 0), colours.ignored);
    QCOMPARE(ForegroundAt(*text1_, 4, 8), colours.brace);
    const QColor base = palette.color(QPalette::Base);
    for (const QColor& colour : {colours.label, colours.keyword, colours.number, colours.brace}) {
      QVERIFY2(Contrast(colour, base) >= 4.5, qPrintable(colour.name()));
    }
    QVERIFY(Contrast(colours.ignored, base) >= 3);
    for (const QColor& mark : {colours.error, colours.warning}) {
      QVERIFY2(Contrast(mark, base) >= 3, qPrintable(mark.name()));
      QVERIFY2(mark.hsvSaturation() >= 150 && mark.value() >= 170, qPrintable(mark.name()));
    }
    // A red, and a warning's colour far from it.
    QVERIFY(colours.error.hsvHue() <= 10 || colours.error.hsvHue() >= 350);
    QVERIFY(std::abs(colours.warning.hsvHue() - colours.error.hsvHue()) >= 25);
    QVERIFY(Contrast(palette.color(QPalette::Text), colours.current_line) >= 7);
  }

  void FirstErrorIsMarkedUntilMended_data() {
    // `line` is the line that `mended` replaces. It is also the marked line, except for an
    // unclosed frame.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("mended");

    QTest::newRow("unrecognized label")
        << "[header]\n[Nosuch]" << 2 << "Unrecognized label nosuch on line 2"
        << "[normal]";
    QTest::newRow("setrect count")
        << "[header]\n\nsetrect 1, 2" << 3 << "Function SetRect requires 5 parameters. Line: 3"
        << "setrect 1, 2, 3, 4, 5";
    QTest::newRow("bigchain count")
        << "bigchain 1 2" << 1 << "Function BigChain requires 1 parameter. Line: 1"
        << "bigchain 1";
    QTest::newRow("frame count") << "[normal]\nframe 3\n}" << 2
                                 << "Missing parameter or { on line 2"
                                 << "frame 3 {";
    QTest::newRow("frame not closed")
        << "[normal]\nframe 3 {\ndrawrect 1\n} " << 4 << "{ without } on line 2"
        << "}";
    QTest::newRow("move count") << "move 1 2 3 4" << 1 << "Move requires five parameters. Line: 1"
                                << "move 1 2 3 4 5";
    QTest::newRow("rotate count") << "[die]\nrotate" << 2
                                  << "Rotate requires five parameters. Line: 2"
                                  << "rotate 1 2 3 4 5";
    // Only the trailing blank makes this line wrong; the mended text is the same without it.
    QTest::newRow("drawrect count")
        << "drawrect 1 " << 1 << "DrawRect requires one parameter. Line: 1"
        << "drawrect 1";
    QTest::newRow("not a number") << "drawrect 1\ndrawrect x" << 2
                                  << "Parameter is not a number on line 2"
                                  << "drawrect 2";
  }

  void FirstErrorIsMarkedUntilMended() {
    QFETCH(QString, script);
    QFETCH(int, line);
    QFETCH(QString, message);
    QFETCH(QString, mended);

    text1_->setPlainText(script);

    // The frame's error names its "frame" line, which the mark then stands on.
    const int marked = message.startsWith("{ without }") ? 2 : line;
    QTRY_COMPARE(FirstErrorLine(*editor_), marked);
    QCOMPARE(ToolTipOverLine(*text1_, marked), message);
    ReplaceLine(*text1_, line, mended);
    QTRY_COMPARE(editor_->Marks().Count(), 0);
    QCOMPARE(ToolTipOverLine(*text1_, marked), QString());
    QCOMPARE(shown_.size(), 0);
  }

  // Each error has its mark, later ones included; the first is Save's, and moves on once it is
  // mended.
  void EveryErrorIsMarkedTheFirstIsSaves() {
    text1_->setPlainText("drawrect 1\nmove 1\nrotate 1\nsetrec 1");
    QTRY_COMPARE(MarkedLines(*editor_, ProblemSeverity::kError), (QList<int>{2, 3}));
    QCOMPARE(MarkedLines(*editor_, ProblemSeverity::kWarning), QList<int>{4});
    QCOMPARE(FirstErrorLine(*editor_), 2);
    QCOMPARE(ToolTipOverLine(*text1_, 3), QString("Rotate requires five parameters. Line: 3"));
    ReplaceLine(*text1_, 2, "move 1 2 3 4 5");
    QTRY_COMPARE(MarkedLines(*editor_, ProblemSeverity::kError), QList<int>{3});
    QCOMPARE(FirstErrorLine(*editor_), 3);
  }

  // Between an edit and the check after it, each mark stays with its line.
  void MarksFollowTheTextUntilTheNextCheck() {
    text1_->setPlainText("[die]\ndrawrect x\nsetrec 1");
    QTRY_COMPARE(editor_->Marks().Count(), 2);
    const ScriptLineRange error = editor_->Marks().Range(0);
    QTextCursor top(text1_->document());
    top.insertText("[header]\n");
    QCOMPARE(editor_->Marks().Range(0).start, error.start + 9);
    QCOMPARE(editor_->Marks().Range(0).end, error.end + 9);
    // Typing inside the line widens its mark.
    QTextCursor inside(text1_->document()->findBlockByNumber(2));
    inside.movePosition(QTextCursor::EndOfBlock);
    inside.insertText("y");
    QCOMPARE(editor_->Marks().Range(0).end, error.end + 10);
    // The next check finds the lines where they now are.
    QTRY_COMPARE(ToolTipOverLine(*text1_, 3), QString("Parameter is not a number on line 3"));
    QCOMPARE(MarkedLines(*editor_, ProblemSeverity::kWarning), QList<int>{4});
  }

  // A line deleted since the check has no mark left to show or to go to.
  void DeletedLineLosesItsMarkAtOnce() {
    text1_->setPlainText("[die]\ndrawrect x\nsetrec 1");
    QTRY_COMPARE(editor_->Marks().Count(), 2);
    QTextCursor line(text1_->document()->findBlockByNumber(1));
    line.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    line.removeSelectedText();

    QVERIFY(editor_->Marks().Deleted(0));
    QVERIFY(!editor_->Marks().Deleted(1));
    QCOMPARE(editor_->Marks().At(line.position()), std::optional<int>(1));
    text1_->moveCursor(QTextCursor::End);
    QTest::keySequence(text1_, QKeySequence(Qt::Key_F8));
    QCOMPARE(text1_->textCursor().blockNumber() + 1, 2);
    QTRY_COMPARE(QToolTip::text(),
                 QString("This line is ignored: its keyword \"setrec\" is not a command."));
  }

  void IgnoredLineIsDimmedAndSaysWhy_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("typo of frame")
        << "fram 3 {"
        << "This line is ignored: its keyword \"fram\" is not a command.";
    QTest::newRow("typo of setrect") << "setrec 0, 0, 64, 96, 1"
                                     << "This line is ignored: its keyword \"setrec\" is not a "
                                        "command.";
    QTest::newRow("leading blank") << " drawrect 1"
                                   << "This line is ignored: it begins with a blank, so its "
                                      "keyword is empty, which is not a command.";
  }

  void IgnoredLineIsDimmedAndSaysWhy() {
    QFETCH(QString, line);
    QFETCH(QString, tooltip);
    // The error on the last line shows when the check has run, and that it passed over line 2.
    text1_->setPlainText(QStringLiteral("[normal]\n") + line + QStringLiteral("\ndrawrect\n"));

    QTRY_COMPARE(FirstErrorLine(*editor_), 3);
    QCOMPARE(MarkedLines(*editor_, ProblemSeverity::kWarning), QList<int>{2});
    QCOMPARE(ForegroundAt(*text1_, 2, 0), ScriptColoursFor(text1_->palette()).ignored);
    QCOMPARE(ToolTipOverLine(*text1_, 2), tooltip);
    QCOMPARE(ToolTipOverLine(*text1_, 1), QString());
  }

  void CheckNeverTouchesSavesBufferOrFile_data() {
    QTest::addColumn<bool>("saved_before");
    QTest::newRow("never saved: no file") << false;
    QTest::newRow("saved: file and buffer as Save left them") << true;
  }

  void CheckNeverTouchesSavesBufferOrFile() {
    QFETCH(bool, saved_before);
    if (saved_before) {
      text1_->setPlainText("[die]");
      QMetaObject::invokeMethod(form_.get(), "Save");
    }
    const bool existed = QFile::exists(output_);
    const QByteArray bytes = existed ? ReadWholeFile(output_) : QByteArray();
    const int length = form_->Buffer().i_FileLen;

    text1_->setPlainText("[header]\nsetrect 1 2");
    QTRY_COMPARE(FirstErrorLine(*editor_), 2);
    ReplaceLine(*text1_, 2, "setrect 1 2 3 4 5\nbigchain 300");
    QTRY_COMPARE(editor_->Marks().Count(), 0);

    QCOMPARE(QFile::exists(output_), saved_before);
    QCOMPARE(existed, saved_before);
    if (existed) {
      QCOMPARE(ReadWholeFile(output_), bytes);
    }
    QCOMPARE(static_cast<int>(form_->Buffer().i_FileLen), length);
    QCOMPARE(shown_.size(), 0);
  }

  // F8 and Shift+F8 walk the problems, round again at either end, each line in the middle of the
  // view with its message; Go to error takes the first error, wherever the caret is.
  void KeysWalkTheProblemsAndSayTheirMessages() {
    QStringList lines;
    for (int line = 1; line <= 120; ++line) {
      lines << QStringLiteral("drawrect %1").arg(line);
    }
    lines[2] = "  ";         // line 3: a warning
    lines[49] = "move 1 2";  // line 50: the first error
    lines[89] = "fram 1 {";  // line 90: a warning
    text1_->setPlainText(lines.join('\n'));
    text1_->moveCursor(QTextCursor::Start);
    QTRY_COMPARE(editor_->Marks().Count(), 3);

    struct Step {
      QKeySequence key;
      int line;
      QString message;
    };
    const QString warning3 =
        "This line is ignored: it begins with a blank, so its keyword is empty, which is not a "
        "command.";
    const QString error50 = "Move requires five parameters. Line: 50";
    const QString warning90 = "This line is ignored: its keyword \"fram\" is not a command.";
    const QKeySequence next(Qt::Key_F8);
    const QKeySequence previous(Qt::SHIFT | Qt::Key_F8);
    const Step steps[] = {{next, 3, warning3}, {next, 50, error50},       {next, 90, warning90},
                          {next, 3, warning3}, {previous, 90, warning90}, {previous, 50, error50}};
    for (const Step& step : steps) {
      QTest::keySequence(text1_, step.key);
      QCOMPARE(text1_->textCursor().blockNumber() + 1, step.line);
      QCOMPARE(text1_->textCursor().positionInBlock(), 0);
      QTRY_COMPARE(QToolTip::text(), step.message);
      QCOMPARE(QApplication::focusWidget(), text1_);
      if (step.line >= 50) {
        // Far from both ends, the line comes to the middle, not to the top or bottom edge.
        const int middle = text1_->viewport()->height() / 2;
        const int line_height = text1_->fontMetrics().height();
        QVERIFY2(std::abs(text1_->cursorRect().center().y() - middle) <= line_height,
                 qPrintable(QString::number(text1_->cursorRect().center().y())));
      }
    }

    text1_->moveCursor(QTextCursor::End);
    editor_->GoToErrorAction()->trigger();
    QCOMPARE(text1_->textCursor().blockNumber() + 1, 50);
    QTRY_COMPARE(QToolTip::text(), error50);
  }

  // Ctrl+. is the quick fix's key now; it no longer moves the caret to an error.
  void CtrlPeriodNoLongerGoesToTheError() {
    text1_->setPlainText("drawrect 1\ndrawrect x");
    text1_->moveCursor(QTextCursor::Start);
    QTRY_COMPARE(FirstErrorLine(*editor_), 2);
    QTest::keySequence(text1_, QKeySequence(Qt::CTRL | Qt::Key_Period));
    QCOMPARE(text1_->textCursor().blockNumber(), 0);
    QTRY_COMPARE(QToolTip::text(), QString("No quick fix for this line."));
  }

  void KeysWithoutProblemsSaySo() {
    text1_->setPlainText("[die]");
    QTest::keySequence(text1_, QKeySequence(Qt::Key_F8));
    QTRY_COMPARE(QToolTip::text(), QString("No problem found in the script."));
    editor_->GoToErrorAction()->trigger();
    QTRY_COMPARE(QToolTip::text(), QString("No error found in the script."));
    QCOMPARE(text1_->textCursor().position(), 0);
  }

  void MarginWidensWithTheDigitsOfTheLineCount() {
    auto* margin = text1_->findChild<QWidget*>("lineNumberMargin");
    QVERIFY(margin != nullptr);
    const auto width_for = [&](int lines) {
      // n - 1 line breaks make n lines: width_for(9) sets 8 breaks and gets 9 empty lines. The
      // width is read at once, so the margin must resize during setPlainText.
      text1_->setPlainText(QString("\n").repeated(lines - 1));
      return margin->width();
    };

    const int nine = width_for(9);
    // 10 and 99 both have two digits, so the width depends on the digit count and not on the
    // number itself.
    QCOMPARE(width_for(10), width_for(99));
    QVERIFY(width_for(10) > nine);
    QVERIFY(width_for(100) > width_for(99));
    QVERIFY(width_for(1000) > width_for(100));
    // The margin takes its room inside the box, beside the text, and the box keeps its place.
    QCOMPARE(text1_->geometry(), form1_layout::kText1Geometry);
    QVERIFY(text1_->viewport()->geometry().left() >= margin->geometry().right());
    // The margin paints its numbers itself or not, but a screen reader needs a name for it, which
    // is checked through Qt's accessibility interface.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(margin);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), QString("Line numbers"));
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  QString output_;
  QList<ShownMessage> shown_;
  std::unique_ptr<Form1> form_;
  ScriptEditor* editor_ = nullptr;
  // Owned by form_; valid only between init and cleanup.
  QPlainTextEdit* text1_ = nullptr;
};

}  // namespace compiler_window

QTEST_MAIN(compiler_window::ScriptEditorTest)
#include "script_editor_test.moc"
