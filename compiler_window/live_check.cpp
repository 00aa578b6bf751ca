// Debouncing, the worker's compile into a scratch buffer, and dropping stale results.
#include "compiler_window/live_check.h"

#include <QMetaObject>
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

LiveCheck::LiveCheck(QTextDocument& document, QObject* parent)
    : QObject(parent), document_(document) {
  pause_.setSingleShot(true);
  pause_.setInterval(kPause);
  worker_.setMaxThreadCount(1);
  connect(&pause_, &QTimer::timeout, this, &LiveCheck::Start);
  connect(&document_, &QTextDocument::contentsChanged, this, [this] {
    ++generation_;
    pause_.start();
  });
}

LiveCheck::~LiveCheck() {
  worker_.clear();
  worker_.waitForDone();
}

void LiveCheck::Start() {
  // A check still waiting for the worker is of an older text: only the newest is worth running.
  worker_.clear();
  const std::uint64_t generation = generation_;
  worker_.start([this, generation, raw_text = document_.toRawText()] {
    std::optional<CheckedError> outcome = CheckScriptText(raw_text);
    // Queued to the window's thread; the destructor waits for this job, so `this` is alive.
    QMetaObject::invokeMethod(
        this, [this, generation, outcome = std::move(outcome)] { Finish(generation, outcome); },
        Qt::QueuedConnection);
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
