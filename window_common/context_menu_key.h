// Shift+F10, the keyboard's way to a context menu on Windows, for a widget whose menu the Menu key
// already opens.
#pragma once

class QWidget;

namespace window_common {

// While `widget` or a child of it has the focus, Shift+F10 asks for its context menu as the Menu
// key does: at the text cursor or current item, else in the middle of the widget.
void OpenContextMenuOnShiftF10(QWidget& widget);

}  // namespace window_common
