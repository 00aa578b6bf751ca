// A label that shows a long text shortened in the middle, so that the dialog it is in keeps its
// width.
#pragma once

#include <QLabel>

namespace window_common {

// text() stays the whole text, for the accessibility tree and the tooltip; only the painting is
// shortened.
class ElidedLabel final : public QLabel {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace window_common
