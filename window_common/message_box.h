// The one real message box of both windows, over QMessageBox.
#pragma once

#include <QString>

namespace window_common {

// A modal QMessageBox over the active window: no icon, one OK button, `caption` as its title.
// `text` is shown as plain text, whatever it holds: it names files and script labels that the
// user chose, and a name such as "<b>skin</b>.bmp" must read as written, not as markup.
// Returns when the user has closed the box.
void ShowMessageBox(const QString& caption, const QString& text);

}  // namespace window_common
