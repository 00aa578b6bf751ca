// UnpackGraphics: recreates the game's graphics files from its fixed archive.
#pragma once

#include <expected>
#include <filesystem>

#include "platform/fixed_path.h"

namespace mod_creator_window {

struct GraphicsPaths {
  std::filesystem::path archive;
  std::filesystem::path folder;
};

// "C:\temp\qorvant\graphics.dat" and "C:\temp\qorvant" on this system, or why they have no
// place on it.
std::expected<GraphicsPaths, platform::FixedPathError> FixedGraphicsPaths();

// A new clsFile unpacks `paths.archive` into `paths.folder`; the outcome is
// ignored, and nothing it throws leaves this function.
void UnpackGraphicsFrom(const GraphicsPaths& paths);

}  // namespace mod_creator_window
