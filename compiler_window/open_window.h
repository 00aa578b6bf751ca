// The Posewright window as posewright opens it, with the real dialogs.
#pragma once

#include <filesystem>
#include <optional>

namespace compiler_window {

// Starts the toolkit over main's arguments and runs the window until it closes, with `file`, a
// script or a character file, opened in it. Returns the exit status (window_common::OpenWindow).
[[nodiscard]] int OpenWindow(int argc, char** argv,
                             const std::optional<std::filesystem::path>& file);

}  // namespace compiler_window
