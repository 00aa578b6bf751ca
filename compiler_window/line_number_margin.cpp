// Painting the numbers of the visible lines level with their lines.
#include "compiler_window/line_number_margin.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <algorithm>

#include "compiler_window/script_colours.h"
#include "compiler_window/script_editor.h"

namespace compiler_window {

namespace {

// Blank room either side of the digits, in widths of a digit's fraction.
constexpr int kPadding = 4;

// Divides by ten until a single digit is left, so 9 gives 1, 10 gives 2 and 1000 gives 4; a count
// below 1 is taken as 1.
int DigitsOf(int count) {
  int digits = 1;
  for (int rest = std::max(count, 1); rest >= 10; rest /= 10) {
    ++digits;
  }
  return digits;
}

}  // namespace

LineNumberMargin::LineNumberMargin(ScriptEditor& editor) : QWidget(&editor), editor_(editor) {
  setObjectName(QStringLiteral("lineNumberMargin"));
  setAccessibleName(tr("Line numbers"));
  setAccessibleDescription(tr("The number of each line of the script, as messages name them"));
}

int LineNumberMargin::WidthForLines() const {
  // The width of a 9 is taken for each digit: at 8 pixels a digit, 120 lines need 2 * 4 + 8 * 3 =
  // 32 pixels.
  const int digit = editor_.fontMetrics().horizontalAdvance(QLatin1Char('9'));
  return 2 * kPadding + digit * DigitsOf(editor_.blockCount());
}

QSize LineNumberMargin::sizeHint() const { return {WidthForLines(), 0}; }

void LineNumberMargin::paintEvent(QPaintEvent* event) {
  const ScriptColours colours = ScriptColoursFor(editor_.palette());
  QPainter painter(this);
  painter.fillRect(event->rect(), colours.margin_background);
  painter.setPen(colours.line_number);
  painter.setFont(editor_.font());
  const int line_height = editor_.fontMetrics().height();
  const int current = editor_.textCursor().blockNumber();
  for (QTextBlock block = editor_.FirstVisibleBlock(); block.isValid(); block = block.next()) {
    const int top = editor_.TopOfBlock(block);
    // Blocks come from top to bottom, so once one starts below the area to repaint, the rest do
    // too and the loop can end.
    if (top > event->rect().bottom()) {
      break;
    }
    // A block above the area is only passed over, since a later one may still reach into it.
    if (!block.isVisible() || top + line_height < event->rect().top()) {
      continue;
    }
    QFont font = editor_.font();
    // The caret's line is bold; ScriptEditor repaints the margin on caret moves so that the bold
    // follows.
    font.setBold(block.blockNumber() == current);
    painter.setFont(font);
    painter.drawText(0, top, width() - kPadding, line_height, Qt::AlignRight | Qt::AlignVCenter,
                     QString::number(block.blockNumber() + 1));
  }
}

}  // namespace compiler_window
