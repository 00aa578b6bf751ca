// Conversions between the paths the toolkit shows and the paths the file system takes.
#pragma once

#include <QString>
#include <filesystem>

namespace window_common {

// Both go through the toolkit's own file-name encoding, so that a name a dialog returned opens
// the same file, and neither throws: a Linux name whose bytes are not UTF-8 (which
// std::filesystem::path::u16string() refuses with an exception) shows with replacement
// characters instead.
std::filesystem::path PathFromText(const QString& text);
QString TextFromPath(const std::filesystem::path& path);

}  // namespace window_common
