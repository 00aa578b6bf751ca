// The Plumora Mod Creator window while it saves and unpacks 1 GiB: the longest time its event loop
// goes unserved (target under 50 ms), and how soon Cancel closes the progress dialog (under
// 100 ms) and the work has ended, its temporary file removed. A timing program, not a test.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>

#include "bench/source_files.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/form1.h"
#include "platform/testing/temporary_folder.h"
#include "window_common/path_text.h"

namespace {

using mod_creator_window::Form1;
using window_common::TextFromPath;

constexpr int kFiles = 4;
// 2^28 bytes each; four such files make 2^30 bytes, the 1 GiB of the printed results.
constexpr std::size_t kFileSize = std::size_t{256} << 20;

// Gives each dialog the next queued path.
class QueuedDialog final : public mod_creator_window::FileDialog {
 public:
  void Choose(const std::filesystem::path& path) { queued_.push_back(TextFromPath(path)); }
  bool ShowOpen() override { return Next(); }
  bool ShowOpenArchive() override { return Next(); }
  bool ShowSave() override { return Next(); }
  bool ShowFolder() override { return Next(); }
  QString FileName() const override { return chosen_; }
  QStringList FileNames() const override { return {chosen_}; }

 private:
  // Takes one path per dialog, in the order queued. An empty queue returns false and leaves
  // chosen_ as it was.
  bool Next() {
    if (queued_.empty()) {
      return false;
    }
    chosen_ = queued_.front();
    queued_.pop_front();
    return true;
  }

  std::deque<QString> queued_;
  // The path last taken from the queue; FileName and FileNames both answer from it.
  QString chosen_;
};

// Prints the text and returns at once, so no message waits for a click that nobody will make.
class PrintedMessage final : public mod_creator_window::MessageBoxDialog {
 public:
  void Show(const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
};

// Lets the second unpack run go over the files the first one left in the same folder.
class ReplaceEverything final : public mod_creator_window::ReplaceQuestion {
 public:
  mod_archive::ExistingFileAnswer Ask(const QString& /*file*/) override {
    return mod_archive::ExistingFileAnswer::kReplaceAll;
  }
};

// The longest gap between two turns of the event loop while the window's work runs, in ms.
double LongestGap(Form1& form) {
  QElapsedTimer clock;
  clock.start();
  qint64 last = clock.nsecsElapsed();
  qint64 longest = 0;
  // Work must already be under way when this is called; if Busy() is false at once, the result is
  // 0.
  while (form.Busy()) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 now = clock.nsecsElapsed();
    // Each gap runs from one return of processEvents to the next, so it includes the time spent
    // handling events as well as waiting.
    longest = std::max(longest, now - last);
    last = now;
  }
  // Nanoseconds to milliseconds: 50,000,000 becomes 50.0.
  return static_cast<double>(longest) / 1e6;
}

// Both times count from just before the click on Cancel, so work_ended_ms is never the smaller
// one.
struct CancelTimes {
  double dialog_closed_ms;
  double work_ended_ms;
};

// Cancel pressed once the progress dialog shows a third of the work done, mid-file.
CancelTimes CancelOnceShown(Form1& form) {
  QProgressDialog* progress = nullptr;
  while (form.Busy() && (progress == nullptr || !progress->isVisible() ||
                         progress->value() < progress->maximum() / 3)) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    // Looked up again on each turn, because the dialog may not exist yet when the work starts.
    progress = form.findChild<QProgressDialog*>();
  }
  QElapsedTimer clock;
  // Started before the click, so that whatever the click's handlers do at once is counted too.
  clock.start();
  progress->findChild<QPushButton*>()->click();
  while (progress->isVisible()) {
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  const double closed = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  // The dialog can close before the work stops. Waiting here also lets the caller start the next
  // job on an idle window.
  while (form.Busy()) {
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  return {closed, static_cast<double>(clock.nsecsElapsed()) / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object is made, since that is when Qt picks its platform
  // plugin.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // On disk, so that the final sync of the archive counts.
  const platform::testing::TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path() / "sources");
  std::filesystem::create_directories(folder.Path() / "unpacked");
  const auto files = WriteSourceFiles(folder.Path() / "sources", kFiles, kFileSize);

  mod_archive::Mt19937RandomSource random;
  auto dialog = std::make_unique<QueuedDialog>();
  // Taken before ownership moves into the form, so that main can go on queueing paths.
  QueuedDialog& dlgMain = *dialog;
  mod_creator_window::Form1Settings settings;
  settings.replace_question = std::make_shared<ReplaceEverything>();
  settings.progress_delay = std::chrono::milliseconds(0);
  Form1 form(std::move(dialog), std::make_unique<PrintedMessage>(), random, settings);
  form.show();
  for (const auto& file : files) {
    dlgMain.Choose(file);
    // Each click uses up one queued path, so the files are added one at a time.
    form.findChild<QPushButton*>("cmdAdd")->click();
  }

  const std::filesystem::path archive = folder.Path() / "mod.dat";
  dlgMain.Choose(archive);
  form.findChild<QPushButton*>("cmdSave")->click();
  // Returns only when the save has ended, so mod.dat is complete before it is opened below.
  const double save_gap = LongestGap(form);

  // A name of its own keeps the cancelled save away from mod.dat, which the unpack runs still
  // need.
  dlgMain.Choose(folder.Path() / "cancelled.dat");
  form.findChild<QPushButton*>("cmdSave")->click();
  const CancelTimes save_cancel = CancelOnceShown(form);

  dlgMain.Choose(archive);
  form.findChild<QAction*>("actionOpenArchive")->trigger();
  dlgMain.Choose(folder.Path() / "unpacked");
  form.findChild<QAction*>("actionUnpackAll")->trigger();
  const double unpack_gap = LongestGap(form);

  dlgMain.Choose(folder.Path() / "unpacked");
  form.findChild<QAction*>("actionUnpackAll")->trigger();
  const CancelTimes unpack_cancel = CancelOnceShown(form);

  std::printf("1 GiB save:   longest event-loop gap %7.1f ms (target < 50)\n", save_gap);
  std::printf("1 GiB unpack: longest event-loop gap %7.1f ms (target < 50)\n", unpack_gap);
  std::printf(
      "save Cancel:   dialog closed after %6.1f ms (target < 100), work ended after %6.1f ms\n",
      save_cancel.dialog_closed_ms, save_cancel.work_ended_ms);
  std::printf(
      "unpack Cancel: dialog closed after %6.1f ms (target < 100), work ended after %6.1f ms\n",
      unpack_cancel.dialog_closed_ms, unpack_cancel.work_ended_ms);
  // The targets are only printed beside the results; missing one doesn't change the exit status.
  return 0;
}
