// For the window tests: access keys that two items of one menu, or two menus of one bar, share.
#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>

namespace window_common::testing {

namespace internal {

// The letter after the text's single "&", lower case; nothing where it has none.
inline QString AccessKey(const QString& text) {
  for (qsizetype at = text.indexOf('&'); at >= 0 && at + 1 < text.size();
       at = text.indexOf('&', at + 2)) {
    if (text[at + 1] != '&') {
      return text[at + 1].toLower();
    }
  }
  return {};
}

inline void AddClashes(const QString& where, const QList<QAction*>& actions, QStringList& clashes) {
  QHash<QString, QString> taken;
  for (const QAction* action : actions) {
    const QString key = AccessKey(action->text());
    if (key.isEmpty() || !action->isVisible()) {
      continue;
    }
    if (taken.contains(key)) {
      clashes.append(QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                         .arg(where, taken.value(key), action->text(), key));
    } else {
      taken.insert(key, action->text());
    }
  }
}

}  // namespace internal

// "menu: "A" and "B" share k" for each two items of a menu of `window` with one access key, and
// each two menus of its menu bars (one bar's letters serve the other's too: Alt reaches both).
inline QStringList AccessKeyClashes(const QWidget& window) {
  QStringList clashes;
  QList<QAction*> menus;
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    menus += bar->actions();
  }
  internal::AddClashes(QStringLiteral("menu bar"), menus, clashes);
  for (const QMenu* menu : window.findChildren<QMenu*>()) {
    internal::AddClashes(menu->objectName(), menu->actions(), clashes);
  }
  return clashes;
}

}  // namespace window_common::testing
