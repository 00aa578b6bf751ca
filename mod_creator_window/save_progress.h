// The progress dialog of a save or an unpack that takes longer than about a second.
#pragma once

#include <QProgressDialog>
#include <QString>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

namespace mod_creator_window {

inline constexpr std::chrono::milliseconds kProgressDelay{1000};

// Shows on the window's thread what a worker's reports say; the dialog stays hidden unless the
// work runs past `delay`, and its Cancel calls back at once. It lives exactly as long as the
// work runs: the dialog's own timer shows it once `delay` has passed whether or not a report
// came, and hiding the dialog does not stop that timer, so a SaveProgress that outlived its
// work would open an empty dialog over whatever followed.
class SaveProgress {
 public:
  // `label` holds %1 for the file; `first` is named until the first report comes.
  SaveProgress(QWidget* parent, std::chrono::milliseconds delay, const QString& label,
               const std::filesystem::path& first);

  void Show(const std::filesystem::path& file, std::uint64_t bytes_done, std::uint64_t bytes_total);

  void OnCancel(const std::function<void()>& cancel);

 private:
  void Name(const std::filesystem::path& file);

  QProgressDialog dialog_;
  QString label_;
  std::filesystem::path shown_file_;
};

}  // namespace mod_creator_window
