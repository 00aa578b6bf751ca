// The frame as a vertical layout without margins: menu bar, client area, status line.
#include "window_common/window_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

#include "window_common/status_line.h"

namespace window_common {

namespace {

// The menu bar's and the status line's heights are known once they are polished and hold their
// items, which is by the window's first show at the latest.
class FirstShowSize final : public QObject {
 public:
  FirstShowSize(QWidget& window, QSize client_size, const WindowFrame& frame)
      : QObject(&window), client_size_(client_size), frame_(frame) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->resize(client_size_.width(), frame_.menu_bar->sizeHint().height() +
                                               client_size_.height() +
                                               frame_.status_line->sizeHint().height());
      window->removeEventFilter(this);
      deleteLater();
    }
    return false;
  }

 private:
  QSize client_size_;
  WindowFrame frame_;
};

// A menu bar holds its menus in one row and hides what does not fit behind a button of its own.
// Where the window's width cannot hold them all, as in a language whose words are longer, the
// last menus go to a second row below it, as Windows wraps a window's menu bar: the window grows
// by the row, and the client area's controls keep their places in it.
class MenuRows final : public QObject {
 public:
  MenuRows(QWidget& window, int width, const WindowFrame& frame)
      : QObject(&window), width_(width), frame_(frame) {
    window.installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      auto* window = static_cast<QWidget*>(watched);
      window->removeEventFilter(this);
      Wrap(*window);
      deleteLater();
    }
    return false;
  }

 private:
  void Wrap(QWidget& window) {
    QMenuBar& first = *frame_.menu_bar;
    QMenuBar* second = nullptr;
    while (first.sizeHint().width() > width_ && first.actions().size() > 1) {
      if (second == nullptr) {
        second = new QMenuBar(&window);
        second->setObjectName(QStringLiteral("menuBarSecondRow"));
        second->setAccessibleName(first.accessibleName());
        auto* layout = qobject_cast<QBoxLayout*>(window.layout());
        layout->insertWidget(0, second);
      }
      QAction* last = first.actions().constLast();
      first.removeAction(last);
      second->insertAction(second->actions().value(0), last);
    }
  }

  int width_;
  WindowFrame frame_;
};

}  // namespace

WindowFrame FrameWindow(QWidget& window, QSize client_size, ClientAreaSize size) {
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  WindowFrame frame;
  frame.menu_bar = new QMenuBar(&window);
  frame.menu_bar->setObjectName(QStringLiteral("menuBar"));
  frame.menu_bar->setAccessibleName(QCoreApplication::translate("WindowFrame", "Menu bar"));
  layout->setMenuBar(frame.menu_bar);

  frame.client_area = new QWidget(&window);
  frame.client_area->setObjectName(QStringLiteral("clientArea"));
  layout->addWidget(frame.client_area, 1);

  frame.status_line = new StatusLine(&window);
  layout->addWidget(frame.status_line);

  new MenuRows(window, client_size.width(), frame);
  if (size == ClientAreaSize::kFixed) {
    frame.client_area->setFixedSize(client_size);
    frame.status_line->setSizeGripEnabled(false);
    layout->setSizeConstraint(QLayout::SetFixedSize);
  } else {
    // Smaller than the controls too, as the window could always be made.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    new FirstShowSize(window, client_size, frame);
  }
  return frame;
}

}  // namespace window_common
