// Plain-text search over the document's raw text, whose positions are the document's own.
#include "compiler_window/text_search.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <ranges>

namespace compiler_window {

namespace {

bool IsWordCharacter(QChar character) {
  return character.isLetterOrNumber() || character == QLatin1Char('_');
}

bool IsWholeWord(QStringView text, qsizetype start, qsizetype length) {
  const qsizetype end = start + length;
  return (start == 0 || !IsWordCharacter(text[start - 1])) &&
         (end == text.size() || !IsWordCharacter(text[end]));
}

Qt::CaseSensitivity SensitivityOf(LetterCase letter_case) {
  return letter_case == LetterCase::kMatched ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

}  // namespace

std::optional<TextMatch> FindIn(QStringView text, qsizetype from, const SearchOptions& options,
                                SearchDirection direction) {
  const QStringView needle(options.text);
  if (needle.isEmpty()) {
    return std::nullopt;
  }
  const Qt::CaseSensitivity sensitivity = SensitivityOf(options.letter_case);
  const bool whole_words = options.words == WordMatch::kWholeWords;
  if (direction == SearchDirection::kForward) {
    for (qsizetype at = text.indexOf(needle, std::max<qsizetype>(from, 0), sensitivity); at >= 0;
         at = text.indexOf(needle, at + 1, sensitivity)) {
      if (!whole_words || IsWholeWord(text, at, needle.size())) {
        return TextMatch{at, needle.size()};
      }
    }
    return std::nullopt;
  }
  if (from <= 0) {
    return std::nullopt;
  }
  for (qsizetype at = text.lastIndexOf(needle, std::min(from, text.size()) - 1, sensitivity);
       at >= 0; at = at == 0 ? -1 : text.lastIndexOf(needle, at - 1, sensitivity)) {
    if (!whole_words || IsWholeWord(text, at, needle.size())) {
      return TextMatch{at, needle.size()};
    }
  }
  return std::nullopt;
}

std::optional<WrappedMatch> FindWrapping(QStringView text, qsizetype from,
                                         const SearchOptions& options, SearchDirection direction) {
  if (const std::optional<TextMatch> match = FindIn(text, from, options, direction)) {
    return WrappedMatch{*match, false};
  }
  const qsizetype other_end = direction == SearchDirection::kForward ? 0 : text.size() + 1;
  if (const std::optional<TextMatch> match = FindIn(text, other_end, options, direction)) {
    return WrappedMatch{*match, true};
  }
  return std::nullopt;
}

std::vector<TextMatch> AllMatches(QStringView text, const SearchOptions& options) {
  std::vector<TextMatch> matches;
  for (std::optional<TextMatch> match = FindIn(text, 0, options, SearchDirection::kForward); match;
       match = FindIn(text, match->start + match->length, options, SearchDirection::kForward)) {
    matches.push_back(*match);
  }
  return matches;
}

qsizetype ReplaceAll(QTextDocument& document, const SearchOptions& options,
                     const QString& replacement) {
  const std::vector<TextMatch> matches = AllMatches(document.toRawText(), options);
  if (matches.empty()) {
    return 0;
  }
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  // From the last match back, so that each replacement leaves the places of those before it.
  for (const TextMatch& match : matches | std::views::reverse) {
    cursor.setPosition(static_cast<int>(match.start));
    cursor.setPosition(static_cast<int>(match.start + match.length), QTextCursor::KeepAnchor);
    cursor.insertText(replacement);
  }
  cursor.endEditBlock();
  return static_cast<qsizetype>(matches.size());
}

}  // namespace compiler_window
