// The script as the compiler reads it, taken from the text box.
#pragma once

#include <QString>
#include <QStringView>
#include <cstddef>
#include <string>

class QTextDocument;

namespace compiler_window {

// The document's text in UTF-8, with CR LF between its lines.
std::string ScriptTextOf(const QTextDocument& document);

// ScriptTextOf of the document whose toRawText() is `raw_text`: a copy taken on the window's
// thread, so that a worker can do the rest.
std::string ScriptTextOfRawText(QString raw_text);

// Document positions of one compiler line: [start, end).
struct ScriptLineRange {
  int start = 0;
  int end = 0;
};

// Where line `line_number` (1-based, as the compiler counts) of the document whose toRawText()
// is `raw_text` stands; a number past the last line gives the last line.
ScriptLineRange RangeOfScriptLine(QStringView raw_text, std::size_t line_number);

}  // namespace compiler_window
