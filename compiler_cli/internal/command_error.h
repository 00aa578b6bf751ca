// The one failure a posewright command reports: what it concerns and why.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

namespace compiler_cli {

struct CommandError {
  std::string subject;  // the file as the user named it, or "standard input"
  std::string reason;   // a script's message unchanged, or why the file was refused
};

// "SUBJECT: REASON", which the command line prints after the program's name.
[[nodiscard]] inline std::string FormatCommandError(const CommandError& error) {
  return error.subject + ": " + error.reason;
}

// "ACTION: the system's reason", or ACTION alone when the system gave none.
[[nodiscard]] inline std::string ReasonWithErrno(std::string_view action, int error_number) {
  std::string reason(action);
  if (error_number != 0) {
    reason += ": " + std::generic_category().message(error_number);
  }
  return reason;
}

}  // namespace compiler_cli
