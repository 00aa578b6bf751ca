// A program's main window around its client area: the menu bar above it and the status line below
// it, outside it, as a native menu bar lies outside a window's client area.
#pragma once

#include <QSize>

class QMenuBar;
class QWidget;

namespace window_common {

class StatusLine;

struct WindowFrame {
  QMenuBar* menu_bar = nullptr;
  // The parent of the window's own controls, which keep their places relative to it.
  QWidget* client_area = nullptr;
  StatusLine* status_line = nullptr;
};

enum class ClientAreaSize : bool { kFixed, kResizable };

// `window` grows by the menu bar's and the status line's heights; a fixed client area makes the
// window's size fixed too. A resizable one is `client_size` when the window is first shown, and
// may become any size.
WindowFrame FrameWindow(QWidget& window, QSize client_size, ClientAreaSize size);

}  // namespace window_common
