// The labels, frames and foldable ranges of the script in Text1, found a short pause after the
// last change, off the window's thread, as the live check finds the first error.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "compiler_window/live_check.h"
#include "script_compiler/fold_ranges.h"
#include "script_compiler/script_outline.h"
#include "window_common/job.h"

class QTextDocument;

namespace compiler_window {

// A label or frame line, where it stands in the document it was found in.
struct OutlinePlace {
  script_compiler::OutlineKind kind;
  std::size_t line;  // 1-based, as the compiler counts
  QString text;
  int position;  // of the line's first character

  friend bool operator==(const OutlinePlace&, const OutlinePlace&) = default;
};

// A foldable range by the document positions of its first and last lines' first characters.
struct FoldPlace {
  script_compiler::FoldKind kind;
  int first_line_start;
  int last_line_start;

  friend bool operator==(const FoldPlace&, const FoldPlace&) = default;
};

// A script that compiles holds at most 16383 labels and frames, each two bytes or more of a file
// of 32767; a longer list or more ranges serve no one, and would cost the window's thread a
// cursor, a row or a marker each.
inline constexpr std::size_t kMostStructureEntries = std::size_t{1} << 15;

struct ScriptStructure {
  // The first kMostStructureEntries of each, in the order of their lines.
  std::vector<OutlinePlace> outline;
  bool outline_cut = false;  // the script holds more labels and frames
  std::vector<FoldPlace> folds;

  friend bool operator==(const ScriptStructure&, const ScriptStructure&) = default;
};

// The structure of the document whose toRawText() is `raw_text`, as the worker finds it.
[[nodiscard]] ScriptStructure StructureOfRawText(const QString& raw_text);

class ScriptStructureWatch final : public QObject {
  Q_OBJECT

 public:
  // Short, so that a fold marker follows a typed "frame 1 {" soon, yet not between two keys.
  static constexpr std::chrono::milliseconds kPause{200};

  // The one watch of `document`, made on the first call and destroyed with it.
  [[nodiscard]] static ScriptStructureWatch& Of(QTextDocument& document);

  [[nodiscard]] const ScriptStructure& Current() const { return current_; }
  // Whether Current() is of the document as it now stands.
  [[nodiscard]] bool IsCurrent() const { return found_generation_ == generation_; }

  // Looks at once, without the pause, when the structure is not current.
  void Refresh();

 signals:
  // Current() now holds the structure of the document as it stands.
  void Found();

 private:
  explicit ScriptStructureWatch(QTextDocument& document);

  void Start();
  void CopySlice();
  void Look(QString raw_text, std::uint64_t generation);

  QTextDocument& document_;
  QTimer pause_;
  QTimer next_slice_;
  std::optional<SlicedCopy> copy_;
  std::uint64_t copy_generation_ = 0;
  // A whole copy that waits for the running look to end; a newer one replaces it.
  std::optional<QString> pending_text_;
  std::uint64_t pending_generation_ = 0;
  std::uint64_t running_generation_ = 0;
  // Counts the document's changes; a look's result counts only if none came after its copy began.
  std::uint64_t generation_ = 0;
  std::uint64_t found_generation_ = 0;
  ScriptStructure current_;
  // Last, so that it goes first: it waits for a running look, which holds nothing of the document.
  window_common::Job job_;
};

}  // namespace compiler_window
