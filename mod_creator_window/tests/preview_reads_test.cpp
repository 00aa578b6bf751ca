// The list's preview with its worker's reads in sight: what each kind of content reads, and the
// reads of entries that the user moved away from.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "mod_archive/archive_entries.h"
#include "mod_creator_window/list_items.h"
#include "mod_creator_window/list_preview.h"
#include "mod_creator_window/preview_window.h"
#include "mod_creator_window/tests/preview_test_support.h"
#include "mod_creator_window/tests/window_test_support.h"

namespace mod_creator_window {

// The list's preview on its own, so that a test gives its settings: a hook on every read.
class PreviewReadsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    directory_ = std::make_unique<QTemporaryDir>();
    main_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(main_.get());
    list_ = new QListWidget(main_.get());
    layout->addWidget(list_);
    reads_.clear();
    held_ = false;
  }

  void cleanup() {
    Release();
    preview_.reset();
    main_.reset();
  }

  // Testing plan: the first 64 KiB tell the kind; only text and a picture that fits the limits
  // read on, text to 1 MiB, a picture whole; one too large is told from its header alone.
  void ReadsNoMoreThanItShows_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QList<quint64>>("reads");
    QTest::addColumn<QString>("shown");
    constexpr quint64 kHead = 64 << 10;
    constexpr quint64 kText = 1 << 20;
    QTest::newRow("small bytes, read once")
        << "a.bin" << QByteArray(100, '\0') << QList<quint64>{kHead} << QString();
    QTest::newRow("large bytes, their first 64 KiB")
        << "a.bin" << PatternedContent(3 << 20, 1) << QList<quint64>{kHead}
        << QString("First %1 of %2 shown").arg(Size(64 << 10), Size(3 << 20));
    QTest::newRow("large text, its first MiB")
        << "a.txt" << QByteArray("a line of text\n").repeated(200000)
        << QList<quint64>{kHead, kText}
        << QString("First %1 of %2 shown").arg(Size(1 << 20), Size(15 * 200000));
    const QByteArray picture = ImageBytes(PatternImage(200, 200, QImage::Format_RGB32), "BMP");
    QTest::newRow("picture past 64 KiB, whole")
        << "a.bmp" << picture << QList<quint64>{kHead, static_cast<quint64>(picture.size())}
        << QString();
    // A header that claims 16000 x 16000 pixels, a GiB decoded, and 128 KiB of them.
    QByteArray huge = ImageBytes(PatternImage(2, 2, QImage::Format_RGB32), "BMP");
    for (const int at : {18, 22}) {
      huge[at] = static_cast<char>(16000 & 0xFF);
      huge[at + 1] = static_cast<char>(16000 >> 8);
    }
    huge.append(QByteArray(kHead * 2, '\0'));
    QTest::newRow("picture too large, its header")
        << "huge.bmp" << huge << QList<quint64>{kHead} << QString();
  }
  void ReadsNoMoreThanItShows() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QList<quint64>, reads);
    QFETCH(QString, shown);
    ListArchive({{name, content}});

    Open(0);

    QCOMPARE(Reads(), reads);
    QCOMPARE(Window().findChild<QLabel*>("previewShownPart")->text(), shown);
    if (name == "huge.bmp") {
      QVERIFY2(Details().contains("16,000 × 16,000 pixels") && Details().contains("too large"),
               qPrintable(Details()));
    }
  }

  void ReadOfAnItemMovedAwayFromIsDroppedAndReadsDoNotPileUp() {
    ListArchive({{"1.txt", "one"},
                 {"2.txt", "two"},
                 {"3.txt", "three"},
                 {"4.txt", "four"},
                 {"5.txt", "five"}});
    held_ = true;
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    list_->setCurrentRow(0);
    preview_->Action()->setChecked(true);
    QTRY_COMPARE(Reads().size(), 1);

    // The first read is held on the worker while the user moves on through the list.
    for (int row = 1; row < 5; ++row) {
      list_->setCurrentRow(row);
      QTest::qWait(5);
    }
    QVERIFY(Window().Reading());
    Release();

    QTRY_VERIFY(!Window().Reading());
    QCOMPARE(shown.size(), 1);
    QCOMPARE(Window().findChild<QPlainTextEdit*>("previewText")->toPlainText(), QString("five"));
    // The held read and the last one: none for the entries passed on the way.
    QCOMPARE(Reads().size(), 2);
  }

  void ClosingDropsTheReadAndOpeningReadsAfresh() {
    ListArchive({{"1.txt", "one"}});
    held_ = true;
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    list_->setCurrentRow(0);
    preview_->Action()->setChecked(true);
    QTRY_COMPARE(Reads().size(), 1);
    Window().close();
    Release();
    QTRY_VERIFY(!Window().Reading());
    QCOMPARE(shown.size(), 0);

    Open(0);
    QCOMPARE(Window().findChild<QPlainTextEdit*>("previewText")->toPlainText(), QString("one"));
  }

 private:
  PreviewWindow& Window() { return preview_->Window(); }
  QString Details() { return Window().findChild<QLabel*>("previewDetails")->text(); }

  void ListArchive(const FileContents& files) {
    const QString archive = MakeArchive(directory_->path(), "mod.dat", files);
    const auto entries = mod_archive::ReadArchiveEntries(window_common::PathFromText(archive));
    QVERIFY(entries.has_value());
    for (const mod_archive::ArchiveEntrySource& entry : *entries) {
      list_->addItem(NewListItem(entry));
    }
    PreviewSettings settings;
    settings.on_worker_read = [this](std::uint64_t max_bytes) {
      {
        const std::lock_guard lock(mutex_);
        reads_.append(max_bytes);
      }
      while (held_) {
        QThread::msleep(1);
      }
    };
    preview_ = std::make_unique<ListPreview>(*list_, *main_, std::move(settings));
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
  }

  void Open(int row) {
    list_->setCurrentRow(row);
    QSignalSpy shown(&Window(), &PreviewWindow::Shown);
    preview_->Action()->setChecked(true);
    QVERIFY(shown.wait());
  }

  QList<quint64> Reads() {
    const std::lock_guard lock(mutex_);
    return reads_;
  }

  void Release() { held_ = false; }

  std::unique_ptr<QTemporaryDir> directory_;
  std::unique_ptr<QWidget> main_;
  QListWidget* list_ = nullptr;
  std::unique_ptr<ListPreview> preview_;
  std::mutex mutex_;
  QList<quint64> reads_;
  std::atomic<bool> held_ = false;
};

}  // namespace mod_creator_window

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The details' numbers and sizes in one known locale.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  mod_creator_window::PreviewReadsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "preview_reads_test.moc"
