// Debouncing, the copy of the text in slices, the worker's compile into a scratch buffer and its
// search for problems, and dropping stale results.
#include "compiler_window/live_check.h"

#include <QMetaObject>
#include <QTextBlock>
#include <QTextDocument>
#include <expected>
#include <string>
#include <utility>

#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/script_problems.h"

namespace compiler_window {

// Never the window's buffer, so Save finds its own as it left it.
std::optional<CheckedError> CheckScriptText(QString raw_text) {
  script_compiler::FileBuffer scratch;
  const auto compiled = script_compiler::CompileScript(ScriptTextOfRawText(raw_text), scratch);
  if (compiled) {
    return std::nullopt;
  }
  return CheckedError{RangeOfScriptLine(raw_text, compiled.error().line),
                      QString::fromStdString(script_compiler::CompileErrorText(compiled.error()))};
}

std::vector<ScriptLineRange> RangesOfScriptLines(QStringView raw_text,
                                                 const std::vector<std::size_t>& line_numbers) {
  std::vector<ScriptLineRange> ranges;
  ranges.reserve(line_numbers.size());
  auto wanted = line_numbers.begin();
  std::size_t line = 1;
  qsizetype start = 0;
  for (qsizetype position = 0; wanted != line_numbers.end() && position <= raw_text.size();
       ++position) {
    // U+2028 and U+2029 end a line for the compiler, as ScriptTextOfRawText makes them CR LF.
    if (position < raw_text.size() && raw_text[position] != QChar::ParagraphSeparator &&
        raw_text[position] != QChar::LineSeparator) {
      continue;
    }
    for (; wanted != line_numbers.end() && *wanted == line; ++wanted) {
      ranges.push_back({static_cast<int>(start), static_cast<int>(position)});
    }
    ++line;
    start = position + 1;
  }
  // A number past the last line stands for the last, as RangeOfScriptLine has it.
  for (; wanted != line_numbers.end(); ++wanted) {
    ranges.push_back(ranges.empty() ? RangeOfScriptLine(raw_text, *wanted) : ranges.back());
  }
  return ranges;
}

CheckedProblems CheckScriptProblems(QString raw_text) {
  std::vector<script_compiler::ScriptProblem> problems =
      script_compiler::FindProblems(ScriptTextOfRawText(raw_text));
  std::vector<std::size_t> lines;
  lines.reserve(problems.size());
  for (const script_compiler::ScriptProblem& problem : problems) {
    lines.push_back(problem.line);
  }
  const std::vector<ScriptLineRange> ranges = RangesOfScriptLines(raw_text, lines);
  CheckedProblems checked;
  checked.problems.reserve(problems.size());
  for (std::size_t index = 0; index < problems.size(); ++index) {
    if (problems[index].Severity() == script_compiler::ProblemSeverity::kError) {
      if (!checked.first_error) {
        checked.first_error = index;
      }
      ++checked.errors;
    }
    checked.problems.push_back({ranges[index], std::move(problems[index])});
  }
  return checked;
}

SlicedCopy::SlicedCopy(QTextDocument& document) : first_(document.begin()), next_(first_) {
  // Growing the text as it comes would now and then move all of it within a single slice.
  text_.reserve(document.characterCount() - 1);
}

bool SlicedCopy::CopySlice(qsizetype characters) {
  // A block is copied whole, so a slice ends at the first block past its share.
  for (qsizetype copied = 0; next_.isValid() && copied < characters; next_ = next_.next()) {
    if (next_ != first_) {
      text_ += QChar::ParagraphSeparator;
    }
    // Raw, as toRawText() has it: a U+2028 inside the block stays for the conversion to see.
    const QString block = next_.text();
    text_ += block;
    copied += block.size() + 1;
  }
  return !next_.isValid();
}

QString SlicedCopy::Take() && { return std::move(text_); }

LiveCheck::LiveCheck(QTextDocument& document, QObject* parent, qsizetype slice_characters)
    : QObject(parent), document_(document), slice_characters_(slice_characters) {
  pause_.setSingleShot(true);
  pause_.setInterval(kPause);
  next_slice_.setSingleShot(true);
  next_slice_.setInterval(0);
  connect(&pause_, &QTimer::timeout, this, &LiveCheck::Start);
  connect(&next_slice_, &QTimer::timeout, this, &LiveCheck::CopySlice);
  connect(&document_, &QTextDocument::contentsChanged, this, [this] {
    ++generation_;
    // What is copied so far is of a text that is gone; the pause starts a copy of the new one.
    next_slice_.stop();
    copy_.reset();
    pause_.start();
  });
}

void LiveCheck::Start() {
  copy_.emplace(document_);
  copy_generation_ = generation_;
  CopySlice();
}

void LiveCheck::CopySlice() {
  if (!copy_) {
    return;
  }
  if (!copy_->CopySlice(slice_characters_)) {
    next_slice_.start();
    emit SliceCopied();
    return;
  }
  pending_text_ = std::move(*copy_).Take();
  pending_generation_ = copy_generation_;
  copy_.reset();
  // A compile cannot stop half-way; a check still running is of an older text, and only the
  // newest waiting one is worth running after it.
  CheckPending();
}

void LiveCheck::CheckPending() {
  if (!pending_text_ || job_.Running()) {
    return;
  }
  const std::uint64_t generation = pending_generation_;
  job_.Start<CheckedProblems>(
      [raw_text = *std::exchange(pending_text_, std::nullopt)](window_common::JobContext&) {
        return CheckScriptProblems(raw_text);
      },
      [this, generation](CheckedProblems outcome) {
        Finish(generation, std::move(outcome));
        // After Finish: the job has ended, so the next may start now.
        QMetaObject::invokeMethod(this, &LiveCheck::CheckPending, Qt::QueuedConnection);
      });
}

void LiveCheck::Finish(std::uint64_t generation, CheckedProblems problems) {
  if (generation != generation_) {
    return;
  }
  if (problems.first_error) {
    const CheckedProblem& first = problems.problems[*problems.first_error];
    emit ErrorFound(CheckedError{
        first.range, QString::fromStdString(script_compiler::ProblemText(first.problem))});
  } else {
    emit NoError();
  }
  emit ProblemsFound(std::make_shared<const CheckedProblems>(std::move(problems)));
}

}  // namespace compiler_window
