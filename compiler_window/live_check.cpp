// Debouncing, the copy of the text in slices, the worker's compile into a scratch buffer, and
// dropping stale results.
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
  job_.Start<std::optional<CheckedError>>(
      [raw_text = *std::exchange(pending_text_, std::nullopt)](window_common::JobContext&) {
        return CheckScriptText(raw_text);
      },
      [this, generation](const std::optional<CheckedError>& outcome) {
        Finish(generation, outcome);
        // After Finish: the job has ended, so the next may start now.
        QMetaObject::invokeMethod(this, &LiveCheck::CheckPending, Qt::QueuedConnection);
      });
}

void LiveCheck::Finish(std::uint64_t generation, const std::optional<CheckedError>& error) {
  if (generation != generation_) {
    return;
  }
  if (error) {
    emit ErrorFound(*error);
  } else {
    emit NoError();
  }
}

}  // namespace compiler_window
