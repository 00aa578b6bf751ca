// The program's arguments as UTF-8, and a console that shows UTF-8 output, on every system.
#pragma once

#include <string>
#include <vector>

namespace platform {

// On Windows, argv holds the arguments in the ANSI code page, which cannot spell every file
// name; these come from the process's UTF-16 command line instead. Elsewhere argv is copied.
class Utf8Arguments {
 public:
  Utf8Arguments(int argc, char** argv);
  Utf8Arguments(const Utf8Arguments&) = delete;
  Utf8Arguments& operator=(const Utf8Arguments&) = delete;

  int argc() const { return static_cast<int>(arguments_.size()); }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> arguments_;
  std::vector<char*> pointers_;  // into arguments_, then a null pointer as argv ends
};

// While it lives, a Windows console shows the program's UTF-8 output (file names in messages
// and listings) as UTF-8 rather than in its OEM code page. Does nothing elsewhere.
class Utf8Console {
 public:
  Utf8Console();
  Utf8Console(const Utf8Console&) = delete;
  Utf8Console& operator=(const Utf8Console&) = delete;
#ifdef _WIN32
  ~Utf8Console();

 private:
  unsigned int previous_output_code_page_ = 0;  // 0 when there is no console
#endif
};

}  // namespace platform
