// posewright_syntax_files FOLDER: writes the editors' syntax definitions into FOLDER, at build
// time; --tables prints the tables they come from, "command NAME" and "label NAME" a line, for
// the test that reads them back.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string_view>

#include "script_compiler/syntax_files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: posewright_syntax_files FOLDER | --tables\n";
    return 2;
  }
  if (std::string_view(argv[1]) == "--tables") {
    for (const std::string_view keyword : script_compiler::CommandKeywords()) {
      std::cout << "command " << keyword << '\n';
    }
    for (const std::string_view label : script_compiler::LabelNames()) {
      std::cout << "label " << label << '\n';
    }
    return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
  }
  const std::filesystem::path folder(argv[1]);
  for (const script_compiler::SyntaxFile& file : script_compiler::SyntaxFiles()) {
    const std::filesystem::path path = folder / file.name;
    std::ofstream out(path, std::ios::binary);
    out << file.content;
    out.close();
    if (!out) {
      std::cerr << "posewright_syntax_files: cannot write " << path.string() << '\n';
      return EXIT_FAILURE;
    }
  }
  return EXIT_SUCCESS;
}
