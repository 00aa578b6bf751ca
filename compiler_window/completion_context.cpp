// The caret's place in a line by the compiler's rules, and the words of its tables.
#include "compiler_window/completion_context.h"

#include <QTextBlock>
#include <QTextCursor>

#include "script_compiler/script_vocabulary.h"

namespace compiler_window {

namespace {

constexpr QChar kBlank = QLatin1Char(' ');

QString FromView(std::string_view word) {
  return QString::fromUtf8(word.data(), static_cast<qsizetype>(word.size()));
}

}  // namespace

CompletionContext CompletionAt(QStringView line, qsizetype caret) {
  const QStringView before = line.left(caret);
  if (before.contains(kBlank)) {
    return {};
  }
  if (line.startsWith(QLatin1Char('['))) {
    if (caret < 1 || before.contains(QLatin1Char(']'))) {
      return {};
    }
    // The name runs on after the caret up to its "]", which the chosen name keeps.
    qsizetype end = caret;
    while (end < line.size() && line[end] != kBlank && line[end] != QLatin1Char(']')) {
      ++end;
    }
    if (end < line.size() && line[end] == QLatin1Char(']')) {
      ++end;
    }
    return {CompletionKind::kLabel, before.mid(1).toString(), 0, end};
  }
  const qsizetype blank = line.indexOf(kBlank);
  return {CompletionKind::kKeyword, before.toString(), 0, blank < 0 ? line.size() : blank};
}

CaretLine LineAtCaret(const QTextCursor& cursor) {
  const QString block = cursor.block().text();
  const int in_block = cursor.positionInBlock();
  const qsizetype start =
      in_block == 0 ? 0 : block.lastIndexOf(QChar::LineSeparator, in_block - 1) + 1;
  qsizetype end = block.indexOf(QChar::LineSeparator, in_block);
  if (end < 0) {
    end = block.size();
  }
  return {block.mid(start, end - start), in_block - start,
          cursor.block().position() + static_cast<int>(start)};
}

QStringList Keywords() {
  QStringList words;
  for (const script_compiler::CommandWord& word : script_compiler::CommandWords()) {
    words.append(FromView(word.keyword));
  }
  return words;
}

QStringList LabelNames() {
  QStringList names;
  for (const std::string_view name : script_compiler::LabelNames()) {
    names.append(FromView(name));
  }
  return names;
}

QStringList CompletionsOf(const CompletionContext& context) {
  QStringList words;
  switch (context.kind) {
    case CompletionKind::kNone:
      return {};
    case CompletionKind::kKeyword:
      words = Keywords();
      break;
    case CompletionKind::kLabel:
      words = LabelNames();
      break;
  }
  QStringList matching;
  for (const QString& word : words) {
    if (word.startsWith(context.prefix, Qt::CaseInsensitive)) {
      matching.append(word);
    }
  }
  return matching;
}

}  // namespace compiler_window
