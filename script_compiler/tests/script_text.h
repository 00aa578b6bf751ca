// Scripts for the tests, written as the window's text box holds them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace script_compiler {

// Joins lines with CR LF, as the window's text box holds them.
inline std::string Script(std::initializer_list<std::string_view> lines) {
  std::string script;
  bool first = true;
  for (std::string_view line : lines) {
    if (!first) {
      script += "\r\n";
    }
    script += line;
    first = false;
  }
  return script;
}

// `line` `count` times, each ended by CR LF.
inline std::string Repeated(std::string_view line, std::size_t count) {
  std::string script;
  for (std::size_t index = 0; index < count; ++index) {
    script += line;
    script += "\r\n";
  }
  return script;
}

}  // namespace script_compiler
