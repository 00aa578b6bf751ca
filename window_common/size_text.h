// File sizes as a modder reads them in the windows: the question, the list and the status line.
#pragma once

#include <QString>
#include <cstdint>

namespace window_common {

// 1024-based with the units Windows Explorer shows ("198 bytes", "1.2 KB", "3.4 GB"), one
// decimal, in the current locale's digits and separators: what players of a Windows game know.
[[nodiscard]] QString SizeText(std::uint64_t bytes);

// SizeText with the exact count beside it once the unit hides it ("1.2 KB (1,234 bytes)"), for
// telling apart two files of nearly the same size.
[[nodiscard]] QString SizeAndBytesText(std::uint64_t bytes);

// A count that picks the same plural form of a translated text as `count` does, in int, which is
// all that tr()'s count takes: the languages' rules look at whether it is 0, 1 or more and at its
// last digits, never at the millions.
[[nodiscard]] int PluralCount(std::uint64_t count);

}  // namespace window_common
