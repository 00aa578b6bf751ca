// Conversions between the paths the toolkit shows and the paths the file system takes.
#pragma once

#include <QString>
#include <filesystem>

namespace mod_creator_window {

std::filesystem::path PathFromText(const QString& text);
QString TextFromPath(const std::filesystem::path& path);

}  // namespace mod_creator_window
