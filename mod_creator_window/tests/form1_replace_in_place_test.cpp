// An entry replaced in place: by a chosen file (Replace with file...), by an added or dropped file
// of its name, or by its own copy edited with another program (Edit...); each keeps the entry's
// place and stored name, and Save packs the new content there.
#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/error_text.h"
#include "mod_archive/list_archive.h"
#include "mod_archive/unpack.h"
#include "mod_creator_window/tests/window_test_support.h"

Q_DECLARE_METATYPE(mod_creator_window::NameClashAnswer)

namespace mod_creator_window {

namespace {

// What the archive stores, as "name=content" in its order.
QStringList Stored(const QString& archive, const QString& out) {
  QDir().mkpath(out);
  const auto unpacked = mod_archive::UnpackArchive(window_common::PathFromText(archive),
                                                   window_common::PathFromText(out));
  if (!unpacked) {
    return {QString::fromStdString(mod_archive::ArchiveErrorText(unpacked.error()))};
  }
  const auto listed = mod_archive::ListArchive(window_common::PathFromText(archive));
  if (!listed) {
    return {QString::fromStdString(mod_archive::ArchiveErrorText(listed.error()))};
  }
  QStringList stored;
  for (const auto& entry : *listed) {
    const QString name = QString::fromStdString(entry.name);
    stored.append(name + "=" + QString::fromUtf8(ReadFile(out + "/" + name)));
  }
  return stored;
}

}  // namespace

class Form1ReplaceInPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
    archive_ = MakeArchive(directory_->path(), "my_mod.dat",
                           {{"a.txt", "first"}, {"skin.bmp", "old skin"}, {"c.txt", "third"}});
  }
  void cleanup() { under_test_.form.reset(); }

  void ReplaceWithFileKeepsThePlaceAndTheName() {
    Start();
    const QString replacement = directory_->filePath("new look.png");
    QVERIFY(WriteFile(replacement, "new skin"));
    List().setCurrentRow(1);
    under_test_.dlgMain->Choose(replacement);
    Action("actionReplaceWithFile").trigger();
    QCOMPARE(List().count(), 3);
    QVERIFY(List().item(1)->isSelected());
    QVERIFY2(List().item(1)->text().startsWith("skin.bmp  (from "), qPrintable(List().item(1)->text()));
    QCOMPARE(SaveAndRead(), (QStringList{"a.txt=first", "skin.bmp=new skin", "c.txt=third"}));
  }

  // Testing plan: each answer, for a file added through the dialog and for one dropped, whose
  // name is a listed entry's in another letter case.
  void AFileOfAnEntrysNameAsksAtOnce_data() {
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<NameClashAnswer>("answer");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<int>("selected");
    const QStringList in_place{"a.txt  (in my_mod.dat)", "skin.bmp  (from *)",
                               "c.txt  (in my_mod.dat)"};
    const QStringList appended{"a.txt  (in my_mod.dat)", "skin.bmp  (in my_mod.dat)",
                               "c.txt  (in my_mod.dat)", "*SKIN.BMP"};
    const QStringList unchanged{"a.txt  (in my_mod.dat)", "skin.bmp  (in my_mod.dat)",
                                "c.txt  (in my_mod.dat)"};
    for (const bool dropped : {false, true}) {
      const char* how = dropped ? "dropped" : "added";
      QTest::addRow("%s, replace in place", how)
          << dropped << NameClashAnswer::kReplace << in_place << 1;
      QTest::addRow("%s, add anyway", how)
          << dropped << NameClashAnswer::kAddAnyway << appended << -1;
      QTest::addRow("%s, cancel", how) << dropped << NameClashAnswer::kCancel << unchanged << -1;
    }
  }
  void AFileOfAnEntrysNameAsksAtOnce() {
    QFETCH(bool, dropped);
    QFETCH(NameClashAnswer, answer);
    QFETCH(QStringList, listed);
    QFETCH(int, selected);
    auto question = std::make_shared<FakeNameClashQuestion>(answer);
    Start(question);
    const QString file = directory_->filePath("SKIN.BMP");
    QVERIFY(WriteFile(file, "new skin"));
    if (dropped) {
      DropFiles(List(), {QUrl::fromLocalFile(file)});
    } else {
      under_test_.dlgMain->Choose(file);
      under_test_.form->findChild<QAction*>("actionAdd")->trigger();
    }
    QCOMPARE(question->Asked(), QList<QStringList>{QStringList{"skin.bmp"}});
    const QStringList shown = Entries(List());
    QCOMPARE(shown.size(), listed.size());
    for (int row = 0; row < listed.size(); ++row) {
      const QStringList parts = listed[row].split('*');
      QVERIFY2(shown[row].startsWith(parts.front()) && shown[row].endsWith(parts.back()),
               qPrintable(shown[row] + " against " + listed[row]));
    }
    if (selected >= 0) {
      QCOMPARE(List().selectedItems(), QList<QListWidgetItem*>{List().item(selected)});
      QCOMPARE(SaveAndRead(), (QStringList{"a.txt=first", "skin.bmp=new skin", "c.txt=third"}));
    }
  }

  // The copy opened with the system's program: once it changes, the item says so, closing asks,
  // and Save packs the changed copy under the entry's name and in its place, where it has moved.
  void EditedCopyIsPackedInTheEntrysPlace() {
    QStringList opened;
    Form1Settings settings;
    settings.open_with_system = [&opened](const QUrl& file) {
      opened.append(file.toLocalFile());
      return true;
    };
    auto close_question = std::make_shared<FakeUnsavedListQuestion>(UnsavedListAnswer::kCancel);
    settings.unsaved_list_question = close_question;
    Start(nullptr, std::move(settings));
    List().setCurrentRow(1);
    Action("actionEdit").trigger();
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QFileInfo(opened.front()).fileName(), QString("skin.bmp"));
    QCOMPARE(ReadFile(opened.front()), QByteArray("old skin"));
    // Opened again, the same copy.
    Action("actionEdit").trigger();
    QCOMPARE(opened.size(), 2);
    QCOMPARE(opened[1], opened[0]);

    List().setCurrentRow(1);
    Action("actionMoveUp").trigger();
    QTest::qWait(1100);  // a time the file system tells apart from the copy's
    QVERIFY(WriteFile(opened.front(), "painted skin"));
    QTRY_COMPARE(List().item(0)->text(), QString("skin.bmp  (edited)"));
    QVERIFY(!under_test_.form->close());
    QCOMPARE(close_question->Asked(), 1);

    QCOMPARE(SaveAndRead(), (QStringList{"skin.bmp=painted skin", "a.txt=first", "c.txt=third"}));
  }

 private:
  void Start(std::shared_ptr<NameClashQuestion> question = nullptr, Form1Settings settings = {}) {
    if (question != nullptr) {
      settings.name_clash_question = std::move(question);
    }
    under_test_ = MakeForm(random_, std::move(settings));
    under_test_.dlgMain->Choose(archive_);
    Action("actionOpenArchive").trigger();
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 3);
  }

  QStringList SaveAndRead() {
    const QString saved = directory_->filePath("saved.dat");
    under_test_.dlgMain->Choose(saved);
    Action("actionSave").trigger();
    if (!WorkEnds(*under_test_.form)) {
      return {"the save did not end"};
    }
    if (!under_test_.message_box->Texts().isEmpty()) {
      return under_test_.message_box->Texts();
    }
    return Stored(saved, directory_->filePath("out"));
  }

  QAction& Action(const char* name) { return *under_test_.form->findChild<QAction*>(name); }
  QListWidget& List() { return *under_test_.form->findChild<QListWidget*>("lstFiles"); }

  std::unique_ptr<QTemporaryDir> directory_;
  QString archive_;
  mod_archive::Mt19937RandomSource random_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1ReplaceInPlaceTest)
#include "form1_replace_in_place_test.moc"
