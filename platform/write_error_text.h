// The words for a whole-file writer's failure, the same in every front of both programs.
#pragma once

#include <string>
#include <string_view>

#include "platform/whole_file_writer.h"

namespace platform {

// Why the write failed, as a phrase that names no file and starts in lower case:
// "cannot create a file beside it: Permission denied", "the file is read-only".
[[nodiscard]] std::string WriteErrorReason(const WriteError& error);

// "FILE: REASON", with the file named as the front shows it.
[[nodiscard]] std::string WriteErrorText(const WriteError& error, std::string_view shown_file);

}  // namespace platform
