// Entry names made fit for one line of text: a listing's line or a message.
#pragma once

#include <string>
#include <string_view>

namespace mod_archive {

// `name` (UTF-8) with the control characters U+0000 to U+001F and U+007F to U+009F, and the
// backslash, escaped: \n \t \r \\, and \xHH for the others. A name cannot then break its line or
// send a terminal its commands, and two names never look the same. A byte that is not part of
// valid UTF-8 is shown as \xHH too.
[[nodiscard]] std::string EscapedName(std::string_view name);

}  // namespace mod_archive
