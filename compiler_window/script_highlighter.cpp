// Colouring Text1's lines from script_compiler's line classification.
#include "compiler_window/script_highlighter.h"

#include <QByteArray>
#include <QChar>
#include <QFont>
#include <QTextCharFormat>

#include "script_compiler/line_class.h"

namespace compiler_window {

namespace {

// Turns the compiler's classification of a line into text formats for QSyntaxHighlighter. Qt calls
// highlightBlock for each changed block; it cuts the block at U+2028 and hands every piece to
// HighlightLine, which classifies it as UTF-8 and sets formats in UTF-16 positions of the whole
// block. IsIgnoredLine asks the same classifier, so its answer agrees with the dimming.
QTextCharFormat Foreground(const QColor& colour, QFont::Weight weight = QFont::Normal) {
  QTextCharFormat format;
  format.setForeground(colour);
  format.setFontWeight(weight);
  return format;
}

QTextCharFormat FormatOf(script_compiler::SpanKind kind, const ScriptColours& colours) {
  switch (kind) {
    case script_compiler::SpanKind::kLabel:
      return Foreground(colours.label, QFont::Bold);
    case script_compiler::SpanKind::kKeyword:
      return Foreground(colours.keyword, QFont::Bold);
    case script_compiler::SpanKind::kNumber:
      return Foreground(colours.number);
    case script_compiler::SpanKind::kBrace:
      return Foreground(colours.brace, QFont::Bold);
  }
  // A kind outside the cases above gets an empty format and is drawn as plain text.
  return {};
}

// The classification works on the compiler's UTF-8 bytes; the box counts UTF-16 units.
int UnitsIn(const QByteArray& utf8, std::size_t bytes) {
  // Decodes the first `bytes` bytes and counts the result: in "ü 12" the number starts at byte 3
  // but at unit 2. The offset has to fall between characters, as a cut one would decode to a
  // replacement.
  return static_cast<int>(
      QString::fromUtf8(utf8.constData(), static_cast<qsizetype>(bytes)).size());
}

}  // namespace

ScriptHighlighter::ScriptHighlighter(const ScriptColours& colours, QTextDocument* document)
    : QSyntaxHighlighter(document), colours_(colours) {}

void ScriptHighlighter::SetColours(const ScriptColours& colours) {
  // Stored first, since rehighlight() runs highlightBlock over the document before it returns.
  colours_ = colours;
  rehighlight();
}

void ScriptHighlighter::highlightBlock(const QString& text) {
  qsizetype start = 0;
  while (true) {
    const qsizetype separator = text.indexOf(QChar::LineSeparator, start);
    const qsizetype end = separator < 0 ? text.size() : separator;
    HighlightLine(text.mid(start, end - start), static_cast<int>(start));
    if (separator < 0) {
      return;
    }
    // Steps over the separator, which belongs to neither line.
    start = separator + 1;
  }
}

void ScriptHighlighter::HighlightLine(const QString& line, int start) {
  const QByteArray utf8 = line.toUtf8();
  const script_compiler::LineClass line_class =
      script_compiler::ClassifyLine(std::string_view(utf8.constData(), utf8.size()));
  if (line_class.kind == script_compiler::LineKind::kIgnored) {
    QTextCharFormat dimmed = Foreground(colours_.ignored);
    dimmed.setFontItalic(true);
    setFormat(start, static_cast<int>(line.size()), dimmed);
    // The dimmed format covers the whole line, so no span is coloured over it.
    return;
  }
  for (const script_compiler::LineSpan& span : line_class.spans) {
    const int span_start = UnitsIn(utf8, span.start);
    const int span_end = UnitsIn(utf8, span.start + span.length);
    setFormat(start + span_start, span_end - span_start, FormatOf(span.kind, colours_));
  }
}

bool IsIgnoredLine(const QString& line) {
  const QByteArray utf8 = line.toUtf8();
  return script_compiler::ClassifyLine(std::string_view(utf8.constData(), utf8.size())).kind ==
         script_compiler::LineKind::kIgnored;
}

}  // namespace compiler_window
