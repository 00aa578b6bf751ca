// Shift+F10 asks for the context menu of the focused widget, as the Menu key does, and only
// there.
#include "window_common/context_menu_key.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace window_common {

class ContextMenuKeyTest : public QObject {
  Q_OBJECT

 private slots:
  void ShiftF10AsksForTheFocusedWidgetsMenuAtItsCurrentItem() {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListWidget;
    auto* other = new QLineEdit;
    layout->addWidget(list);
    layout->addWidget(other);
    list->addItems({"first", "second", "third"});
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    OpenContextMenuOnShiftF10(*list);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy asked(list, &QWidget::customContextMenuRequested);

    list->setFocus();
    list->setCurrentRow(2);
    QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(asked.size(), 1);
    // In the viewport's coordinates, at the current item.
    const QPoint position = asked.first().first().toPoint();
    QVERIFY(list->visualItemRect(list->item(2)).contains(position));

    other->setFocus();
    QTest::keyClick(other, Qt::Key_F10, Qt::ShiftModifier);
    QCOMPARE(asked.size(), 1);
  }
};

}  // namespace window_common

QTEST_MAIN(window_common::ContextMenuKeyTest)
#include "context_menu_key_test.moc"
