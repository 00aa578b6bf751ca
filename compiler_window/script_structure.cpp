// The watch's pause, its slice-by-slice copy of the text and the worker's walk of the script.
#include "compiler_window/script_structure.h"

#include <QMetaObject>
#include <QTextDocument>
#include <algorithm>
#include <span>
#include <string>
#include <utility>

#include "compiler_window/text_box_script.h"

namespace compiler_window {

namespace {

// The document position where each compiler line starts: a pasted U+2028 ends a line for the
// compiler too (see ScriptTextOf).
std::vector<int> LineStarts(const QString& raw_text) {
  std::vector<int> starts{0};
  for (qsizetype position = 0; position < raw_text.size(); ++position) {
    const QChar character = raw_text[position];
    if (character == QChar::ParagraphSeparator || character == QChar::LineSeparator) {
      starts.push_back(static_cast<int>(position + 1));
    }
  }
  return starts;
}

}  // namespace

ScriptStructure StructureOfRawText(const QString& raw_text) {
  const std::string script = ScriptTextOfRawText(raw_text);
  const std::vector<int> starts = LineStarts(raw_text);
  const auto start_of = [&starts](std::size_t line) { return starts[line - 1]; };
  ScriptStructure structure;
  const std::vector<script_compiler::OutlineEntry> entries = script_compiler::ScriptOutline(script);
  structure.outline_cut = entries.size() > kMostStructureEntries;
  for (const script_compiler::OutlineEntry& entry :
       std::span(entries).first(std::min(entries.size(), kMostStructureEntries))) {
    structure.outline.push_back(
        {entry.kind, entry.line, QString::fromStdString(entry.text), start_of(entry.line)});
  }
  const std::vector<script_compiler::FoldRange> ranges = script_compiler::FoldRanges(script);
  for (const script_compiler::FoldRange& range :
       std::span(ranges).first(std::min(ranges.size(), kMostStructureEntries))) {
    structure.folds.push_back({range.kind, start_of(range.first_line), start_of(range.last_line)});
  }
  return structure;
}

ScriptStructureWatch& ScriptStructureWatch::Of(QTextDocument& document) {
  auto* watch = document.findChild<ScriptStructureWatch*>(QString(), Qt::FindDirectChildrenOnly);
  return watch != nullptr ? *watch : *new ScriptStructureWatch(document);
}

ScriptStructureWatch::ScriptStructureWatch(QTextDocument& document)
    : QObject(&document), document_(document) {
  pause_.setSingleShot(true);
  pause_.setInterval(kPause);
  next_slice_.setSingleShot(true);
  next_slice_.setInterval(0);
  connect(&pause_, &QTimer::timeout, this, &ScriptStructureWatch::Start);
  connect(&next_slice_, &QTimer::timeout, this, &ScriptStructureWatch::CopySlice);
  connect(&document_, &QTextDocument::contentsChanged, this, [this] {
    ++generation_;
    next_slice_.stop();
    copy_.reset();
    pause_.start();
  });
  // A document that already holds text is looked at as if it had just been typed.
  if (!document_.isEmpty()) {
    ++generation_;
    pause_.start();
  }
}

void ScriptStructureWatch::Refresh() {
  const bool under_way = (copy_ && copy_generation_ == generation_) ||
                         (pending_text_ && pending_generation_ == generation_) ||
                         (job_.Running() && running_generation_ == generation_);
  if (IsCurrent() || under_way) {
    return;
  }
  pause_.stop();
  Start();
}

void ScriptStructureWatch::Start() {
  copy_.emplace(document_);
  copy_generation_ = generation_;
  CopySlice();
}

void ScriptStructureWatch::CopySlice() {
  if (!copy_) {
    return;
  }
  if (!copy_->CopySlice(LiveCheck::kSliceCharacters)) {
    next_slice_.start();
    return;
  }
  QString raw_text = std::move(*copy_).Take();
  copy_.reset();
  Look(std::move(raw_text), copy_generation_);
}

void ScriptStructureWatch::Look(QString raw_text, std::uint64_t generation) {
  if (job_.Running()) {
    pending_text_ = std::move(raw_text);
    pending_generation_ = generation;
    return;
  }
  running_generation_ = generation;
  job_.Start<ScriptStructure>(
      [raw_text = std::move(raw_text)](window_common::JobContext&) {
        return StructureOfRawText(raw_text);
      },
      [this, generation](ScriptStructure structure) {
        if (generation == generation_) {
          current_ = std::move(structure);
          found_generation_ = generation;
          emit Found();
        }
        if (pending_text_) {
          QMetaObject::invokeMethod(
              this,
              [this] {
                if (pending_text_ && !job_.Running()) {
                  Look(*std::exchange(pending_text_, std::nullopt), pending_generation_);
                }
              },
              Qt::QueuedConnection);
        }
      });
}

}  // namespace compiler_window
