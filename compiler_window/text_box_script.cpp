// Taking the script out of the text box with CR LF line ends.
#include "compiler_window/text_box_script.h"

#include <QChar>
#include <QString>
#include <QTextDocument>

namespace compiler_window {

std::string ScriptTextOf(const QTextDocument& document) {
  // toPlainText() would also turn no-break spaces into blanks, which the compiler treats as
  // separators; the raw text keeps every character as typed and marks only the line breaks.
  QString text = document.toRawText();
  const QString line_end = QStringLiteral("\r\n");
  text.replace(QChar::ParagraphSeparator, line_end);
  // A pasted U+2028 shows as a line break, so it ends a line for the compiler too.
  text.replace(QChar::LineSeparator, line_end);
  return text.toStdString();
}

}  // namespace compiler_window
