// Reads the arguments as UTF-8 and sets the console up for UTF-8 output.
#include "platform/utf8_arguments.h"

#ifdef _WIN32
// shellapi.h needs the types that windows.h declares.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on
#endif

#include "platform/internal/wide_text.h"

namespace platform {

namespace {

#ifdef _WIN32
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) {
    return {argv, argv + argc};
  }
  std::vector<std::string> arguments;
  for (int index = 0; index < count; ++index) {
    arguments.push_back(Utf8OfWide(wide[index]));
  }
  LocalFree(wide);
  return arguments;
}
#else
std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv, argv + argc}; }
#endif

}  // namespace

Utf8Arguments::Utf8Arguments(int argc, char** argv) : arguments_(CommandLineArguments(argc, argv)) {
  for (std::string& argument : arguments_) {
    pointers_.push_back(argument.data());
  }
  pointers_.push_back(nullptr);
}

#ifdef _WIN32
Utf8Console::Utf8Console() : previous_output_code_page_(GetConsoleOutputCP()) {
  SetConsoleOutputCP(CP_UTF8);
}

// The code page belongs to the console, which outlives the program: give it back.
Utf8Console::~Utf8Console() {
  if (previous_output_code_page_ != 0) {
    SetConsoleOutputCP(previous_output_code_page_);
  }
}
#else
Utf8Console::Utf8Console() = default;
#endif

}  // namespace platform
