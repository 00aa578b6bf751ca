// The Plumora Mod Creator window while it saves, opens, saves again over, drags out of and unpacks
// a 2 GiB archive: the longest time its event loop goes unserved (target under 50 ms), and how
// soon Cancel closes the progress dialog (under 100 ms) and the work has ended, its temporary
// file removed. A timing program, not a test.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

#include "bench/event_loop_gap.h"
#include "bench/source_files.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/drop_file_list.h"
#include "mod_creator_window/form1.h"
#include "platform/testing/temporary_folder.h"
#include "window_common/path_text.h"

namespace {

using mod_creator_window::Form1;
using window_common::TextFromPath;

constexpr std::size_t kLargeSize = std::size_t{2} << 30;

// Gives each dialog the next queued path.
class QueuedDialog final : public mod_creator_window::FileDialog {
 public:
  void Choose(const std::filesystem::path& path) { queued_.push_back(TextFromPath(path)); }
  bool ShowOpen(const QString& /*start*/) override { return Next(); }
  bool ShowOpenArchive(const QString& /*start*/) override { return Next(); }
  bool ShowSave(const QString& /*start*/) override { return Next(); }
  bool ShowFolder(const QString& /*start*/) override { return Next(); }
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

class ReplaceEverything final : public mod_creator_window::ReplaceQuestion {
 public:
  mod_archive::ExistingFileAnswer Ask(
      const mod_archive::ExistingFileQuestion& /*question*/) override {
    return mod_archive::ExistingFileAnswer::kReplaceAll;
  }
};

void WaitForWork(const Form1& form) {
  while (form.Busy()) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

// Whatever `start` sets going, until the window's work has ended.
template <typename Start>
double LongestGap(const Form1& form, Start start) {
  GapMeter meter;
  meter.Start();
  start();
  WaitForWork(form);
  return meter.Stop();
}

// A drop outside the window asking for the files of the entry at `row`; returns the longest gap
// and, in `elapsed_ms`, how long the files took.
double DragOut(Form1& form, int row, double& elapsed_ms) {
  auto& list = *form.findChild<mod_creator_window::DropFileList*>("lstFiles");
  list.clearSelection();
  list.item(row)->setSelected(true);
  const std::unique_ptr<QMimeData> data = list.DragData();
  GapMeter meter;
  QElapsedTimer clock;
  meter.Start();
  clock.start();
  const auto urls = data->urls();
  elapsed_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  const double gap = meter.Stop();
  if (urls.size() != 1 || urls.front().isEmpty()) {
    std::printf("drag of row %d gave no file\n", row);
  }
  return gap;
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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // On disk, so that the final sync of the archive counts; the drag's copies go there too.
  const platform::testing::TemporaryFolder folder;
  qputenv("TMPDIR", folder.Path().string().c_str());
  std::filesystem::create_directories(folder.Path() / "sources");
  std::filesystem::create_directories(folder.Path() / "unpacked");
  auto files = WriteSourceFiles(folder.Path() / "sources", 1, kLargeSize);
  // Stored behind the large one, as a small file often is.
  files.push_back(folder.Path() / "sources" / "small.bin");
  std::ofstream(files.back(), std::ios::binary) << "ten bytes.";

  mod_archive::Mt19937RandomSource random;
  auto dialog = std::make_unique<QueuedDialog>();
  QueuedDialog& dlgMain = *dialog;
  mod_creator_window::Form1Settings settings;
  settings.replace_question = std::make_shared<ReplaceEverything>();
  settings.progress_delay = std::chrono::milliseconds(0);
  Form1 form(std::move(dialog), std::make_unique<PrintedMessage>(), random, settings);
  form.show();
  for (const auto& file : files) {
    dlgMain.Choose(file);
    form.findChild<QPushButton*>("cmdAdd")->click();
  }
  const auto click = [&form](const char* button) {
    return [&form, button] { form.findChild<QPushButton*>(button)->click(); };
  };
  const auto trigger = [&form](const char* action) {
    return [&form, action] { form.findChild<QAction*>(action)->trigger(); };
  };

  const std::filesystem::path archive = folder.Path() / "mod.dat";
  dlgMain.Choose(archive);
  const double save_gap = LongestGap(form, click("cmdSave"));

  dlgMain.Choose(folder.Path() / "cancelled.dat");
  form.findChild<QPushButton*>("cmdSave")->click();
  const CancelTimes save_cancel = CancelOnceShown(form);

  // The archive's entries in place of the files.
  auto& list = *form.findChild<QListWidget*>("lstFiles");
  list.clear();
  dlgMain.Choose(archive);
  const double open_gap = LongestGap(form, trigger("actionOpenArchive"));
  dlgMain.Choose(archive);
  const double save_again_gap = LongestGap(form, click("cmdSave"));

  double small_drag_ms = 0;
  const double small_drag_gap = DragOut(form, 1, small_drag_ms);
  double large_drag_ms = 0;
  const double large_drag_gap = DragOut(form, 0, large_drag_ms);

  dlgMain.Choose(folder.Path() / "unpacked");
  const double unpack_gap = LongestGap(form, trigger("actionUnpackAll"));

  dlgMain.Choose(folder.Path() / "unpacked");
  form.findChild<QAction*>("actionUnpackAll")->trigger();
  const CancelTimes unpack_cancel = CancelOnceShown(form);

  std::printf("longest event-loop gap (target < 50 ms) while the window\n");
  std::printf("  saves 2 GiB:                      %7.1f ms\n", save_gap);
  std::printf("  opens the archive:                %7.1f ms\n", open_gap);
  std::printf("  saves it again over itself:       %7.1f ms\n", save_again_gap);
  std::printf("  drags the 2 GiB entry out:        %7.1f ms (files after %.0f ms)\n",
              large_drag_gap, large_drag_ms);
  std::printf("  drags the 10-byte entry out:      %7.1f ms (files after %.1f ms)\n",
              small_drag_gap, small_drag_ms);
  std::printf("  unpacks it:                       %7.1f ms\n", unpack_gap);
  std::printf(
      "save Cancel:   dialog closed after %6.1f ms (target < 100), work ended after %6.1f ms\n",
      save_cancel.dialog_closed_ms, save_cancel.work_ended_ms);
  std::printf(
      "unpack Cancel: dialog closed after %6.1f ms (target < 100), work ended after %6.1f ms\n",
      unpack_cancel.dialog_closed_ms, unpack_cancel.work_ended_ms);
  return 0;
}
