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

// Matches that start in [begin, end) of `text`, the first (forward) or the last (backward). The
// search reads only as far as such a match can reach, so that going on from the other end costs
// the part of the text not yet searched, not all of it again; whole words are still judged by
// the characters around them in all of `text`.
std::optional<TextMatch> FindBetween(QStringView text, qsizetype begin, qsizetype end,
                                     const SearchOptions& options, SearchDirection direction) {
  const QStringView needle(options.text);
  begin = std::max<qsizetype>(begin, 0);
  end = std::min(end, text.size());
  if (needle.isEmpty() || begin >= end) {
    return std::nullopt;
  }
  const QStringView reach =
      text.sliced(begin, std::min(text.size(), end + needle.size() - 1) - begin);
  const Qt::CaseSensitivity sensitivity = SensitivityOf(options.letter_case);
  const auto fits = [&](qsizetype at) {
    return options.words == WordMatch::kAnywhere || IsWholeWord(text, begin + at, needle.size());
  };
  if (direction == SearchDirection::kForward) {
    for (qsizetype at = reach.indexOf(needle, 0, sensitivity); at >= 0;
         at = reach.indexOf(needle, at + 1, sensitivity)) {
      if (fits(at)) {
        return TextMatch{begin + at, needle.size()};
      }
    }
    return std::nullopt;
  }
  for (qsizetype at = reach.lastIndexOf(needle, end - begin - 1, sensitivity); at >= 0;
       at = at == 0 ? -1 : reach.lastIndexOf(needle, at - 1, sensitivity)) {
    if (fits(at)) {
      return TextMatch{begin + at, needle.size()};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<TextMatch> FindIn(QStringView text, qsizetype from, const SearchOptions& options,
                                SearchDirection direction) {
  return direction == SearchDirection::kForward
             ? FindBetween(text, from, text.size(), options, direction)
             : FindBetween(text, 0, from, options, direction);
}

std::optional<WrappedMatch> FindWrapping(QStringView text, qsizetype from,
                                         const SearchOptions& options, SearchDirection direction) {
  if (const std::optional<TextMatch> match = FindIn(text, from, options, direction)) {
    return WrappedMatch{*match, false};
  }
  // From the other end only as far as the first search began.
  const std::optional<TextMatch> match =
      direction == SearchDirection::kForward
          ? FindBetween(text, 0, from, options, direction)
          : FindBetween(text, from, text.size(), options, direction);
  if (match) {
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
