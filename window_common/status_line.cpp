#include "window_common/status_line.h"

#include "window_common/elided_label.h"

namespace window_common {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("statusLine"));
  setAccessibleName(tr("Status"));
  text_ = new ElidedLabel(this);
  text_->setObjectName(QStringLiteral("statusText"));
  // No name of its own: a screen reader reads its text, and hears when it changes.
  text_->setTextFormat(Qt::PlainText);
  // The line is as wide as the window, whatever it says.
  text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  addWidget(text_, 1);
}

void StatusLine::Say(const QString& text) {
  text_->setText(text);
  text_->setToolTip(text);
}

QString StatusLine::Text() const { return text_->text(); }

}  // namespace window_common
