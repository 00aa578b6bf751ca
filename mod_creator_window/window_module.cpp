// The Plumora Mod Creator window as the library that bundlesmith loads on Linux when it opens it.
#include "window_common/window_module.h"

#include "mod_creator_window/open_window.h"

int PlumoraOpenWindow(int argc, char** argv, const std::optional<std::filesystem::path>& file) {
  return mod_creator_window::OpenWindow(argc, argv, file);
}
