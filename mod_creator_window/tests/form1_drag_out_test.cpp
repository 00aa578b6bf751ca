// Dragging entries out of the list: what the drag carries for a file manager (a listed file as
// itself, an archive's entry copied out under its name, only once a drop asks for it), one copy
// per entry for every drag, the copies' folder gone with the window or, left by a run that ended
// otherwise, at a later start, and an archive that changed since it was opened named instead of
// files.
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "mod_archive/pack.h"
#include "mod_creator_window/drag_out.h"
#include "mod_creator_window/drop_file_list.h"
#include "mod_creator_window/tests/window_test_support.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

using window_common::PathFromText;

// TMPDIR where POSIX reads it, TMP and TEMP where Windows does.
constexpr std::array<const char*, 3> kTemporaryFolderVariables{"TMPDIR", "TMP", "TEMP"};

class Form1DragOutTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    directory_ = std::make_unique<QTemporaryDir>();
    QVERIFY(directory_->isValid());
    random_ = std::make_unique<mod_archive::Mt19937RandomSource>();
    under_test_ = MakeForm(*random_);
    skin_ = PatternedContent(3126, 's');
    font_ = PatternedContent(40, 'f');
    archive_ = MakeArchive("my_mod.dat", {{"skin.bmp", skin_}, {"font.bmp", font_}});
    plain_ = directory_->filePath("readme.txt");
    QVERIFY(WriteFile(plain_, "plain"));
    // Copies go to the temporary folder, which is this test's own.
    temporary_ = std::make_unique<QTemporaryDir>();
    QVERIFY(temporary_->isValid());
    for (const char* variable : kTemporaryFolderVariables) {
      qputenv(variable, QDir::toNativeSeparators(temporary_->path()).toLocal8Bit());
    }
    under_test_.form->AddFiles({plain_, archive_});
    QVERIFY(WorkEnds(*under_test_.form));
    QCOMPARE(List().count(), 3);
  }
  void cleanup() {
    under_test_.form.reset();
    directory_.reset();
    temporary_.reset();
    // The next test's own folders are made where the system's temporary folder is.
    for (std::size_t index = 0; index < kTemporaryFolderVariables.size(); ++index) {
      if (system_temporary_[index]) {
        qputenv(kTemporaryFolderVariables[index], *system_temporary_[index]);
      } else {
        qunsetenv(kTemporaryFolderVariables[index]);
      }
    }
  }
  void initTestCase() {
    for (std::size_t index = 0; index < kTemporaryFolderVariables.size(); ++index) {
      if (qEnvironmentVariableIsSet(kTemporaryFolderVariables[index])) {
        system_temporary_[index] = qgetenv(kTemporaryFolderVariables[index]);
      }
    }
  }

  // Which rows are dragged, and the names the file manager gets, in list order; "=" is the listed
  // file itself.
  void DragCarriesFilesUnderTheirNames_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("a listed file is offered as itself") << QList<int>{0} << QStringList{"="};
    QTest::newRow("an entry is copied out") << QList<int>{2} << QStringList{"font.bmp"};
    QTest::newRow("files and entries together, in list order")
        << QList<int>{2, 0, 1} << QStringList{"=", "skin.bmp", "font.bmp"};
  }

  void DragCarriesFilesUnderTheirNames() {
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, names);
    for (const int row : rows) {
      List().item(row)->setSelected(true);
    }

    const auto data = List().DragData();

    QVERIFY(data != nullptr);
    // The list's own entries too, so that a drop back in the list moves them.
    QVERIFY(data->hasFormat("application/x-qabstractitemmodeldatalist"));
    QVERIFY(data->hasUrls());
    const QList<QUrl> urls = data->urls();
    QVERIFY(under_test_.message_box->Texts().isEmpty());
    QCOMPARE(urls.size(), names.size());
    for (qsizetype index = 0; index < urls.size(); ++index) {
      QVERIFY(urls[index].isLocalFile());
      const QString file = urls[index].toLocalFile();
      if (names[index] == "=") {
        QCOMPARE(QDir::toNativeSeparators(file), QDir::toNativeSeparators(plain_));
        continue;
      }
      QCOMPARE(QFileInfo(file).fileName(), names[index]);
      QCOMPARE(ReadFile(file), names[index] == "skin.bmp" ? skin_ : font_);
      // A copy, never the archive's folder or the list's files.
      QVERIFY(!file.startsWith(directory_->path()));
    }
    // Listed as they were: a drag takes copies, it moves nothing out of the list.
    QCOMPARE(List().count(), 3);
  }

  // A drag that only reorders the list reads its rows and nothing else: no entry is copied out.
  void DragWithinTheListCopiesNothing() {
    List().item(1)->setSelected(true);

    const auto data = List().DragData();
    QVERIFY(data != nullptr);
    QVERIFY(!data->data("application/x-qabstractitemmodeldatalist").isEmpty());

    QVERIFY(!under_test_.form->Busy());
    QCOMPARE(QDir(temporary_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{});
  }

  // Later drags of an entry get the copy the first one made, and the copies go with the window.
  void CopiesAreReusedAndRemovedWhenTheWindowGoes() {
    List().item(1)->setSelected(true);
    const QString first_file = List().DragData()->urls().front().toLocalFile();
    List().item(2)->setSelected(true);
    const QList<QUrl> second = List().DragData()->urls();
    QCOMPARE(second.size(), 2);
    QCOMPARE(second.front().toLocalFile(), first_file);
    QCOMPARE(ReadFile(first_file), skin_);
    QCOMPARE(ReadFile(second.back().toLocalFile()), font_);
    // In a numbered folder of the program's own folder, right in the temporary folder.
    const QString folder = DragsFolder();
    QVERIFY(first_file.startsWith(folder + "/"));
    QVERIFY(QDir(folder).exists());

    under_test_.form.reset();

    QVERIFY(!QFileInfo::exists(first_file));
    QCOMPARE(TemporaryEntries(), QStringList{});
  }

  // At a start, the drags' folder of a run that ended without removing it (killed, or with the
  // session) goes; that of a window still open stays, with the copies a file manager may still
  // be taking.
  void LeftBehindFoldersGoAndAnOpenWindowsStays() {
    List().item(1)->setSelected(true);
    const QString copy = List().DragData()->urls().front().toLocalFile();
    QStringList expected{QFileInfo(DragsFolder()).fileName(), "bundlesmith-drag-file"};
    expected.sort();
    QVERIFY(QDir(temporary_->path()).mkpath("bundlesmith-drag-ended/1"));
    QVERIFY(WriteFile(temporary_->filePath("bundlesmith-drag-ended/1/skin.bmp"), "copy"));
    QVERIFY(WriteFile(temporary_->filePath("bundlesmith-drag-file"), "not a folder"));

    DragOut::RemoveLeftBehind();

    QCOMPARE(TemporaryEntries(), expected);
    QCOMPARE(ReadFile(copy), skin_);
  }

  // The drop gets no files, and the user the line that names the archive, the entry and the
  // reason.
  void ChangedArchiveIsNamedAndNoDragStarts_data() {
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("changed") << false
                             << "changed since it was opened, so entry 1 (skin.bmp) cannot be "
                                "copied from it; open the archive again";
    QTest::newRow("gone") << true
                          << "no longer exists, so entry 1 (skin.bmp) cannot be copied "
                             "from it";
  }

  void ChangedArchiveIsNamedAndNoDragStarts() {
    QFETCH(bool, removed);
    QFETCH(QString, reason);
    if (removed) {
      QVERIFY(QFile::remove(archive_));
    } else {
      QVERIFY(WriteFile(archive_, ReadFile(archive_) + "more"));
    }
    List().item(0)->setSelected(true);
    List().item(1)->setSelected(true);

    const auto data = List().DragData();

    QVERIFY(data->urls().isEmpty());
    QTRY_COMPARE(under_test_.message_box->Texts(), QStringList{archive_ + ": " + reason});
    QCOMPARE(List().count(), 3);
  }

 private:
  QString MakeArchive(const QString& name, const FileContents& files) {
    return ::MakeArchive(directory_->path(), name, files);
  }

  DropFileList& List() { return *under_test_.form->findChild<DropFileList*>("lstFiles"); }

  QStringList TemporaryEntries() const {
    return QDir(temporary_->path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
  }

  // The one folder of this window's drags.
  QString DragsFolder() const {
    const QStringList folders =
        QDir(temporary_->path()).entryList({"bundlesmith-drag-*"}, QDir::Dirs | QDir::Hidden);
    return folders.size() == 1 ? temporary_->filePath(folders.front()) : QString();
  }

  std::unique_ptr<QTemporaryDir> directory_;
  std::array<std::optional<QByteArray>, 3> system_temporary_;
  std::unique_ptr<QTemporaryDir> temporary_;
  std::unique_ptr<mod_archive::Mt19937RandomSource> random_;
  FormUnderTest under_test_{};
  QByteArray skin_;
  QByteArray font_;
  QString archive_;
  QString plain_;
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::Form1DragOutTest)
#include "form1_drag_out_test.moc"
