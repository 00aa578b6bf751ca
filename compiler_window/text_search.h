// Finding and replacing plain text in the script, as the find bar does it: letter case ignored or
// matched, anywhere or as whole words.
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

class QTextDocument;

namespace compiler_window {

// Keywords and label names ignore letter case to the compiler, so a search does too unless asked.
enum class LetterCase : std::uint8_t { kIgnored, kMatched };
enum class WordMatch : std::uint8_t { kAnywhere, kWholeWords };
enum class SearchDirection : std::uint8_t { kForward, kBackward };

struct SearchOptions {
  QString text;
  LetterCase letter_case = LetterCase::kIgnored;
  WordMatch words = WordMatch::kAnywhere;
};

// Characters [start, start + length) of the searched text.
struct TextMatch {
  qsizetype start = 0;
  qsizetype length = 0;

  friend bool operator==(const TextMatch&, const TextMatch&) = default;
};

// The first match that starts at `from` or after it (forward), or the last that starts before
// `from` (backward); nothing for an empty search text. A whole word has no letter, digit or "_"
// right before or after it, so "1" is found in "1, 2" and "1.5" but not in "15".
[[nodiscard]] std::optional<TextMatch> FindIn(QStringView text, qsizetype from,
                                              const SearchOptions& options,
                                              SearchDirection direction);

struct WrappedMatch {
  TextMatch match;
  bool wrapped = false;  // found only past the text's end (forward) or start (backward)
};

// As FindIn, going on from the other end of the text when that end is reached.
[[nodiscard]] std::optional<WrappedMatch> FindWrapping(QStringView text, qsizetype from,
                                                       const SearchOptions& options,
                                                       SearchDirection direction);

// Every match from the start, none overlapping the one before it.
[[nodiscard]] std::vector<TextMatch> AllMatches(QStringView text, const SearchOptions& options);

// Replaces every match in `document` with `replacement` as one edit, which one undo takes back;
// the number of matches replaced.
qsizetype ReplaceAll(QTextDocument& document, const SearchOptions& options,
                     const QString& replacement);

}  // namespace compiler_window
