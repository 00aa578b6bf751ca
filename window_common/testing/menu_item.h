// Finding a window's menu item as a person reads it, for the window tests.
#pragma once

#include <QAction>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace window_common::testing {

// The item of `window`'s menu named `menu` (its object name) whose text, without its access key,
// is `text`; null when there is none.
inline QAction* MenuItem(QWidget& window, const char* menu, const QString& text) {
  auto* found = window.findChild<QMenu*>(QString::fromUtf8(menu));
  if (found == nullptr) {
    return nullptr;
  }
  for (QAction* action : found->actions()) {
    if (action->text().remove('&') == text) {
      return action;
    }
  }
  return nullptr;
}

}  // namespace window_common::testing
