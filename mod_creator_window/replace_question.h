// The question before an unpack replaces a file that already exists in the chosen folder.
#pragma once

#include "mod_archive/unpack_entries.h"

namespace mod_creator_window {

class ReplaceQuestion {
 public:
  virtual ~ReplaceQuestion() = default;
  // Returns when the user has answered; closing the question cancels.
  virtual mod_archive::ExistingFileAnswer Ask(
      const mod_archive::ExistingFileQuestion& question) = 0;
};

// A message box that names the file and shows both files' sizes and dates, with Replace, Replace
// all, Skip, Skip all, Keep both and Cancel; Enter skips, Escape cancels.
class QtReplaceQuestion final : public ReplaceQuestion {
 public:
  mod_archive::ExistingFileAnswer Ask(const mod_archive::ExistingFileQuestion& question) override;
};

}  // namespace mod_creator_window
