// Taking the script out of the text box with CR LF line ends.
#include "compiler_window/text_box_script.h"

#include <QByteArray>
#include <QChar>
#include <QTextDocument>
#include <algorithm>
#include <cstddef>

namespace compiler_window {

namespace {

// A pasted U+2028 shows as a line break, so it ends a line for the compiler too.
bool EndsALine(QChar character) {
  return character == QChar::ParagraphSeparator || character == QChar::LineSeparator;
}

// U+2028 and U+2029 in UTF-8.
constexpr char kSeparatorLead = '\xE2';
constexpr char kSeparatorMiddle = '\x80';
constexpr char kLineSeparatorLast = '\xA8';
constexpr char kParagraphSeparatorLast = '\xA9';

}  // namespace

std::string ScriptTextOf(const QTextDocument& document) {
  // toPlainText() would also turn no-break spaces into blanks, which the compiler treats as
  // separators; the raw text keeps every character as typed and marks only the line breaks.
  return ScriptTextOfRawText(document.toRawText());
}

std::string ScriptTextOfRawText(QString raw_text) {
  // QString::replace of one character by two moves the rest of the text once per batch of
  // matches, which grows with the square of the length; line separators are replaced in the
  // UTF-8 instead, in one pass that only ever shortens it. Their encodings E2 80 A8 and E2 80 A9
  // cannot occur inside another character's, so no other text is touched.
  const QByteArray utf8 = raw_text.toUtf8();
  std::string script;
  script.reserve(static_cast<std::size_t>(utf8.size()));
  const char* const end = utf8.constData() + utf8.size();
  const char* rest = utf8.constData();
  while (rest != end) {
    const char* const lead = std::find(rest, end, kSeparatorLead);
    script.append(rest, lead);
    if (lead == end) {
      break;
    }
    if (end - lead >= 3 && lead[1] == kSeparatorMiddle &&
        (lead[2] == kLineSeparatorLast || lead[2] == kParagraphSeparatorLast)) {
      script += "\r\n";
      rest = lead + 3;
    } else {
      script += *lead;
      rest = lead + 1;
    }
  }
  return script;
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
