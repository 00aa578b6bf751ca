// Telling archives from other files by their first bytes, and listing their entries.
#include "mod_creator_window/opened_sources.h"

#include "mod_archive/archive_entries.h"
#include "mod_archive/error_text.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

std::expected<std::vector<mod_archive::PackSource>, QString> EntriesOfArchive(
    const QString& path, const mod_archive::PackProgress& progress) {
  const auto entries = mod_archive::ReadArchiveEntries(window_common::PathFromText(path), progress);
  if (!entries) {
    return std::unexpected(QString::fromStdString(mod_archive::ArchiveErrorText(entries.error())));
  }
  return std::vector<mod_archive::PackSource>(entries->begin(), entries->end());
}

std::expected<std::vector<mod_archive::PackSource>, QString> SourcesOf(
    const QStringList& paths, const mod_archive::PackProgress& progress) {
  std::vector<mod_archive::PackSource> sources;
  for (const QString& path : paths) {
    if (!mod_archive::HasArchiveSignature(window_common::PathFromText(path))) {
      sources.emplace_back(window_common::PathFromText(path));
      continue;
    }
    const auto entries = EntriesOfArchive(path, progress);
    if (!entries) {
      return std::unexpected(entries.error());
    }
    sources.insert(sources.end(), entries->begin(), entries->end());
  }
  return sources;
}

}  // namespace mod_creator_window
