// Edits the window makes in Text1 for the user: showing a faulty line, putting in a whole script.
#pragma once

class QPlainTextEdit;
class QString;

namespace compiler_window {

// Selects line `line_number` (1-based, counted as the compiler counts the box's lines) with the
// caret at its start, scrolls it into view and gives the box the focus, so that what the user
// types next replaces the line. A number past the last line selects the last line.
void SelectScriptLine(QPlainTextEdit& box, int line_number);

// Replaces the box's whole text with `script` as one edit, which one undo takes back.
void ReplaceScript(QPlainTextEdit& box, const QString& script);

}  // namespace compiler_window
