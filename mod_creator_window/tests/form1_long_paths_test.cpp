// Long paths in the fixed-size list: shortened where they show so that the stored name stays in
// sight, whole in the tooltip, in the item's data and in what Save packs.
#include <QDir>
#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mod_archive/list_archive.h"
#include "mod_archive/pack.h"
#include "mod_creator_window/elided_entry_delegate.h"
#include "mod_creator_window/list_items.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

using window_common::PathFromText;

namespace {

// Folders enough to pass the list's width several times, short enough for Windows' 260.
QString DeepFolder(const QString& root) {
  QString folder = root;
  for (int depth = 0; depth < 6; ++depth) {
    folder += QStringLiteral("/mods for the game, folder %1").arg(depth);
  }
  return folder;
}

}  // namespace

class Form1LongPathsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    random_ = std::make_unique<mod_archive::Mt19937RandomSource>();
    under_test_ = MakeForm(*random_);
  }
  void cleanup() { under_test_.form.reset(); }

  // Testing plan: a path that fits (drawn whole), folders too long (they give way, the name
  // stays), a name itself too long (shortened in its middle, both ends kept), and an entry whose
  // archive's name is too long (the entry's name leads and stays).
  void ShownTextKeepsTheStoredName_data() {
    QTest::addColumn<bool>("deep");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("as_entry");
    QTest::addColumn<QString>("shown_start");  // of what is drawn; empty: the whole text
    QTest::addColumn<QString>("shown_end");

    QTest::newRow("a short path is drawn whole") << false << "a.bmp" << false << ""
                                                 << "";
    // The ends checked are those that hold with any font: how much more shows depends on it.
    QTest::newRow("long folders give way to the name")
        << true << "skin.bmp" << false << DeepFolder(directory_.path()).left(1) << "/skin.bmp";
    QTest::newRow("a name longer than the row keeps both ends")
        << false << "texture_of_the_knight_in_winter_armour_with_a_long_name_final.bmp" << false
        << "t"
        << "p";
    QTest::newRow("an entry's name leads, its archive gives way")
        << false << "knight.bmp" << true << "knight.bmp"
        << ")";
  }

  void ShownTextKeepsTheStoredName() {
    QFETCH(bool, deep);
    QFETCH(QString, name);
    QFETCH(bool, as_entry);
    QFETCH(QString, shown_start);
    QFETCH(QString, shown_end);
    // A short path is one that the dialog may give: only an archive must exist to be listed.
    const QString folder = deep       ? DeepFolder(directory_.path())
                           : as_entry ? directory_.path()
                                      : QString("/m");
    QString file = folder + "/" + name;
    if (deep || as_entry) {
      QVERIFY(QDir().mkpath(folder));
      QVERIFY(WriteFile(file, "content"));
    }
    if (as_entry) {
      const QString archive =
          directory_.filePath("a_mod_archive_whose_name_runs_on_past_the_edge_of_the_list_box.dat");
      const std::vector<std::filesystem::path> sources{PathFromText(file)};
      QVERIFY(mod_archive::Pack(PathFromText(archive), sources, *random_));
      file = archive;
    }
    under_test_.form->AddFiles({file});
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 1);
    const QListWidgetItem& item = *List().item(0);

    const QString shown = Shown(item);

    if (shown_start.isEmpty()) {
      QCOMPARE(shown, item.text());
    } else {
      QVERIFY2(shown.startsWith(shown_start) && shown.endsWith(shown_end), qPrintable(shown));
      QVERIFY2(shown.contains(u'\u2026'), qPrintable(shown));
    }
    const QRect row = List().visualItemRect(&item);
    QVERIFY2(QFontMetrics(List().font()).horizontalAdvance(shown) < row.width(), qPrintable(shown));
    // The row is the list's width: no scroll bar hides the name's end.
    QVERIFY(row.right() <= List().viewport()->width());
    QVERIFY(!List().horizontalScrollBar()->isVisible());
    // The item itself keeps the whole text and source.
    if (as_entry) {
      QCOMPARE(item.text(), name + "  (in " + QFileInfo(file).fileName() + ")");
      QVERIFY2(item.toolTip().contains("7 bytes") &&
                   item.toolTip().contains(QDir::toNativeSeparators(file)),
               qPrintable(item.toolTip()));
    } else {
      QCOMPARE(item.text(), file);
      QCOMPARE(item.toolTip(), file);
      QCOMPARE(std::get<std::filesystem::path>(SourceOfItem(item)), PathFromText(file));
    }
  }

  // Save reads the item's whole path, not what the row shows.
  void SavePacksTheFileOfAShortenedPath() {
    const QString folder = DeepFolder(directory_.path());
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + "/skin.bmp";
    QVERIFY(WriteFile(file, "skin"));
    under_test_.dlgMain->Choose(file);
    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
    QVERIFY(Shown(*List().item(0)) != List().item(0)->text());
    const QString archive = directory_.filePath("out.dat");
    under_test_.dlgMain->Choose(archive);

    QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
    QVERIFY(WorkEnds(*under_test_.form));

    QCOMPARE(under_test_.message_box->Texts(), QStringList{});
    const auto listed = mod_archive::ListArchive(PathFromText(archive));
    QVERIFY(listed && listed->size() == 1);
    QCOMPARE(listed->front().name, std::string("skin.bmp"));
    QCOMPARE(listed->front().size, 4U);
  }

  // Each row shows its position, counted as messages count entries, and its size where it is
  // known: an entry's from its archive, a file's when it was listed.
  void RowsShowTheirPositionAndSize() {
    const QString file = directory_.filePath("a.txt");
    QVERIFY(WriteFile(file, "content"));
    const QString archive = directory_.filePath("my_mod.dat");
    const std::vector<std::filesystem::path> sources{PathFromText(file)};
    QVERIFY(mod_archive::Pack(PathFromText(archive), sources, *random_));
    under_test_.form->AddFiles({file, archive, directory_.filePath("gone.txt")});
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 3);
    // A file's path may be shortened before its name, an entry's archive after it.
    const QStringList expected{"1|*a.txt|7 bytes", "2|a.txt*|7 bytes",
                               "3|*gone.txt|"};
    for (int row = 0; row < 3; ++row) {
      const QString shown = ShownRowText(*List().item(row));
      const QStringList parts = expected[row].split('*');
      QVERIFY2(shown.startsWith(parts.front()) && shown.endsWith(parts.back()),
               qPrintable(shown + " against " + expected[row]));
    }
  }

 private:
  QStyleOptionViewItem OptionOf(const QListWidgetItem& item) {
    QStyleOptionViewItem option;
    option.initFrom(List().viewport());
    option.widget = &List();
    option.rect = List().visualItemRect(&item);
    return option;
  }
  const ElidedEntryDelegate& Delegate() {
    const auto* delegate = qobject_cast<const ElidedEntryDelegate*>(List().itemDelegate());
    if (delegate == nullptr) {
      qFatal("the list draws through another delegate");
    }
    return *delegate;
  }
  // What the list's delegate draws for `item` in its row.
  QString Shown(const QListWidgetItem& item) {
    return Delegate().ShownText(OptionOf(item), List().indexFromItem(&item));
  }
  // Its position, text and size, joined by |.
  QString ShownRowText(const QListWidgetItem& item) {
    const auto row = Delegate().ShownRow(OptionOf(item), List().indexFromItem(&item));
    return row.position + "|" + row.text + "|" + row.size;
  }

  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  QTemporaryDir directory_;
  std::unique_ptr<mod_archive::Mt19937RandomSource> random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1LongPathsTest)
#include "form1_long_paths_test.moc"
