// Numbered names beside an existing file, held to the rules of the entry's own name.
#include "mod_archive/internal/kept_both_name.h"

#include <array>
#include <cstddef>
#include <string>

#include "mod_archive/internal/archive_format.h"
#include "mod_archive/internal/windows1252.h"

namespace mod_archive {

std::optional<std::string> KeptBothName(std::string_view name, int number, NameRules rules) {
  // In Windows-1252 every character is one byte, so the name can be cut anywhere.
  const auto converted = Windows1252FromUtf8(name);
  if (!converted) {
    return std::nullopt;
  }
  const std::string_view whole = *converted;
  const std::string suffix = " (" + std::to_string(number) + ")";
  const std::size_t dot = whole.rfind('.');
  const std::size_t extension_start =
      dot == std::string_view::npos || dot == 0 ? whole.size() : dot;
  // An extension too long to keep beside the number is no extension a program goes by: then the
  // number goes at the end of the whole name, cut short.
  for (const std::size_t split : std::array{extension_start, whole.size()}) {
    const std::string_view stem = whole.substr(0, split);
    const std::string_view extension = whole.substr(split);
    for (std::size_t kept = stem.size(); kept > 0; --kept) {
      std::string candidate = std::string(stem.substr(0, kept)) + suffix + std::string(extension);
      if (candidate.size() <= kMaxNameLength && CheckEntryName(candidate, rules)) {
        return Utf8FromWindows1252(candidate);
      }
    }
  }
  return std::nullopt;
}

}  // namespace mod_archive
