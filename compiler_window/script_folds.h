// The folds of Text1: which sections and frames can fold, which are folded, and the blocks they
// hide. A folded range keeps its first line in sight and hides the others, which keep their
// numbers; the caret never stays in a hidden line: wherever it goes (F8 to a marked error, a
// found match, a line chosen), the ranges that hide that line unfold.
#pragma once

#include <QObject>
#include <QTextBlock>
#include <QTextCursor>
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
    // At the starts of its first and last lines; they move with the text as the user edits,
    // until the next look at the script places them anew.
    QTextCursor first;
    QTextCursor last;
    bool folded = false;
  };
  using BlockSpan = std::pair<int, int>;  // first and last block numbers

  void Take(const ScriptStructure& structure);
  [[nodiscard]] std::optional<std::size_t> IndexStartingAt(const QTextBlock& block) const;
  [[nodiscard]] std::optional<std::size_t> InnermostOpenAround(const QTextBlock& block) const;
  void SetFolded(std::size_t index, bool folded);
  void UnfoldAround(const QTextBlock& hidden);
  // The block numbers that folded ranges hide, merged and in order.
  [[nodiscard]] static std::vector<BlockSpan> HiddenSpans(const std::vector<Fold>& folds);
  // Each block of `touched` shown or hidden as `hidden` says, and laid out again where it changed.
  void Apply(const std::vector<BlockSpan>& touched, const std::vector<BlockSpan>& hidden);

  QPlainTextEdit& box_;
  std::vector<Fold> folds_;  // in the order of their first lines
};

}  // namespace compiler_window
