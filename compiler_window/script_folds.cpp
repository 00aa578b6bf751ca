// Folds kept at positions that move with the text, their hidden blocks, and the caret kept in
// sight.
#include "compiler_window/script_folds.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "compiler_window/script_structure.h"

namespace compiler_window {

namespace {

using BlockSpan = std::pair<int, int>;

std::vector<BlockSpan> Merged(std::vector<BlockSpan> spans) {
  std::ranges::sort(spans);
  std::vector<BlockSpan> merged;
  for (const BlockSpan& span : spans) {
    if (!merged.empty() && span.first <= merged.back().second + 1) {
      merged.back().second = std::max(merged.back().second, span.second);
    } else {
      merged.push_back(span);
    }
  }
  return merged;
}

// As a cursor at `position` moves: on past a change before it, to the change's end when the
// change took the text it stood in. Order is kept, so the folds stay sorted.
int Moved(int position, int changed_at, int removed, int added) {
  if (position < changed_at) {
    return position;
  }
  if (position >= changed_at + removed) {
    return position + added - removed;
  }
  return changed_at + added;
}

}  // namespace

ScriptFolds::ScriptFolds(QPlainTextEdit& box) : QObject(&box), box_(box) {
  ScriptStructureWatch& watch = ScriptStructureWatch::Of(*box_.document());
  connect(&watch, &ScriptStructureWatch::Found, this, [this, &watch] { Take(watch.Current()); });
  connect(box_.document(), &QTextDocument::contentsChange, this, &ScriptFolds::Move);
  connect(&box_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    const QTextBlock block = box_.textCursor().block();
    if (!block.isVisible()) {
      UnfoldAround(block);
    }
  });
}

std::optional<FoldView> ScriptFolds::FoldStartingAt(const QTextBlock& block) const {
  const std::optional<std::size_t> index = IndexStartingAt(block);
  if (!index) {
    return std::nullopt;
  }
  const Fold& fold = folds_[*index];
  return FoldView{fold.kind, BlockAt(fold.first), BlockAt(fold.last), fold.folded};
}

QTextBlock ScriptFolds::BlockAt(int position) const { return box_.document()->findBlock(position); }

ScriptFolds::BlockSpan ScriptFolds::HiddenBy(const Fold& fold) const {
  return {BlockAt(fold.first).blockNumber() + 1, BlockAt(fold.last).blockNumber()};
}

void ScriptFolds::Move(int position, int removed, int added) {
  for (Fold& fold : folds_) {
    fold.first = Moved(fold.first, position, removed, added);
    fold.last = Moved(fold.last, position, removed, added);
  }
}

std::optional<std::size_t> ScriptFolds::IndexStartingAt(const QTextBlock& block) const {
  const auto found = std::ranges::lower_bound(folds_, block.position(), {}, &Fold::first);
  if (found == folds_.end() || found->first >= block.position() + block.length()) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(found - folds_.begin());
}

std::optional<std::size_t> ScriptFolds::InnermostOpenAround(const QTextBlock& block) const {
  // By positions alone: a range holds the block when its first line starts before the block ends
  // and its last line ends after the block starts.
  const int start = block.position();
  const int end = start + block.length() - 1;
  std::optional<std::size_t> innermost;
  for (std::size_t index = 0; index < folds_.size() && folds_[index].first <= end; ++index) {
    const Fold& fold = folds_[index];
    if (!fold.folded && fold.last >= start) {
      // Ranges in the order of their first lines: the latest to start is the innermost.
      innermost = index;
    }
  }
  return innermost;
}

void ScriptFolds::Toggle(const QTextBlock& first) {
  if (const std::optional<std::size_t> index = IndexStartingAt(first)) {
    SetFolded(*index, !folds_[*index].folded);
  }
}

bool ScriptFolds::FoldAtCaret() {
  const QTextBlock caret = box_.textCursor().block();
  std::optional<std::size_t> index = IndexStartingAt(caret);
  if (!index || folds_[*index].folded) {
    index = InnermostOpenAround(caret);
  }
  if (!index) {
    return false;
  }
  SetFolded(*index, true);
  return true;
}

bool ScriptFolds::UnfoldAtCaret() {
  const std::optional<std::size_t> index = IndexStartingAt(box_.textCursor().block());
  if (!index || !folds_[*index].folded) {
    return false;
  }
  SetFolded(*index, false);
  return true;
}

void ScriptFolds::SetFolded(std::size_t index, bool folded) {
  Fold& fold = folds_[index];
  const BlockSpan span = HiddenBy(fold);
  const int caret = box_.textCursor().blockNumber();
  if (folded && span.first <= caret && caret <= span.second) {
    // Before the lines hide, so that the caret never stands in one.
    QTextCursor cursor = box_.textCursor();
    cursor.setPosition(BlockAt(fold.first).position());
    box_.setTextCursor(cursor);
  }
  fold.folded = folded;
  Apply({span}, HiddenSpans());
  emit Changed();
}

void ScriptFolds::UnfoldAround(const QTextBlock& hidden) {
  const int number = hidden.blockNumber();
  std::vector<BlockSpan> touched;
  for (Fold& fold : folds_) {
    if (!fold.folded) {
      continue;
    }
    const BlockSpan span = HiddenBy(fold);
    if (span.first <= number && number <= span.second) {
      fold.folded = false;
      touched.push_back(span);
    }
  }
  Apply(touched, HiddenSpans());
  emit Changed();
}

void ScriptFolds::Take(const ScriptStructure& structure) {
  std::vector<int> folded_firsts;
  for (const Fold& fold : folds_) {
    if (fold.folded) {
      folded_firsts.push_back(BlockAt(fold.first).blockNumber());
    }
  }
  std::ranges::sort(folded_firsts);
  const std::vector<BlockSpan> hidden_before = HiddenSpans();

  const int caret = box_.textCursor().blockNumber();
  std::vector<Fold> folds;
  folds.reserve(structure.folds.size());
  for (const FoldPlace& place : structure.folds) {
    Fold fold{place.kind, place.first_line_start, place.last_line_start, false};
    const int first = BlockAt(fold.first).blockNumber();
    const int last = BlockAt(fold.last).blockNumber();
    // Lines that a pasted U+2028 put in one block cannot hide apart from it.
    if (last <= first) {
      continue;
    }
    // A range that now reaches the caret's line, such as one whose last line the user just
    // typed, opens rather than hide it.
    fold.folded =
        std::ranges::binary_search(folded_firsts, first) && !(first < caret && caret <= last);
    folds.push_back(fold);
  }
  folds_ = std::move(folds);

  const std::vector<BlockSpan> hidden = HiddenSpans();
  std::vector<BlockSpan> touched = hidden_before;
  touched.insert(touched.end(), hidden.begin(), hidden.end());
  Apply(Merged(std::move(touched)), hidden);
  emit Changed();
}

std::vector<BlockSpan> ScriptFolds::HiddenSpans() const {
  std::vector<BlockSpan> spans;
  for (const Fold& fold : folds_) {
    if (!fold.folded) {
      continue;
    }
    const BlockSpan span = HiddenBy(fold);
    if (span.first <= span.second) {
      spans.push_back(span);
    }
  }
  return Merged(std::move(spans));
}

void ScriptFolds::Apply(const std::vector<BlockSpan>& touched,
                        const std::vector<BlockSpan>& hidden) {
  QTextDocument& document = *box_.document();
  auto next_hidden = hidden.begin();
  bool changed = false;
  for (const BlockSpan& span : Merged(touched)) {
    int dirty_from = -1;
    int dirty_to = -1;
    // Numbers counted along, not asked of each block: that would walk the document's tree once
    // per hidden line.
    int number = span.first;
    for (QTextBlock block = document.findBlockByNumber(span.first);
         block.isValid() && number <= span.second; block = block.next(), ++number) {
      while (next_hidden != hidden.end() && next_hidden->second < number) {
        ++next_hidden;
      }
      const bool visible = next_hidden == hidden.end() || number < next_hidden->first;
      if (block.isVisible() == visible) {
        continue;
      }
      block.setVisible(visible);
      if (dirty_from < 0) {
        dirty_from = block.position();
      }
      dirty_to = block.position() + block.length();
    }
    if (dirty_from >= 0) {
      // Visibility is no edit: the layout learns of it only this way.
      document.markContentsDirty(dirty_from, dirty_to - dirty_from);
      changed = true;
    }
  }
  if (changed) {
    box_.viewport()->update();
  }
}

}  // namespace compiler_window
