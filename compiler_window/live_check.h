// The check while the user types: a short pause after the last change, then a compile of the text
// off the window's thread into a buffer of its own, whose first error the box then marks, and the
// search for every problem of the script, which the box marks and the problems list shows.
#pragma once

#include <QObject>
#include <QString>
#include <QTextBlock>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "compiler_window/text_box_script.h"
#include "script_compiler/script_problems.h"
#include "window_common/job.h"

class QTextDocument;

namespace compiler_window {

// A script's first error, as a check found it; `message` is the compiler's message itself.
struct CheckedError {
  ScriptLineRange range;  // document positions of the faulty line
  QString message;
};

// One check, as the worker runs it: `raw_text` is the document's toRawText(), compiled into a
// scratch buffer of its own. The first error, or nothing for a script that compiles.
[[nodiscard]] std::optional<CheckedError> CheckScriptText(QString raw_text);

// One problem of a script, as a check found it.
struct CheckedProblem {
  ScriptLineRange range;  // document positions of its line
  script_compiler::ScriptProblem problem;
};

// Every problem a check found, in the order of their lines.
struct CheckedProblems {
  std::vector<CheckedProblem> problems;
  std::size_t errors = 0;
  // The index in `problems` of the first error, the one Save shows.
  std::optional<std::size_t> first_error;
};

// The whole check on the worker: FindProblems of the text, each problem's line placed in the
// document in one walk over `raw_text`, whatever the number of problems.
[[nodiscard]] CheckedProblems CheckScriptProblems(QString raw_text);

// Where lines `line_numbers` (1-based, increasing) of the document whose toRawText() is
// `raw_text` stand, in one walk.
[[nodiscard]] std::vector<ScriptLineRange> RangesOfScriptLines(
    QStringView raw_text, const std::vector<std::size_t>& line_numbers);

// The document's toRawText(), taken a slice at a time so that the window's thread never waits for
// the whole of a long script at once. Valid only while the document stays as it was.
class SlicedCopy {
 public:
  explicit SlicedCopy(QTextDocument& document);

  // Copies about `characters` more of the text; true once it is whole.
  [[nodiscard]] bool CopySlice(qsizetype characters);
  [[nodiscard]] QString Take() &&;

 private:
  QTextBlock first_;
  QTextBlock next_;
  QString text_;
};

class LiveCheck final : public QObject {
  Q_OBJECT

 public:
  // Long enough that a check does not start between two keys of a word.
  static constexpr std::chrono::milliseconds kPause{300};

  // A block costs a walk of the document's piece tree, so a slice of this many characters of
  // short lines takes a few milliseconds of the window's thread on a million-line script.
  static constexpr qsizetype kSliceCharacters = qsizetype{1} << 16;

  explicit LiveCheck(QTextDocument& document, QObject* parent = nullptr,
                     qsizetype slice_characters = kSliceCharacters);

 signals:
  // The outcome of a check of the document as it now stands: its first error, or none, and then
  // all its problems, shared by whoever shows them.
  void ErrorFound(const CheckedError& error);
  void NoError();
  void ProblemsFound(const std::shared_ptr<const CheckedProblems>& problems);
  // A slice of the text is copied and more is left for a later turn of the event loop.
  void SliceCopied();

 private:
  void Start();
  void CopySlice();
  // The newest whole copy, once the check before it has ended.
  void CheckPending();
  // Drops what a check of an older text found.
  void Finish(std::uint64_t generation, CheckedProblems problems);

  QTextDocument& document_;
  QTimer pause_;
  // Zero time: the next slice waits only for the events that came in meanwhile, such as keys.
  QTimer next_slice_;
  qsizetype slice_characters_;
  std::optional<SlicedCopy> copy_;
  // A whole copy waiting for the running check to end; a newer one replaces it, unchecked.
  std::optional<QString> pending_text_;
  std::uint64_t pending_generation_ = 0;
  // Counts the document's changes; a check's result counts only if none came after its copy began.
  std::uint64_t generation_ = 0;
  std::uint64_t copy_generation_ = 0;
  // Last, so that it goes first: it waits for a running compile, which holds nothing of the
  // document.
  window_common::Job job_;
};

}  // namespace compiler_window
