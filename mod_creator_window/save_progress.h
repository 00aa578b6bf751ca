// The progress dialog of a save that takes longer than about a second.
#pragma once

#include <QElapsedTimer>
#include <QProgressDialog>
#include <chrono>
#include <cstdint>
#include <filesystem>

#include "mod_archive/pack.h"

namespace mod_creator_window {

inline constexpr std::chrono::milliseconds kProgressDelay{1000};

// Serves as Pack's progress callback for one save; the dialog stays hidden
// unless the save runs past `delay`, and its Cancel abandons the save.
// It lives exactly as long as Pack runs: the dialog's own timer shows it
// once `delay` has passed whether or not a report came, and hiding the
// dialog does not stop that timer, so a SaveProgress that outlived its
// save would open an empty dialog over whatever followed.
class SaveProgress {
 public:
  SaveProgress(QWidget* parent, std::chrono::milliseconds delay);

  mod_archive::PackProgressAnswer Report(const std::filesystem::path& source,
                                         std::uint64_t bytes_done, std::uint64_t bytes_total);

 private:
  void Update(const std::filesystem::path& source, std::uint64_t bytes_done,
              std::uint64_t bytes_total);

  QProgressDialog dialog_;
  std::filesystem::path shown_source_;
  QElapsedTimer since_update_;
};

}  // namespace mod_creator_window
