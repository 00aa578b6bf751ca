// The copies of archive entries that drags out of lstFiles offer other programs.
#pragma once

#include <QString>
#include <expected>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "mod_archive/pack_source.h"
#include "platform/owned_temporary_folder.h"

namespace mod_creator_window {

// One copy per entry, made at the first drop that asks for it and offered again to later drags
// while the archive is as it was, all in one folder that goes with this object: a file manager
// may copy from it after the drop has returned, so it lives as long as the window. The folder is
// the program's own (platform/owned_temporary_folder.h), made at the first drag.
class DragOut {
 public:
  // At the program's start: the drags' folders of earlier runs that ended without removing them
  // (killed, or ended with the session), and never one of a window that still runs.
  static void RemoveLeftBehind();

  // The copy made before of `entry`, while it is still there.
  [[nodiscard]] std::optional<std::filesystem::path> CopyOf(
      const mod_archive::ArchiveEntrySource& entry) const;

  // A new folder inside the drags' folder, for copies yet to be made; the error is the line that
  // names the folder and the reason.
  [[nodiscard]] std::expected<std::filesystem::path, QString> NewFolder();

  void Remember(const mod_archive::ArchiveEntrySource& entry, std::filesystem::path copy);

 private:
  std::optional<platform::OwnedTemporaryFolder> folder_;  // made at the first copy
  int folders_ = 0;
  std::vector<std::pair<mod_archive::ArchiveEntrySource, std::filesystem::path>> copies_;
};

}  // namespace mod_creator_window
