// Taking the script out of the text box with CR LF line ends.
#include "compiler_window/text_box_script.h"

#include <QChar>
#include <QTextDocument>
#include <utility>

namespace compiler_window {

namespace {

// A pasted U+2028 shows as a line break, so it ends a line for the compiler too.
bool EndsALine(QChar character) {
  return character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

}  // namespace

std::string ScriptTextOf(const QTextDocument& document) {
  // toPlainText() would also turn no-break spaces into blanks, which the compiler treats as
  // separators; the raw text keeps every character as typed and marks only the line breaks.
  return ScriptTextOfRawText(document.toRawText());
}

std::string ScriptTextOfRawText(QString raw_text) {
  const QString line_end = QStringLiteral("\r\n");
  raw_text.replace(QChar::ParagraphSeparator, line_end);
  raw_text.replace(QChar::LineSeparator, line_end);
  return std::move(raw_text).toStdString();
}

ScriptLineRange RangeOfScriptLine(QStringView raw_text, std::size_t line_number) {
  ScriptLineRange range;
  std::size_t line = 1;
  for (qsizetype position = 0; position < raw_text.size(); ++position) {
    if (!EndsALine(raw_text[position])) {
      continue;
    }
    range.end = static_cast<int>(position);
    if (line == line_number) {
      return range;
    }
    ++line;
    range.start = static_cast<int>(position + 1);
  }
  range.end = static_cast<int>(raw_text.size());
  return range;
}

}  // namespace compiler_window
