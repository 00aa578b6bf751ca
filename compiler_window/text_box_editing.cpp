// Selecting a script line and replacing the script in Text1, both through the box's undo history.
#include "compiler_window/text_box_editing.h"

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace compiler_window {

namespace {

struct LineRange {
  int start = 0;  // document position of the line's first character
  int end = 0;    // document position just past its last character
};

// A pasted U+2028 breaks a block into lines that the compiler sees as lines of their own (see
// ScriptTextOf), so the count goes through the separators inside each block.
LineRange RangeOfLine(const QTextDocument& document, int line_number) {
  LineRange range;
  int line = 0;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    qsizetype line_start = 0;
    while (true) {
      const qsizetype separator = text.indexOf(QChar::LineSeparator, line_start);
      const qsizetype line_end = separator < 0 ? text.size() : separator;
      range = {block.position() + static_cast<int>(line_start),
               block.position() + static_cast<int>(line_end)};
      if (++line == line_number) {
        return range;
      }
      if (separator < 0) {
        break;
      }
      line_start = separator + 1;
    }
  }
  return range;
}

}  // namespace

void SelectScriptLine(QPlainTextEdit& box, int line_number) {
  const LineRange range = RangeOfLine(*box.document(), line_number);
  QTextCursor cursor(box.document());
  // The caret at the start keeps the line's beginning in view when the line is wider than the box.
  cursor.setPosition(range.end);
  cursor.setPosition(range.start, QTextCursor::KeepAnchor);
  // A line out of sight comes to the middle, with the lines around it; one in sight stays put.
  const bool in_sight = box.viewport()->rect().contains(box.cursorRect(cursor));
  box.setTextCursor(cursor);
  if (!in_sight) {
    box.centerCursor();
  }
  box.setFocus();
}

void ReplaceScript(QPlainTextEdit& box, const QString& script) {
  // setPlainText would empty the undo history, and with it the user's way back.
  QTextCursor cursor(box.document());
  cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.insertText(script);
  cursor.endEditBlock();

  cursor.movePosition(QTextCursor::Start);
  box.setTextCursor(cursor);
  box.ensureCursorVisible();
  box.setFocus();
}

}  // namespace compiler_window
