// The ends of a command line run: lines on the standard streams and their exit statuses.
#include "platform/command_line_report.h"

#include "platform/exit_status.h"

namespace platform {

int ReportFailure(std::string_view program, std::string_view message, std::ostream& error) {
  error << program << ": " << message << '\n';
  error.flush();
  return kExitRefused;
}

int WriteAnswer(std::string_view program, std::string_view text, std::ostream& out,
                std::ostream& error) {
  out << text;
  out.flush();
  if (!out) {
    return ReportFailure(program, "standard output: cannot write", error);
  }
  return kExitSuccess;
}

int ReportParseStop(std::string_view program, const ParseStop& stop, std::ostream& out,
                    std::ostream& error) {
  if (stop.parser_status == 0) {
    return WriteAnswer(program, stop.text, out, error);
  }
  error << program << ": " << stop.text << " (see " << program << " --help)\n";
  error.flush();
  return kExitUsageError;
}

}  // namespace platform
