// The colours of Text1's script, taken from the box's palette so that they read on a light and on
// a dark background alike.
#pragma once

#include <QColor>

class QPalette;

namespace compiler_window {

struct ScriptColours {
  QColor label;
  QColor keyword;
  QColor number;
  QColor brace;
  // Lines that the compiler skips: between the text and the background.
  QColor ignored;
  // The marks under the lines of errors and of warnings: a saturated red and an amber, each
  // plain to see against the background.
  QColor error;
  QColor warning;
  // The background of the caret's line.
  QColor current_line;
  QColor line_number;
  QColor margin_background;
};

// Hues of their own, made light on a dark background and dark on a light one; the rest mixed
// from the palette's text, base and highlight.
[[nodiscard]] ScriptColours ScriptColoursFor(const QPalette& palette);

}  // namespace compiler_window
