// Painting the markers level with their lines, and folding at a click.
#include "compiler_window/fold_margin.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTextBlock>
#include <QToolTip>

#include "compiler_window/script_colours.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/script_folds.h"

namespace compiler_window {

namespace {

// A triangle in the middle of a square of `side`: pointing down while open, right while folded.
QPolygonF Marker(QRectF square, bool folded) {
  const QRectF inner = square.adjusted(square.width() * 0.3, square.height() * 0.3,
                                       -square.width() * 0.3, -square.height() * 0.3);
  if (folded) {
    return QPolygonF(
        {inner.topLeft(), QPointF(inner.right(), inner.center().y()), inner.bottomLeft()});
  }
  return QPolygonF(
      {inner.topLeft(), inner.topRight(), QPointF(inner.center().x(), inner.bottom())});
}

}  // namespace

FoldMargin::FoldMargin(ScriptEditor& editor)
    : QWidget(&editor), editor_(editor), folds_(*new ScriptFolds(editor)) {
  setObjectName(QStringLiteral("foldMargin"));
  setAccessibleName(tr("Folding"));
  setAccessibleDescription(
      tr("A marker where each section and frame starts: a click folds or unfolds it, as "
         "Ctrl+Shift+[ and Ctrl+Shift+] do on the caret's line"));
  setCursor(Qt::PointingHandCursor);
  connect(&folds_, &ScriptFolds::Changed, this, qOverload<>(&QWidget::update));
  connect(&editor_, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
    if (dy != 0) {
      scroll(0, dy);
    } else {
      update(0, rect.y(), width(), rect.height());
    }
  });
}

int FoldMargin::MarginWidth() const { return editor_.fontMetrics().height(); }

QSize FoldMargin::sizeHint() const { return {MarginWidth(), 0}; }

void FoldMargin::paintEvent(QPaintEvent* event) {
  const ScriptColours colours = ScriptColoursFor(editor_.palette());
  QPainter painter(this);
  painter.fillRect(event->rect(), colours.margin_background);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colours.line_number);
  const int line_height = editor_.fontMetrics().height();
  for (QTextBlock block = editor_.FirstVisibleBlock(); block.isValid(); block = block.next()) {
    // Hidden lines first: a folded range of many is walked past without laying it out.
    if (!block.isVisible()) {
      continue;
    }
    const int top = editor_.TopOfBlock(block);
    if (top > event->rect().bottom()) {
      break;
    }
    if (top + line_height < event->rect().top()) {
      continue;
    }
    if (const std::optional<FoldView> fold = folds_.FoldStartingAt(block)) {
      const int side = std::min(width(), line_height);
      painter.drawPolygon(
          Marker(QRectF((width() - side) / 2.0, top + (line_height - side) / 2.0, side, side),
                 fold->folded));
    }
  }
}

QTextBlock FoldMargin::BlockAt(int y) const {
  const int line_height = editor_.fontMetrics().height();
  for (QTextBlock block = editor_.FirstVisibleBlock(); block.isValid(); block = block.next()) {
    if (!block.isVisible()) {
      continue;
    }
    const int top = editor_.TopOfBlock(block);
    if (top > y) {
      break;
    }
    if (y < top + line_height) {
      return block;
    }
  }
  return {};
}

void FoldMargin::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const QTextBlock block = BlockAt(qRound(event->position().y()));
  if (block.isValid()) {
    folds_.Toggle(block);
  }
}

bool FoldMargin::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QWidget::event(event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  const std::optional<FoldView> fold = folds_.FoldStartingAt(BlockAt(help->pos().y()));
  if (!fold) {
    QToolTip::hideText();
    return true;
  }
  const int first = fold->first.blockNumber() + 2;
  const int last = fold->last.blockNumber() + 1;
  QToolTip::showText(help->globalPos(),
                     fold->folded ? tr("Unfold lines %1 to %2").arg(first).arg(last)
                                  : tr("Fold lines %1 to %2").arg(first).arg(last),
                     this);
  return true;
}

}  // namespace compiler_window
