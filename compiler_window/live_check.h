// The check while the user types: a short pause after the last change, then a compile of the text
// off the window's thread into a buffer of its own, whose first error the box then marks.
#pragma once

#include <QObject>
#include <QString>
#include <QThreadPool>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <optional>

#include "compiler_window/text_box_script.h"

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

class LiveCheck final : public QObject {
  Q_OBJECT

 public:
  // Long enough that a check does not start between two keys of a word.
  static constexpr std::chrono::milliseconds kPause{300};

  explicit LiveCheck(QTextDocument& document, QObject* parent = nullptr);
  // Waits for a running compile, which holds nothing of the document.
  ~LiveCheck() override;

 signals:
  // The outcome of a check of the document as it now stands.
  void ErrorFound(const CheckedError& error);
  void NoError();

 private:
  void Start();
  // Drops what a check of an older text found.
  void Finish(std::uint64_t generation, const std::optional<CheckedError>& error);

  QTextDocument& document_;
  QTimer pause_;
  // One thread, so that a new check waits for the old one instead of taking a second core.
  QThreadPool worker_;
  // Counts the document's changes; a check's result counts only if none came after its copy.
  std::uint64_t generation_ = 0;
};

}  // namespace compiler_window
