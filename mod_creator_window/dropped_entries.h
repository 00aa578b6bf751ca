// The list entries that one drop of files and folders adds.
#pragma once

#include <QString>
#include <QStringList>
#include <expected>

namespace mod_creator_window {

// `paths` in their order, each folder among them replaced by the regular files directly inside it,
// sorted by name. A folder's hidden files, its subfolders and anything that is not a regular file
// are left out. The error names a folder that cannot be read, and the reason.
[[nodiscard]] std::expected<QStringList, QString> EntriesOfDrop(const QStringList& paths);

}  // namespace mod_creator_window
