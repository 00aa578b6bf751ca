// Where a tool window (a preview, a list of problems) opens: beside the main window, not over it.
#pragma once

class QWidget;

namespace window_common {

// Moves `tool` to the right of `main_window`, or to its left where the screen has more room
// there, level with its top; narrowed to the room, though never below a readable width.
void PlaceBeside(QWidget& tool, const QWidget& main_window);

}  // namespace window_common
