// How both command lines end: the one line on standard error, the text a user asked for on
// standard output, and the exit status that goes with each.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace platform {

// Writes "PROGRAM: MESSAGE" as one line to `error`; returns kExitRefused for the caller to exit
// with.
[[nodiscard]] int ReportFailure(std::string_view program, std::string_view message,
                                std::ostream& error);

// Writes the help or version text that the user asked for to `out`. Returns kExitSuccess, or,
// when `out` cannot take it (a full disk, a closed pipe), reports that on `error` and returns
// kExitRefused: a user who gets no answer must not be told that all went well.
[[nodiscard]] int WriteAnswer(std::string_view program, std::string_view text, std::ostream& out,
                              std::ostream& error);

// Why the argument parser stopped before any command ran, as the parser gives it.
struct ParseStop {
  int parser_status;  // 0 for a request for help or the version, else the kind of usage error
  std::string text;   // the help or version text to show, or what is wrong with the arguments
};

// A request is answered on `out` (see WriteAnswer); a usage error becomes the one line
// "PROGRAM: TEXT (see PROGRAM --help)" on `error` and kExitUsageError.
[[nodiscard]] int ReportParseStop(std::string_view program, const ParseStop& stop,
                                  std::ostream& out, std::ostream& error);

}  // namespace platform
