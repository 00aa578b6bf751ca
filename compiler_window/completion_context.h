// What may be completed where the caret stands in a script line: a keyword at the line's start, a
// label name after "[", nothing among the parameters, so that no list comes up over numbers.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>

class QTextCursor;

namespace compiler_window {

enum class CompletionKind : std::uint8_t {
  kNone,
  kKeyword,  // the first token, before any blank
  kLabel,    // the name of a line that begins with "["
};

struct CompletionContext {
  CompletionKind kind = CompletionKind::kNone;
  // What is typed so far: the line up to the caret, without a label's "[".
  QString prefix;
  // The part of the line [start, end) that the chosen word replaces: the whole keyword, or the
  // label with its brackets.
  qsizetype start = 0;
  qsizetype end = 0;

  friend bool operator==(const CompletionContext&, const CompletionContext&) = default;
};

// `line` is one line of the script as the compiler splits it, `caret` a position in it.
[[nodiscard]] CompletionContext CompletionAt(QStringView line, qsizetype caret);

// The compiler's line around a caret in the box: a pasted U+2028 splits a block into several.
struct CaretLine {
  QString text;
  qsizetype caret = 0;
  int start = 0;  // document position of the line's first character
};
[[nodiscard]] CaretLine LineAtCaret(const QTextCursor& cursor);

// The compiler's keywords, or its label names, in lower case as its tables hold them.
[[nodiscard]] QStringList Keywords();
[[nodiscard]] QStringList LabelNames();

// The words of `kind` that begin with `prefix` in any letter case: the list the completer shows.
[[nodiscard]] QStringList CompletionsOf(const CompletionContext& context);

}  // namespace compiler_window
