// Keeps the window alive and cancellable while Pack runs on its event thread.
#include "mod_creator_window/save_progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include "mod_creator_window/form1_layout.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

// Pack may report far more often than anyone can read; serving the event
// queue at each report would slow the save down for nothing.
constexpr qint64 kUpdateIntervalMs = 50;
constexpr int kSteps = 1000;

int StepOf(std::uint64_t bytes_done, std::uint64_t bytes_total) {
  if (bytes_total == 0 || bytes_done >= bytes_total) {
    return kSteps;
  }
  return static_cast<int>(static_cast<double>(bytes_done) / static_cast<double>(bytes_total) *
                          kSteps);
}

}  // namespace

SaveProgress::SaveProgress(QWidget* parent, std::chrono::milliseconds delay) : dialog_(parent) {
  dialog_.setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  // The dialog measures its delay from the last value at the minimum, so the
  // minimum lies below every value a report can give.
  dialog_.setRange(-1, kSteps);
  dialog_.setMinimumDuration(static_cast<int>(delay.count()));
  dialog_.setValue(-1);
}

mod_archive::PackProgressAnswer SaveProgress::Report(const std::filesystem::path& source,
                                                     std::uint64_t bytes_done,
                                                     std::uint64_t bytes_total) {
  if (!since_update_.isValid() || since_update_.elapsed() >= kUpdateIntervalMs ||
      source != shown_source_) {
    Update(source, bytes_done, bytes_total);
  }
  return dialog_.wasCanceled() ? mod_archive::PackProgressAnswer::kCancel
                               : mod_archive::PackProgressAnswer::kContinue;
}

void SaveProgress::Update(const std::filesystem::path& source, std::uint64_t bytes_done,
                          std::uint64_t bytes_total) {
  since_update_.start();
  if (source != shown_source_) {
    shown_source_ = source;
    dialog_.setLabelText(QCoreApplication::translate("SaveProgress", "Packing %1")
                             .arg(QDir::toNativeSeparators(window_common::TextFromPath(source))));
  }
  dialog_.setValue(StepOf(bytes_done, bytes_total));
  // Until the modal dialog shows, the window itself would take clicks, and a
  // click must not start a second save inside this one.
  QCoreApplication::processEvents(dialog_.isVisible() ? QEventLoop::AllEvents
                                                      : QEventLoop::ExcludeUserInputEvents);
}

}  // namespace mod_creator_window
