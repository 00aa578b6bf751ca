// How the window names its output file in a message.
#pragma once

#include <QString>
#include <filesystem>

// The fixed file in its Windows form with the native path beside it; any other path as it is.
namespace compiler_window {

QString OutputFileName(const std::filesystem::path& path);

}  // namespace compiler_window
