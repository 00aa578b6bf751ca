// lstFiles' items: a file by its path, or an entry of an opened archive, with what Save packs.
#pragma once

#include <QListWidgetItem>
#include <QString>
#include <cstdint>
#include <optional>

#include "mod_archive/pack_source.h"

namespace mod_creator_window {

// Where an entry item keeps its source; a file item has none of them and is its text.
enum ListItemRole : int {
  kArchivePathRole = Qt::UserRole + 1,  // QString
  kEntryIndexRole,                      // int, 1-based
  kEntryNameRole,                       // QString
  kEntrySizeRole,                       // qulonglong
  kArchiveSizeRole,                     // qulonglong, when the archive was opened
  kArchiveModifiedRole,                 // qlonglong, the archive's time as the system counts it
  kFileSizeRole,                        // qulonglong, a file's when it was listed, if it was read
  kStoredNameRole,                      // QString, UTF-8: the name a file is stored under
  kNamedFileRole,                       // QString: that file
  kEditedRole,                          // bool: that file is an edited copy of the entry
};

// A file item shows the path as the dialog or the drop gave it, also in its tooltip, since the
// list may show it shortened. An entry item shows its name and its archive's, "skin.bmp  (in
// my_mod.dat)", which no path on disk reads as, and its size and archive's path in its tooltip.
[[nodiscard]] QListWidgetItem* NewListItem(const mod_archive::PackSource& source);

// A file stored under the name of the entry (or file) it replaces shows that name and the file,
// "skin.bmp  (from D:\new\skin2.bmp)", its size and whole path in its tooltip.

// Makes `item` the entry's, as NewListItem would make it.
void ShowEntry(QListWidgetItem& item, const mod_archive::ArchiveEntrySource& entry);

// An edited copy of an entry, stored under the entry's name: "skin.bmp  (edited)".
[[nodiscard]] QListWidgetItem* NewEditedItem(const mod_archive::NamedFileSource& copy);

[[nodiscard]] mod_archive::PackSource SourceOfItem(const QListWidgetItem& item);

// The name the archive stores for `source` (UTF-8): an entry's or a named file's own, else the
// file's name.
[[nodiscard]] QString StoredNameOf(const mod_archive::PackSource& source);

// An entry's size, or a file's as it was when listed; nothing for a file that could not be read.
[[nodiscard]] std::optional<std::uint64_t> ListedSize(const QListWidgetItem& item);

}  // namespace mod_creator_window
