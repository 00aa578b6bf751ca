// An entry dragged to another place in the list with the mouse, on a real X display, and the
// archive that Save then writes in the list's new order.
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <vector>

#include "mod_archive/pack.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

using window_common::PathFromText;

namespace {

// Where the mouse lets go: on the upper or lower edge of a row, which puts the entry before or
// after that row.
enum class Edge { kTop, kBottom };

QPoint EdgeOfRow(QListWidget& list, int row, Edge edge) {
  const QRect rect = list.visualItemRect(list.item(row));
  return {rect.center().x(), edge == Edge::kTop ? rect.top() + 1 : rect.bottom() - 1};
}

// A drag runs its own loop from the move that starts it until the release. Each later move and the
// release are timer events of their own, so that they reach that loop as the user's hand would.
void DragRow(QListWidget& list, int row, QPoint target) {
  QWidget* viewport = list.viewport();
  const QPoint start = list.visualItemRect(list.item(row)).center();
  const QPoint away =
      start + QPoint(0, start.y() < target.y() ? 1 : -1) * (QApplication::startDragDistance() + 4);
  QTest::mousePress(viewport, Qt::LeftButton, {}, start);
  int at = 0;
  for (const QPoint point : {away, target + QPoint(0, 1), target, target}) {
    QTimer::singleShot(at += 50, viewport,
                       [viewport, point] { QTest::mouseMove(viewport, point); });
  }
  QTimer::singleShot(at + 50, viewport, [viewport, target] {
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
  });
  QTest::qWait(at + 150);
}

}  // namespace

class ListDragTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != "xcb") {
      QSKIP("needs an X display (run under xvfb-run with QT_QPA_PLATFORM=xcb)");
    }
  }

  void init() {
    QVERIFY(folder_.isValid());
    files_.clear();
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp", "d.bmp"}) {
      files_.append(folder_.filePath(QString::fromUtf8(name)));
      QVERIFY(WriteFile(files_.back(), PatternedContent(400, name[0])));
    }
    random_ = std::make_unique<mod_archive::Mt19937RandomSource>();
    under_test_ = MakeForm(*random_);
    under_test_.dlgMain->ChooseSeveral(files_);
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
    QCOMPARE(List().count(), 4);
  }

  void cleanup() { under_test_.form.reset(); }

  void DraggedEntryMovesToWhereItIsDropped_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("target_row");
    QTest::addColumn<bool>("bottom_edge");
    QTest::addColumn<int>("also_selected");  // -1: only the dragged entry
    QTest::addColumn<QString>("order");

    QTest::newRow("first down past the third") << 0 << 2 << true << -1 << "bcad";
    QTest::newRow("last up to the top") << 3 << 0 << false << -1 << "dabc";
    QTest::newRow("onto its own place: nothing moves") << 1 << 1 << false << -1 << "abcd";
    // Several selected move together, in their order, and none is copied.
    QTest::newRow("two selected down past the last") << 0 << 3 << true << 2 << "bdac";
  }

  void DraggedEntryMovesToWhereItIsDropped() {
    QFETCH(int, row);
    QFETCH(int, target_row);
    QFETCH(bool, bottom_edge);
    QFETCH(int, also_selected);
    QFETCH(QString, order);
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {},
                      List().visualItemRect(List().item(row)).center());
    if (also_selected >= 0) {
      QTest::mouseClick(List().viewport(), Qt::LeftButton, Qt::ControlModifier,
                        List().visualItemRect(List().item(also_selected)).center());
    }

    DragRow(List(), row, EdgeOfRow(List(), target_row, bottom_edge ? Edge::kBottom : Edge::kTop));

    QTRY_COMPARE(Entries(List()), Reordered(order));
  }

  // The list's order is the archive's: the same bytes as packing the moved order directly.
  void SaveAfterADragPacksTheNewOrder() {
    DragRow(List(), 0, EdgeOfRow(List(), 3, Edge::kBottom));
    QTRY_COMPARE(Entries(List()), Reordered("bcda"));
    const QString archive = folder_.filePath("mod.dat");
    under_test_.dlgMain->Choose(archive);

    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QVERIFY(WorkEnds(*under_test_.form));

    QVERIFY(under_test_.message_box->Texts().isEmpty());
    const QString expected = folder_.filePath("expected.dat");
    mod_archive::Mt19937RandomSource fresh;
    QVERIFY(mod_archive::Pack(PathFromText(expected), PathsOf(Reordered("bcda")), fresh));
    QCOMPARE(ReadFile(archive), ReadFile(expected));
  }

 private:
  // The listed files in the order of their first letters, e.g. "bcad".
  QStringList Reordered(const QString& order) const {
    QStringList paths;
    for (const QChar letter : order) {
      paths.append(files_[letter.unicode() - u'a']);
    }
    return paths;
  }

  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  QTemporaryDir folder_;
  QStringList files_;
  std::unique_ptr<mod_archive::Mt19937RandomSource> random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::ListDragTest)
#include "list_drag_test.moc"
