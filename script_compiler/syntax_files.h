// Syntax definitions of the script language for other editors, written from the compiler's own
// command and label tables so that they name exactly what the compiler reads.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace script_compiler {

// The command keywords and the label names, in the compiler's order, in lower case.
[[nodiscard]] std::vector<std::string_view> CommandKeywords();
[[nodiscard]] std::vector<std::string_view> LabelNames();

struct SyntaxFile {
  std::string_view name;  // the file's name, without a folder
  std::string content;
};

// KSyntaxHighlighting (Kate, KDevelop, Qt Creator), a Notepad++ user-defined language and a
// TextMate grammar (VS Code and others), each in UTF-8.
[[nodiscard]] std::vector<SyntaxFile> SyntaxFiles();

}  // namespace script_compiler
