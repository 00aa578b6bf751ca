// The Plumora Mod Creator window as bundlesmith opens it, with the real dialogs.
#pragma once

#include <filesystem>
#include <optional>

namespace mod_creator_window {

// Starts the toolkit over main's arguments and runs the window until it closes, with `file`
// added to its list: an archive with its entries, any other file as a file to pack. Returns the
// exit status (window_common::OpenWindow).
[[nodiscard]] int OpenWindow(int argc, char** argv,
                             const std::optional<std::filesystem::path>& file);

}  // namespace mod_creator_window
