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
class SaveProgress {
 public:
  SaveProgress(QWidget* parent, std::chrono::milliseconds delay);

  mod_archive::PackProgressAnswer Report(const std::filesystem::path& source,
                                         std::uint64_t bytes_done, std::uint64_t bytes_total);

  // Out of the way of a message that follows the save.
  void Close() { dialog_.hide(); }

 private:
  void Update(const std::filesystem::path& source, std::uint64_t bytes_done,
              std::uint64_t bytes_total);

  QProgressDialog dialog_;
  std::filesystem::path shown_source_;
  QElapsedTimer since_update_;
};

}  // namespace mod_creator_window
