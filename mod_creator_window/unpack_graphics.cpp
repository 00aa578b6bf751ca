// UnpackGraphics through clsFile::Unpack.
#include "mod_creator_window/unpack_graphics.h"

#include <exception>
#include <string>
#include <utility>

#include "mod_archive/unpack.h"
#include "platform/fixed_path.h"

namespace mod_creator_window {

namespace {

std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

std::expected<GraphicsPaths, platform::FixedPathError> FixedGraphicsPaths() {
  auto archive = platform::NativePathOf(platform::kGraphicsArchivePath);
  if (!archive) {
    return std::unexpected(archive.error());
  }
  auto folder = platform::NativePathOf(platform::kGraphicsFolderPath);
  if (!folder) {
    return std::unexpected(folder.error());
  }
  return GraphicsPaths{*std::move(archive), *std::move(folder)};
}

void UnpackGraphicsFrom(const GraphicsPaths& paths) {
  try {
    mod_archive::clsFile file;
    // Nothing reads the result: the routine reports nothing either way.
    static_cast<void>(file.Unpack(Utf8Of(paths.archive), Utf8Of(paths.folder)));
  } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): ignored by design
    // UnpackFailure and the library's own exceptions alike: the routine has no
    // caller that could report them, and none may reach the event loop.
  }
}

}  // namespace mod_creator_window
