// The label's text drawn shortened to its width with an ellipsis in the middle.
#include "window_common/elided_label.h"

#include <QPainter>

namespace window_common {

namespace {

// Wide enough for a folder and a file name; a longer path loses its middle, not its file name.
constexpr int kWidth = 420;

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

QSize ElidedLabel::sizeHint() const { return {kWidth, QLabel::sizeHint().height()}; }

QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.drawText(area, static_cast<int>(alignment()),
                   fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width()));
}

}  // namespace window_common
