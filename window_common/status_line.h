// The line below a window's client area that says what the last action did.
#pragma once

#include <QStatusBar>
#include <QString>

namespace window_common {

class ElidedLabel;

// Its text is a label's, so that screen readers read it and hear when it changes; a text too long
// for the line shows shortened, whole in its tooltip.
class StatusLine final : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusLine(QWidget* parent = nullptr);

  void Say(const QString& text);
  [[nodiscard]] QString Text() const;

 private:
  ElidedLabel* text_ = nullptr;
};

}  // namespace window_common
