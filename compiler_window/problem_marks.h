// The problems of the latest live check, kept where their lines stand while the user edits, for
// the marks in the box, its tooltips, F8 and the problems list.
#pragma once

#include <QObject>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "compiler_window/live_check.h"
#include "compiler_window/text_box_script.h"

class QTextDocument;

namespace compiler_window {

class ProblemMarks final : public QObject {
  Q_OBJECT

 public:
  explicit ProblemMarks(QTextDocument& document, QObject* parent = nullptr);

  // A check's problems replace the marks; their lines are where the check found them.
  void Show(std::shared_ptr<const CheckedProblems> checked);

  [[nodiscard]] int Count() const { return static_cast<int>(ranges_.size()); }
  [[nodiscard]] int ErrorCount() const;
  [[nodiscard]] int WarningCount() const { return Count() - ErrorCount(); }
  [[nodiscard]] const script_compiler::ScriptProblem& Problem(int index) const;
  // Where the line of mark `index` stands now: edits since the check move it with the text. A
  // problem's line is never empty, so an empty range is a line deleted since: such a mark is
  // neither drawn nor found by At, Next or Previous until the next check.
  [[nodiscard]] ScriptLineRange Range(int index) const { return ranges_[Index(index)]; }
  [[nodiscard]] bool Deleted(int index) const {
    return ranges_[Index(index)].start == ranges_[Index(index)].end;
  }
  // The first error, the one Save shows.
  [[nodiscard]] std::optional<int> FirstError() const;

  // The mark whose line holds document position `position`.
  [[nodiscard]] std::optional<int> At(int position) const;
  // The first mark after `position`, from the top again past the last; and the last mark before
  // it, from the bottom again before the first. Nothing without marks.
  [[nodiscard]] std::optional<int> Next(int position) const;
  [[nodiscard]] std::optional<int> Previous(int position) const;
  // The marks [first, last) whose lines meet the positions from `from` to `to`.
  [[nodiscard]] std::pair<int, int> Between(int from, int to) const;

 signals:
  // Another check's problems are shown.
  void Changed();

 private:
  static std::size_t Index(int index) { return static_cast<std::size_t>(index); }
  void Move(int position, int removed, int added);

  QTextDocument& document_;
  std::shared_ptr<const CheckedProblems> checked_;
  std::vector<ScriptLineRange> ranges_;  // in the order of the lines, none overlapping
  int revision_ = 0;
};

}  // namespace compiler_window
