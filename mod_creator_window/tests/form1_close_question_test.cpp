// Closing over a list that no archive holds as it stands asks first; each answer, and a list
// that an archive holds, opened or saved.
#include <QAction>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "mod_creator_window/tests/window_test_support.h"

Q_DECLARE_METATYPE(mod_creator_window::UnsavedListAnswer)

namespace mod_creator_window {

class Form1CloseQuestionTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(directory_.isValid());
    archive_ = MakeArchive(directory_.path(), "two.dat",
                           {{"a.txt", QByteArray("aaa")}, {"b.txt", QByteArray("bbb")}});
    plain_ = directory_.filePath("plain.bin");
    QVERIFY(WriteFile(plain_, "a file to pack"));
    question_ = std::make_shared<FakeUnsavedListQuestion>(UnsavedListAnswer::kCancel);
    Form1Settings settings;
    settings.unsaved_list_question = question_;
    under_test_ = MakeForm(random_, settings);
  }
  void cleanup() {
    under_test_.form.reset();
    QVERIFY(directory_.remove());
    directory_ = {};
  }

  // What was done before closing, and whether closing then asks.
  void AsksOnlyOverAListThatNoArchiveHolds_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("asks");
    QTest::newRow("nothing listed") << QStringList{} << false;
    QTest::newRow("a file added") << QStringList{"add"} << true;
    QTest::newRow("an archive opened") << QStringList{"open"} << false;
    QTest::newRow("opened, an entry removed") << QStringList{"open", "remove"} << true;
    QTest::newRow("opened, an entry moved") << QStringList{"open", "move"} << true;
    QTest::newRow("opened, a file added") << QStringList{"open", "add"} << true;
    QTest::newRow("added, saved") << QStringList{"add", "save"} << false;
    QTest::newRow("added, saved, added again") << QStringList{"add", "save", "add"} << true;
    QTest::newRow("opened, saved over it") << QStringList{"open", "move", "save over"} << false;
  }
  void AsksOnlyOverAListThatNoArchiveHolds() {
    QFETCH(QStringList, steps);
    QFETCH(bool, asks);
    for (const QString& step : steps) {
      Do(step);
    }

    QCOMPARE(under_test_.form->close(), !asks);

    QCOMPARE(question_->Asked(), asks ? 1 : 0);
    QVERIFY(under_test_.message_box->Texts().isEmpty());
  }

  // Save closes once the list is in an archive; a save dialog cancelled, or a save that fails,
  // keeps the window, and closing asks again.
  void EachAnswer_data() {
    QTest::addColumn<UnsavedListAnswer>("answer");
    QTest::addColumn<QString>("save_to");  // empty: the dialog cancelled
    QTest::addColumn<bool>("closes");
    using enum UnsavedListAnswer;
    QTest::newRow("Save") << kSave << "saved.dat" << true;
    QTest::newRow("Save, dialog cancelled") << kSave << "" << false;
    QTest::newRow("Save, the save fails") << kSave << "no such folder/saved.dat" << false;
    QTest::newRow("Don't save") << kDiscard << "" << true;
    QTest::newRow("Cancel") << kCancel << "" << false;
  }
  void EachAnswer() {
    QFETCH(UnsavedListAnswer, answer);
    QFETCH(QString, save_to);
    QFETCH(bool, closes);
    Do("add");
    question_->Answer(answer);
    const QString archive = save_to.isEmpty() ? QString() : directory_.filePath(save_to);
    if (!archive.isEmpty()) {
      under_test_.dlgMain->Choose(archive);
    }

    under_test_.form->close();
    QVERIFY(WorkEnds(*under_test_.form));

    QTRY_COMPARE(under_test_.form->isVisible(), !closes);
    QCOMPARE(question_->Asked(), 1);
    QCOMPARE(QFileInfo::exists(archive), answer == UnsavedListAnswer::kSave && closes);
    if (!closes) {
      question_->Answer(UnsavedListAnswer::kCancel);
      QVERIFY(!under_test_.form->close());
      QCOMPARE(question_->Asked(), 2);
    }
  }

 private:
  void Do(const QString& step) {
    auto& list = *under_test_.form->findChild<QListWidget*>("lstFiles");
    if (step == "add") {
      under_test_.dlgMain->Choose(plain_);
      QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdAdd"), Qt::LeftButton);
    } else if (step == "open" || step == "save over" || step == "save") {
      const QString chosen = step == "save" ? directory_.filePath("saved.dat") : archive_;
      under_test_.dlgMain->Choose(chosen);
      if (step == "open") {
        under_test_.form->findChild<QAction*>("actionOpenArchive")->trigger();
      } else {
        QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
      }
      QVERIFY(WorkEnds(*under_test_.form));
    } else if (step == "remove") {
      list.setCurrentRow(0);
      QTest::mouseClick(under_test_.form->findChild<QPushButton*>("cmdRemove"), Qt::LeftButton);
    } else if (step == "move") {
      list.setCurrentRow(1);
      under_test_.form->findChild<QAction*>("actionMoveUp")->trigger();
    }
  }

  QTemporaryDir directory_;
  QString archive_;
  QString plain_;
  mod_archive::Mt19937RandomSource random_;
  std::shared_ptr<FakeUnsavedListQuestion> question_;
  FormUnderTest under_test_{};
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1CloseQuestionTest)
#include "form1_close_question_test.moc"
