// The folds of Text1: which sections and frames can fold, which are folded, and the blocks they
// hide. A folded range keeps its first line in sight and hides the others, which keep their
// numbers; the caret never stays in a hidden line: wherever it goes (F8 to a marked error, a
// found match, a line chosen), the ranges that hide that line unfold.
#pragma once

#include <QObject>
#include <QTextBlock>
#include <optional>
#include <utility>
#include <vector>

#include "script_compiler/fold_ranges.h"

class QPlainTextEdit;

namespace compiler_window {

struct ScriptStructure;

// A foldable range as the margin shows it: by the blocks of its first and last lines.
struct FoldView {
  script_compiler::FoldKind kind;
  QTextBlock first;
  QTextBlock last;
  bool folded = false;
};

class ScriptFolds final : public QObject {
  Q_OBJECT

 public:
  explicit ScriptFolds(QPlainTextEdit& box);

  // The range whose first line is `block`'s, if one is.
  [[nodiscard]] std::optional<FoldView> FoldStartingAt(const QTextBlock& block) const;

  // A click on the margin's marker.
  void Toggle(const QTextBlock& first);
  // Ctrl+Shift+[: the range that starts on the caret's line, else the innermost open one around
  // it, folds, with the caret on its first line. False where no range can fold.
  bool FoldAtCaret();
  // Ctrl+Shift+]: the folded range that starts on the caret's line unfolds. False where none is.
  bool UnfoldAtCaret();

 signals:
  // The ranges or their folding changed: the margin draws its markers again.
  void Changed();

 private:
  struct Fold {
    script_compiler::FoldKind kind;
    // Document positions in its first and last lines, placed at their starts by a look at the
    // script and moved with the text as the user edits until the next look. Plain numbers, not
    // cursors: the document walks its list of cursors for each one it lets go, so tens of
    // thousands of them would cost the window's thread seconds at every look.
    int first = 0;
    int last = 0;
    bool folded = false;
  };
  using BlockSpan = std::pair<int, int>;  // first and last block numbers

  void Take(const ScriptStructure& structure);
  // The text from `position` on lost `removed` characters and gained `added`.
  void Move(int position, int removed, int added);
  [[nodiscard]] QTextBlock BlockAt(int position) const;
  // The blocks a folded range hides: those after its first line's, to its last line's.
  [[nodiscard]] BlockSpan HiddenBy(const Fold& fold) const;
  [[nodiscard]] std::optional<std::size_t> IndexStartingAt(const QTextBlock& block) const;
  [[nodiscard]] std::optional<std::size_t> InnermostOpenAround(const QTextBlock& block) const;
  void SetFolded(std::size_t index, bool folded);
  void UnfoldAround(const QTextBlock& hidden);
  // The block numbers that folded ranges hide, merged and in order.
  [[nodiscard]] std::vector<BlockSpan> HiddenSpans() const;
  // Each block of `touched` shown or hidden as `hidden` says, and laid out again where it changed.
  void Apply(const std::vector<BlockSpan>& touched, const std::vector<BlockSpan>& hidden);

  QPlainTextEdit& box_;
  std::vector<Fold> folds_;  // in the order of their first lines
};

}  // namespace compiler_window
