// posewright check: every problem of each script, one line each, in the form that editors and
// build tools read.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace compiler_cli {

enum class WarningsAsErrors : bool { kNo, kYes };

enum class CheckOutcome : std::uint8_t {
  kNoError,     // warnings at most, unless they count as errors
  kErrors,      // some script has an error
  kUnreadable,  // some script could not be read, or the lines could not be written
};

// Writes "FILE:LINE: error: TEXT" or "FILE:LINE: warning: TEXT" to `out` for each problem, the
// compiler's messages unchanged, FILE as the user named it ("-" reads standard input). A script
// that cannot be read is named on `error` with the reason, and the others are still checked. With
// kYes every warning is written and counted as an error.
[[nodiscard]] CheckOutcome RunCheck(const std::vector<std::string>& scripts,
                                    WarningsAsErrors warnings_as_errors, std::ostream& out,
                                    std::ostream& error);

}  // namespace compiler_cli
