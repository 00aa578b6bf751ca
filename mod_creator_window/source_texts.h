// How Form1 names files, errors and the file a listed source reads.
#pragma once

#include <QString>
#include <filesystem>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack_source.h"

namespace mod_creator_window {

// As the system writes paths: backslashes on Windows.
[[nodiscard]] QString NativeText(const std::filesystem::path& path);

[[nodiscard]] QString ErrorText(const mod_archive::ArchiveError& error);

[[nodiscard]] QString FileNameOf(const std::filesystem::path& path);

// The file that a source other than an archive's entry reads.
[[nodiscard]] const std::filesystem::path& FileOf(const mod_archive::PackSource& source);

}  // namespace mod_creator_window
