// Enter on a focused button through an event filter that the button owns.
#include "window_common/enter_presses_button.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace window_common {

namespace {

class EnterPressesButton final : public QObject {
 public:
  explicit EnterPressesButton(QAbstractButton& button) : QObject(&button), button_(button) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) {
      return QObject::eventFilter(watched, event);
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Ctrl+Enter and the like are shortcuts of their own; the keypad's Enter carries a modifier.
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !plain) {
      return QObject::eventFilter(watched, event);
    }
    if (!key->isAutoRepeat() && button_.isEnabled()) {
      button_.click();
    }
    // Taken either way: a button that is its window's default would click a second time.
    return true;
  }

 private:
  QAbstractButton& button_;
};

}  // namespace

void MakeEnterPressButton(QAbstractButton& button) {
  button.installEventFilter(new EnterPressesButton(button));
}

}  // namespace window_common
