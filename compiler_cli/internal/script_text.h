// A script file's content turned into the text the window would hold.
#pragma once

#include <string>
#include <string_view>

// LF or CR LF ends a line: each LF not after a CR becomes CR LF, and a lone CR stays an
// ordinary character. A leading UTF-8 byte order mark is not part of the script.
namespace compiler_cli {

[[nodiscard]] std::string ScriptTextOf(std::string_view file_content);

}  // namespace compiler_cli
