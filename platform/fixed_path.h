// The fixed files and folders of the game and its tools, written as on Windows and found on
// this system.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::string_view kCharacterFilePath = R"(C:\char.chr)";
inline constexpr std::string_view kGraphicsArchivePath = R"(C:\temp\qorvant\graphics.dat)";
inline constexpr std::string_view kGraphicsFolderPath = R"(C:\temp\qorvant)";

// Why a fixed path has no place on this system.
struct FixedPathError {
  std::string windows_path;  // as the game knows it, e.g. C:\char.chr
  std::string reason;        // e.g. "cannot find drive C: neither WINEPREFIX nor HOME is set"
};

// "WINDOWS_PATH: REASON", the one line that names the path and why it cannot be found.
[[nodiscard]] std::string FormatFixedPathError(const FixedPathError& error);

// On Windows the path as written; elsewhere drive C: is the Wine prefix's drive_c
// ($WINEPREFIX, else $HOME/.wine) and backslashes become '/'. With neither variable set there is
// no drive C:, and never a folder relative to wherever the program happens to run.
[[nodiscard]] std::expected<std::filesystem::path, FixedPathError> NativePathOf(
    std::string_view windows_path);

// The Windows form, followed by the native path in parentheses where it differs; the Windows
// form alone where there is no native path.
[[nodiscard]] std::string DescribeFixedPath(std::string_view windows_path);

}  // namespace platform
