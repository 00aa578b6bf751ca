// The toolkit started for a program's window, and the window run until it closes.
#pragma once

#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace window_common {

// The program's window, made once the toolkit has started, with the file that it is to open.
using MakeWindow =
    std::function<std::unique_ptr<QWidget>(const std::optional<std::filesystem::path>& file)>;

// Starts the toolkit over main's arguments, which takes its own options (-style, -platform, ...)
// out of them, under the program's name (where QSettings keeps what the window remembers, what
// About tells); shows the window that `make_window` makes for the file and returns the exit
// status once it has closed. Runs where a display was found (window_or_command_line.h).
[[nodiscard]] int RunWindow(int argc, char** argv, std::string_view program_name,
                            const std::optional<std::filesystem::path>& file,
                            const MakeWindow& make_window);

}  // namespace window_common
