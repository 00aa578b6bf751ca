// Form1 as the user first sees it: geometry, captions, size, focus and tab order.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/testing/unnamed_controls.h"

namespace mod_creator_window {

class Form1LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    under_test_ = MakeForm(random_);
    // The focus tests need an active window: without one QApplication::focusWidget() is null and
    // there is nothing to send keys to. A failure here makes Qt Test skip the test function.
    QVERIFY(under_test_.form->isActiveWindow());
  }
  // Without this the old form would still exist while the next init() builds its successor, as the
  // assignment there replaces it only afterwards.
  void cleanup() { under_test_.form.reset(); }

  void ControlsStandWhereTheWindowDescriptionPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("cmdAdd") << "cmdAdd"
                            << "Add" << QRect(216, 18, 119, 39);
    QTest::newRow("cmdRemove") << "cmdRemove"
                               << "Remove" << QRect(216, 60, 119, 39);
    QTest::newRow("cmdSave") << "cmdSave"
                             << "Save" << QRect(216, 102, 119, 39);
  }
  void ControlsStandWhereTheWindowDescriptionPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    auto* button = Form().findChild<QPushButton*>(name);
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), geometry);
    QCOMPARE(button->parentWidget(), Form().findChild<QWidget*>("clientArea"));
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    // Neither a default button nor one that becomes default on focus.
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
  }

  // Several entries may be selected, so that one Remove or one move takes them all.
  void ListIsAnUnsortedExtendedSelectionBoxBesideTheButtons() {
    auto* list = Form().findChild<QListWidget*>("lstFiles");
    QVERIFY(list != nullptr);
    QCOMPARE(list->geometry(), QRect(2, 18, 209, 251));
    // With sorting on, an added entry would jump to its sorted place instead of staying where it
    // was put.
    QVERIFY(!list->isSortingEnabled());
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(list->count(), 0);
  }

  void LabelIsSizedToItsCaptionAboveTheList() {
    auto* label = Form().findChild<QLabel*>("Label1");
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), QString("Files"));
    QCOMPARE(label->pos(), QPoint(2, 2));
    // The hint depends on the font, so the size is compared with the label's own hint and not with
    // fixed numbers.
    QCOMPARE(label->size(), label->sizeHint());
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
  }

  // The menu bar and the status line lie outside the client area, which keeps its size; the
  // window grows by their heights.
  void WindowHasItsCaptionAFixedClientAreaAndOnlyACloseBox() {
    QCOMPARE(Form().windowTitle(), QString("Plumora Mod Creator"));
    const auto* client_area = Form().findChild<QWidget*>("clientArea");
    const auto* menu_bar = Form().findChild<QMenuBar*>("menuBar");
    const auto* status_line = Form().findChild<QStatusBar*>("statusLine");
    QVERIFY(client_area != nullptr && menu_bar != nullptr && status_line != nullptr);
    QVERIFY(menu_bar->height() > 0);
    QVERIFY(status_line->height() > 0);
    QCOMPARE(menu_bar->geometry(), QRect(0, 0, 339, menu_bar->height()));
    QCOMPARE(client_area->geometry(), QRect(0, menu_bar->height(), 339, 274));
    QCOMPARE(status_line->geometry(),
             QRect(0, menu_bar->height() + 274, 339, status_line->height()));
    const QSize window(339, menu_bar->height() + 274 + status_line->height());
    QCOMPARE(Form().size(), window);
    QCOMPARE(Form().minimumSize(), window);
    QCOMPARE(Form().maximumSize(), window);
    const Qt::WindowFlags flags = Form().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
  }

  void NoCaptionHasAnAccessKey() {
    for (const QPushButton* button : Form().findChildren<QPushButton*>()) {
      // In a button's text an ampersand marks the next letter as an Alt shortcut: "&Add" would
      // answer to Alt+A.
      QVERIFY2(!button->text().contains('&'), qPrintable(button->text()));
    }
    QVERIFY(!Form().findChild<QLabel*>("Label1")->text().contains('&'));
  }

  // Object names such as cmdAdd are no words for a person: screen readers read these instead.
  void EveryControlHasAnAccessibleNameAndDescription() {
    QCOMPARE(window_common::testing::UnnamedControls(Form()), QStringList{});
    QCOMPARE(Form().findChild<QListWidget*>("lstFiles")->accessibleName(), QString("Files"));
  }

  void AddHasTheFocusWhenTheWindowOpens() {
    QCOMPARE(QApplication::focusWidget(), Form().findChild<QPushButton*>("cmdAdd"));
  }

  void TabGoesFromAddToTheListToSaveToRemoveAndBack() {
    // Starts from cmdAdd, which has the focus on opening. Four presses visit each control and come
    // back; the fifth shows that the round begins again.
    const QStringList expected = {"lstFiles", "cmdSave", "cmdRemove", "cmdAdd", "lstFiles"};
    for (const QString& next : expected) {
      // The focus widget is asked for anew on each pass, since the previous key moved it.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
  }

  void BacktabRetracesTheOrder() {
    const QStringList expected = {"cmdRemove", "cmdSave", "lstFiles", "cmdAdd"};
    for (const QString& previous : expected) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget()->objectName(), previous);
    }
  }

 private:
  Form1& Form() { return *under_test_.form; }

  // Declared before under_test_, so it is destroyed after the form that was made with it.
  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1LayoutTest)
#include "form1_layout_test.moc"
