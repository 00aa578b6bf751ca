// The window's library loaded beside the executable, and its window opened.
#include "window_common/window_module.h"

#include <dlfcn.h>

#include <iostream>
#include <string>
#include <system_error>

#include "platform/command_line_report.h"
#include "platform/utf8_path.h"

namespace window_common {

namespace {

// PLUMORA_WINDOW_MODULE_FOLDER is relative to the executable's folder, the same in the build tree
// as where the programs are installed, so the executable finds its window wherever both were put.
std::filesystem::path ModulePath(std::string_view module, std::error_code& error) {
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  return (executable.parent_path() / PLUMORA_WINDOW_MODULE_FOLDER / module).lexically_normal();
}

}  // namespace

int OpenWindowInModule(std::string_view program, std::string_view module, int argc, char** argv,
                       const std::optional<std::filesystem::path>& file) {
  std::error_code error;
  const std::filesystem::path path = ModulePath(module, error);
  if (error) {
    return platform::ReportFailure(
        program, "cannot find its own executable to load the window from: " + error.message(),
        std::cerr);
  }
  const std::string shown = platform::Utf8FromPath(path);
  if (!std::filesystem::exists(path, error)) {
    return platform::ReportFailure(
        program,
        "the window's library " + shown +
            " is missing; the command line works without it: " + std::string(program) + " --help",
        std::cerr);
  }
  // Bound at once, so that a library of the toolkit that lacks a function is said here instead
  // of ending the window halfway. Never unloaded: the toolkit's exit handlers run at exit.
  void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* const entry = handle == nullptr ? nullptr : dlsym(handle, "PlumoraOpenWindow");
  if (entry == nullptr) {
    const char* const reason = dlerror();
    return platform::ReportFailure(program,
                                   "the window's library " + shown + " cannot be loaded: " +
                                       (reason != nullptr ? reason : "it opens no window"),
                                   std::cerr);
  }
  return reinterpret_cast<decltype(&PlumoraOpenWindow)>(entry)(argc, argv, file);
}

}  // namespace window_common
