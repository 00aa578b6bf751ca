// The window's output file: where Save writes, and how a message names it.
#pragma once

#include <QString>
#include <expected>
#include <filesystem>

#include "platform/fixed_path.h"

namespace compiler_window {

// A path, or why the fixed C:\char.chr has no place on this system.
using OutputPath = std::expected<std::filesystem::path, platform::FixedPathError>;

// The fixed file in its Windows form, with the native path beside it where there is one; any
// other path as it is.
QString OutputFileName(const OutputPath& path);

}  // namespace compiler_window
