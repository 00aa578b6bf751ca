// What adding a file to the list brings: the entries of an archive, or the file itself.
#pragma once

#include <QString>
#include <QStringList>
#include <expected>
#include <vector>

#include "mod_archive/pack.h"
#include "mod_archive/pack_source.h"

namespace mod_creator_window {

// The entries of the archive `path`; the error is the line that names it and the reason, the
// reader's own. `progress` is told of the reading and may cancel it.
[[nodiscard]] std::expected<std::vector<mod_archive::PackSource>, QString> EntriesOfArchive(
    const QString& path, const mod_archive::PackProgress& progress = {});

// `paths` in their order, each file that begins with the archive signature replaced by its
// entries, whatever its name; every other path stays a file to pack. The first archive that
// cannot be read whole is the error, so that nothing of a damaged archive is listed.
[[nodiscard]] std::expected<std::vector<mod_archive::PackSource>, QString> SourcesOf(
    const QStringList& paths, const mod_archive::PackProgress& progress = {});

}  // namespace mod_creator_window
