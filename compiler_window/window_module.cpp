// The Posewright window as the library that posewright loads on Linux when it opens it.
#include "window_common/window_module.h"

#include "compiler_window/open_window.h"

int PlumoraOpenWindow(int argc, char** argv, const std::optional<std::filesystem::path>& file) {
  return compiler_window::OpenWindow(argc, argv, file);
}
