// The script as the compiler reads it, taken from the text box.
#pragma once

#include <string>

class QTextDocument;

namespace compiler_window {

// The document's text in UTF-8, with CR LF between its lines.
std::string ScriptTextOf(const QTextDocument& document);

}  // namespace compiler_window
