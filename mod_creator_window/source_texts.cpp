#include "mod_creator_window/source_texts.h"

#include <QDir>
#include <variant>

#include "mod_archive/error_text.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

QString NativeText(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(window_common::TextFromPath(path));
}

QString ErrorText(const mod_archive::ArchiveError& error) {
  return QString::fromStdString(mod_archive::ArchiveErrorText(error));
}

QString FileNameOf(const std::filesystem::path& path) {
  return window_common::TextFromPath(path.filename());
}

const std::filesystem::path& FileOf(const mod_archive::PackSource& source) {
  if (const auto* named = std::get_if<mod_archive::NamedFileSource>(&source)) {
    return named->file;
  }
  return std::get<std::filesystem::path>(source);
}

}  // namespace mod_creator_window
