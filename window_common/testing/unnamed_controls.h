// For the window tests: which controls a screen reader could not name.
#pragma once

#include <QStringList>
#include <QWidget>

namespace window_common::testing {

// The object names of the controls below `window` that take the focus (the user reaches them
// by Tab or the mouse) and lack an accessible name or description.
inline QStringList UnnamedControls(const QWidget& window) {
  QStringList unnamed;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    // A scroll area's viewport and scroll bars belong to their box and are named with it.
    if (control->focusPolicy() == Qt::NoFocus || control->focusProxy() != nullptr ||
        control->parentWidget() != &window) {
      continue;
    }
    if (control->accessibleName().isEmpty() || control->accessibleDescription().isEmpty()) {
      unnamed.append(control->objectName());
    }
  }
  return unnamed;
}

}  // namespace window_common::testing
