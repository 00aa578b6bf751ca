// The Help menu that both windows share: the keyboard shortcuts, and who made what is shipped.
#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QMenu;
class QMenuBar;
class QWidget;

namespace window_common {

struct ProgramAbout {
  QString name;         // "Plumora Mod Creator"
  QString description;  // one sentence of what it is for
};

// Keyboard shortcuts (F1) and About NAME; each opens a window-modal box that does not hold up
// the caller.
QMenu& AddHelpMenu(QMenuBar& bar, QWidget& window, const ProgramAbout& about);

// Each action of `window` that has a key, as "Open archive" and "Ctrl+O", in the order they were
// made, each once.
[[nodiscard]] QList<QPair<QString, QString>> ShortcutRows(const QWidget& window);

// The version, Qt's version, and where the notices of what is shipped are.
[[nodiscard]] QString AboutText(const ProgramAbout& about);

// The folder of the notices (the licences of the libraries shipped), beside the program on
// Windows, in the documentation folder on Linux; empty where none is installed (a build tree).
[[nodiscard]] QString NoticesFolder();

}  // namespace window_common
