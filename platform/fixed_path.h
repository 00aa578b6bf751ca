// The fixed files and folders of the game and its tools, written as on Windows and found on
// this system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kCharacterFilePath = R"(C:\char.chr)";
inline constexpr std::string_view kGraphicsArchivePath = R"(C:\temp\qorvant\graphics.dat)";
inline constexpr std::string_view kGraphicsFolderPath = R"(C:\temp\qorvant)";

// On Windows the path as written; elsewhere drive C: is the Wine prefix's
// drive_c ($WINEPREFIX, else $HOME/.wine) and backslashes become '/'.
std::filesystem::path NativePathOf(std::string_view windows_path);

// The Windows form, followed by the native path in parentheses where it differs.
std::string DescribeFixedPath(std::string_view windows_path);

}  // namespace platform
