// Entry names with letter case aside, as Windows, where the game runs, compares them.
#pragma once

#include <string>
#include <string_view>

namespace mod_archive {

// `name` (UTF-8) with each letter that Windows-1252 holds in both cases in lower case (see
// LowerCaseWindows1252), so that names Windows takes for one file fold to one string. Letters that
// no archive can hold are left as they are, but for A to Z; bytes that are not UTF-8 stay.
[[nodiscard]] std::string FoldedName(std::string_view name);

// The order in which a folder dropped on the window lists its files: by name with letter case
// aside, names equal but for case in byte order (UTF-8, so by code point), so that the order never
// depends on the order the system lists them in.
[[nodiscard]] bool NameComesBefore(std::string_view first, std::string_view second);

}  // namespace mod_archive
