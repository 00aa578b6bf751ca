// Conversions between the paths the toolkit shows and the paths the file system takes.
#pragma once

#include <QString>
#include <filesystem>

std::filesystem::path PathFromText(const QString& text);
QString TextFromPath(const std::filesystem::path& path);
