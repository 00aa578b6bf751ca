// The compiler's line around a position of the box: a block, or the part of one between pasted
// U+2028 breaks, which the compiler takes as lines of their own.
#pragma once

#include <QString>

#include "compiler_window/text_box_script.h"

class QTextDocument;

namespace compiler_window {

// Document positions of the compiler line that holds `position`, its end before its break.
[[nodiscard]] ScriptLineRange ScriptLineAt(const QTextDocument& document, int position);

// The text of `range`, which lies within one block.
[[nodiscard]] QString ScriptLineText(const QTextDocument& document, ScriptLineRange range);

}  // namespace compiler_window
