// Enter on a focused push button clicks it once, as Space does, and leaves other keys alone.
#include "window_common/enter_presses_button.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace window_common {

class EnterPressesButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    dialog_ = std::make_unique<QDialog>();
    button_ = new QPushButton(QStringLiteral("Save"), dialog_.get());
    // What the windows' buttons are: Enter would do nothing to them of itself.
    button_->setAutoDefault(false);
    MakeEnterPressButton(*button_);
  }

  void cleanup() { dialog_.reset(); }

  void KeyClicksTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("clicks");

    QTest::newRow("Return") << int{Qt::Key_Return} << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad Enter") << int{Qt::Key_Enter} << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("Space still") << int{Qt::Key_Space} << Qt::KeyboardModifiers() << 1;
    QTest::newRow("Ctrl+Return is another shortcut")
        << int{Qt::Key_Return} << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    QTest::newRow("Shift+Return") << int{Qt::Key_Return} << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << 0;
    QTest::newRow("a letter") << int{Qt::Key_S} << Qt::KeyboardModifiers() << 0;
  }

  void KeyClicksTheButton() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, clicks);
    QSignalSpy clicked(button_, &QPushButton::clicked);

    QTest::keyClick(button_, static_cast<Qt::Key>(key), modifiers);

    QCOMPARE(clicked.count(), clicks);
  }

  // A key held down would otherwise save again and again at the key's repeat rate.
  void HeldEnterClicksOnce() {
    QSignalSpy clicked(button_, &QPushButton::clicked);
    for (const bool repeated : {false, true, true}) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), repeated);
      QApplication::sendEvent(button_, &press);
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(button_, &release);

    QCOMPARE(clicked.count(), 1);
  }

  // A dialog's default button takes Enter of itself; the two must not add up to two clicks.
  void DefaultButtonClicksOnce() {
    button_->setAutoDefault(true);
    button_->setDefault(true);
    dialog_->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    button_->setFocus();
    QSignalSpy clicked(button_, &QPushButton::clicked);

    QTest::keyClick(button_, Qt::Key_Return);

    QCOMPARE(clicked.count(), 1);
  }

  void DisabledButtonIsNotClicked() {
    button_->setEnabled(false);
    QSignalSpy clicked(button_, &QPushButton::clicked);

    QTest::keyClick(button_, Qt::Key_Return);

    QCOMPARE(clicked.count(), 0);
  }

 private:
  std::unique_ptr<QDialog> dialog_;
  QPushButton* button_ = nullptr;
};

}  // namespace window_common

QTEST_MAIN(window_common::EnterPressesButtonTest)
#include "enter_presses_button_test.moc"
