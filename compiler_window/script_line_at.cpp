// Finding a compiler line inside its block.
#include "compiler_window/script_line_at.h"

#include <QTextBlock>
#include <QTextDocument>

namespace compiler_window {

ScriptLineRange ScriptLineAt(const QTextDocument& document, int position) {
  const QTextBlock block = document.findBlock(position);
  if (!block.isValid()) {
    return {position, position};
  }
  const QString text = block.text();
  const int in_block = position - block.position();
  const qsizetype start =
      in_block <= 0 ? 0 : text.lastIndexOf(QChar::LineSeparator, in_block - 1) + 1;
  qsizetype end = text.indexOf(QChar::LineSeparator, in_block);
  if (end < 0) {
    end = text.size();
  }
  return {block.position() + static_cast<int>(start), block.position() + static_cast<int>(end)};
}

QString ScriptLineText(const QTextDocument& document, ScriptLineRange range) {
  const QTextBlock block = document.findBlock(range.start);
  if (!block.isValid()) {
    return {};
  }
  return block.text().mid(range.start - block.position(), range.end - range.start);
}

}  // namespace compiler_window
