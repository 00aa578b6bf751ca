// A window-modal QProgressDialog with a label that keeps its width.
#include "mod_creator_window/save_progress.h"

#include <QCoreApplication>
#include <QDir>

#include "mod_creator_window/elided_label.h"
#include "mod_creator_window/form1_layout.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

constexpr int kSteps = 1000;

int StepOf(std::uint64_t bytes_done, std::uint64_t bytes_total) {
  if (bytes_total == 0 || bytes_done >= bytes_total) {
    return kSteps;
  }
  return static_cast<int>(static_cast<double>(bytes_done) / static_cast<double>(bytes_total) *
                          kSteps);
}

}  // namespace

SaveProgress::SaveProgress(QWidget* parent, std::chrono::milliseconds delay, const QString& label,
                           const std::filesystem::path& first)
    : dialog_(parent), label_(label) {
  dialog_.setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  dialog_.setAccessibleName(QCoreApplication::translate("SaveProgress", "Progress"));
  dialog_.setLabel(new ElidedLabel(&dialog_));
  dialog_.setWindowModality(Qt::WindowModal);
  dialog_.setAutoClose(false);
  dialog_.setAutoReset(false);
  // The dialog measures its delay from the last value at the minimum, so the
  // minimum lies below every value a report can give.
  dialog_.setRange(-1, kSteps);
  dialog_.setMinimumDuration(static_cast<int>(delay.count()));
  Name(first);
  dialog_.setValue(-1);
}

void SaveProgress::Show(const std::filesystem::path& file, std::uint64_t bytes_done,
                        std::uint64_t bytes_total) {
  if (file != shown_file_) {
    Name(file);
  }
  // Once cancelled, the dialog is gone for good: a late report must not bring it back.
  if (!dialog_.wasCanceled()) {
    dialog_.setValue(StepOf(bytes_done, bytes_total));
  }
}

void SaveProgress::OnCancel(const std::function<void()>& cancel) {
  QObject::connect(&dialog_, &QProgressDialog::canceled, cancel);
}

void SaveProgress::Name(const std::filesystem::path& file) {
  shown_file_ = file;
  const QString text = label_.arg(QDir::toNativeSeparators(window_common::TextFromPath(file)));
  dialog_.setLabelText(text);
  dialog_.setToolTip(text);
}

}  // namespace mod_creator_window
