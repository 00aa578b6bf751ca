#include "window_common/place_beside.h"

#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace window_common {

namespace {

constexpr int kMinimumWidth = 240;
constexpr int kGapToMainWindow = 8;

}  // namespace

void PlaceBeside(QWidget& tool, const QWidget& main_window) {
  const QRect main = main_window.frameGeometry();
  const QScreen* screen = main_window.screen();
  const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
  // Before the first show the frame is not known yet; afterwards its width counts.
  const int frame = tool.frameGeometry().width() - tool.width();
  const int right_room = room.right() - main.right() - kGapToMainWindow - frame;
  const int left_room = main.left() - room.left() - kGapToMainWindow - frame;
  const bool right = !room.isValid() || right_room >= tool.width() || right_room >= left_room;
  const int fitting = std::max(kMinimumWidth, right ? right_room : left_room);
  if (room.isValid() && tool.width() > fitting) {
    tool.resize(fitting, tool.height());
  }
  tool.move(right ? main.right() + 1 + kGapToMainWindow
                  : main.left() - kGapToMainWindow - frame - tool.width(),
            main.top());
}

}  // namespace window_common
