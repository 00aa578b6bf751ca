// The question when files added to the list have the names of listed entries: an archive stores
// one file of a name, so one of them would be refused at Save.
#pragma once

#include <QStringList>
#include <cstdint>

namespace mod_creator_window {

enum class NameClashAnswer : std::uint8_t {
  kReplace,    // each such file takes the place of the entry of its name, whose position stays
  kAddAnyway,  // they join the end of the list, as any added file; Save will name the clash
  kCancel,     // nothing is added; a box closed without an answer says this too
};

class NameClashQuestion {
 public:
  virtual ~NameClashQuestion() = default;
  // `names`: the clashing names, as the list shows them. Returns when the user has answered.
  virtual NameClashAnswer Ask(const QStringList& names) = 0;
};

// A modal QMessageBox with Replace in place, Add anyway and Cancel.
class QtNameClashQuestion final : public NameClashQuestion {
 public:
  NameClashAnswer Ask(const QStringList& names) override;
};

}  // namespace mod_creator_window
