// Both command lines' first step: parse the arguments, and answer a request for help or the
// version, or a usage error, before any command runs.
#pragma once

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/command_line_report.h"

namespace platform {

// `App` and `ParseError` have CLI11's interface (CLI::App, CLI::ParseError): a template, so that
// this library itself needs no argument parser. Returns the exit status when the program ends
// here, nothing when a subcommand is to run.
template <class ParseError, class App>
[[nodiscard]] std::optional<int> ParseArguments(std::string_view program, App& app, int argc,
                                                char** argv, std::ostream& out,
                                                std::ostream& error) {
  try {
    app.parse(argc, argv);
  } catch (const ParseError& stop) {
    // A status of 0 is a request, whose text the parser writes out; anything else is what is
    // wrong with the arguments.
    std::string text = stop.what();
    if (stop.get_exit_code() == 0) {
      std::ostringstream answer;
      app.exit(stop, answer, answer);
      text = answer.str();
    }
    return ReportParseStop(program, {stop.get_exit_code(), text}, out, error);
  }
  if (app.get_subcommands().empty()) {
    return WriteAnswer(program, app.help(), out, error);
  }
  return std::nullopt;
}

}  // namespace platform
