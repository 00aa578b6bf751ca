// Marks that follow the text: each edit moves the lines after it, in one pass over the marks
// from the edit on.
#include "compiler_window/problem_marks.h"

#include <QTextDocument>
#include <algorithm>

namespace compiler_window {

ProblemMarks::ProblemMarks(QTextDocument& document, QObject* parent)
    : QObject(parent), document_(document), revision_(document.revision()) {
  connect(&document_, &QTextDocument::contentsChange, this, &ProblemMarks::Move);
}

void ProblemMarks::Show(std::shared_ptr<const CheckedProblems> checked) {
  checked_ = std::move(checked);
  ranges_.clear();
  ranges_.reserve(checked_->problems.size());
  for (const CheckedProblem& problem : checked_->problems) {
    ranges_.push_back(problem.range);
  }
  revision_ = document_.revision();
  emit Changed();
}

int ProblemMarks::ErrorCount() const { return checked_ ? static_cast<int>(checked_->errors) : 0; }

const script_compiler::ScriptProblem& ProblemMarks::Problem(int index) const {
  return checked_->problems[Index(index)].problem;
}

std::optional<int> ProblemMarks::FirstError() const {
  if (!checked_ || !checked_->first_error) {
    return std::nullopt;
  }
  return static_cast<int>(*checked_->first_error);
}

std::optional<int> ProblemMarks::At(int position) const {
  for (auto found = std::ranges::lower_bound(ranges_, position, {}, &ScriptLineRange::end);
       found != ranges_.end() && found->start <= position; ++found) {
    if (found->start != found->end) {
      return static_cast<int>(found - ranges_.begin());
    }
  }
  return std::nullopt;
}

std::optional<int> ProblemMarks::Next(int position) const {
  // From the first mark that starts after `position`, round to the top, past deleted lines.
  const int first = static_cast<int>(
      std::ranges::upper_bound(ranges_, position, {}, &ScriptLineRange::start) - ranges_.begin());
  for (int step = 0; step < Count(); ++step) {
    const int index = (first + step) % Count();
    if (!Deleted(index)) {
      return index;
    }
  }
  return std::nullopt;
}

std::optional<int> ProblemMarks::Previous(int position) const {
  // From the last mark that starts before `position`, round to the bottom, past deleted lines.
  const int last =
      static_cast<int>(std::ranges::lower_bound(ranges_, position, {}, &ScriptLineRange::start) -
                       ranges_.begin()) -
      1;
  for (int step = 0; step < Count(); ++step) {
    const int index = ((last - step) % Count() + Count()) % Count();
    if (!Deleted(index)) {
      return index;
    }
  }
  return std::nullopt;
}

std::pair<int, int> ProblemMarks::Between(int from, int to) const {
  const auto first = std::ranges::lower_bound(ranges_, from, {}, &ScriptLineRange::end);
  const auto last = std::ranges::upper_bound(first, ranges_.end(), to, {}, &ScriptLineRange::start);
  return {static_cast<int>(first - ranges_.begin()), static_cast<int>(last - ranges_.begin())};
}

void ProblemMarks::Move(int position, int removed, int added) {
  // Only the text's changes move marks: the colours' changes come as a change of as many
  // characters as they leave, and leave the revision as it was.
  if (removed == added && document_.revision() == revision_) {
    return;
  }
  revision_ = document_.revision();
  const auto moved = [&](int mark) {
    if (mark < position) {
      return mark;
    }
    return mark >= position + removed ? mark - removed + added : position;
  };
  // Lines that end before the edit stay where they are.
  for (auto range = std::ranges::lower_bound(ranges_, position, {}, &ScriptLineRange::end);
       range != ranges_.end(); ++range) {
    range->start = moved(range->start);
    range->end = std::max(range->start, moved(range->end));
  }
}

}  // namespace compiler_window
