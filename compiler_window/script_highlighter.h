// Colours of Text1's lines: labels, keywords, numbers and frame braces, and the dimmed lines that
// the compiler skips, each line classified by the compiler's own rules.
#pragma once

#include <QSyntaxHighlighter>

#include "compiler_window/script_colours.h"

class QTextDocument;

namespace compiler_window {

class ScriptHighlighter final : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  ScriptHighlighter(const ScriptColours& colours, QTextDocument* document);

  // Draws every line anew in `colours`, as after a change of palette.
  void SetColours(const ScriptColours& colours);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  // One compiler line of the block, from `start`: a pasted U+2028 splits a block into several.
  void HighlightLine(const QString& line, int start);

  ScriptColours colours_;
};

// Whether the compiler skips `line` (one line, without its line end) for its keyword.
[[nodiscard]] bool IsIgnoredLine(const QString& line);

}  // namespace compiler_window
