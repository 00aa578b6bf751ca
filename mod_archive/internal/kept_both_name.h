// The name under which an entry is written beside an existing file of its own name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "mod_archive/internal/entry_name.h"

namespace mod_archive {

// `name` (UTF-8, as entries carry it) with " (number)" before its extension, as Windows names a
// second copy: "skin (2).bmp", "readme (2)", ".cfg (2)" (a leading dot begins no extension),
// "pack.tar (2).gz". Shortened at the end of the part before the extension where the result would
// be refused, so that it passes `rules` as the entry's own name did, and fits the archive's 255
// bytes, so that the folder can be packed again. Nothing only for a name that no shortening lets
// through, which a name that passes `rules` is not.
[[nodiscard]] std::optional<std::string> KeptBothName(std::string_view name, int number,
                                                      NameRules rules);

}  // namespace mod_archive
