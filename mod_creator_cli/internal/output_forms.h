// What list and diff print: lines for people and for cut or awk, or one JSON document for scripts.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "mod_archive/diff_mods.h"
#include "mod_archive/list_archive.h"

namespace mod_creator_cli {

enum class OutputForm : std::uint8_t { kText, kJson };

// One line per entry: the size in bytes, a tab, the name (mod_archive::EscapedName).
void WriteEntriesText(std::span<const mod_archive::ArchiveEntry> entries, std::ostream& out);

// {"archive":PATH,"entries":[{"name":NAME,"size":N,"position":N},...]}, the position 1-based in
// archive order; a newline after it.
void WriteEntriesJson(const std::string& archive,
                      std::span<const mod_archive::ArchiveEntry> entries, std::ostream& out);

// One line per difference, fields parted by tabs, names last (mod_archive::EscapedName, so that no
// name holds a tab or a line end):
//   removed SIZE NAME, added SIZE NAME, changed SIZE_A SIZE_B NAME, moved POSITION_A POSITION_B
//   NAME, renamed NAME_A NAME_B
// where NAME is A's for removed and B's for the others. Nothing for equal mods.
void WriteComparisonText(const mod_archive::ModComparison& comparison, std::ostream& out);

// {"equal":BOOL,"a":SIDE,"b":SIDE,"differences":[{"kind":KIND,"a":ENTRY,"b":ENTRY},...]}, a
// newline after it: SIDE {"path":PATH,"form":"archive"|"folder"}; KIND "removed", "added",
// "changed", "moved" or "renamed"; ENTRY {"name":NAME,"size":N,"position":N|null,"sha256":HEX},
// null for the side that lacks the entry, the position null for a folder's file.
void WriteComparisonJson(const std::string& a, const std::string& b,
                         const mod_archive::ModComparison& comparison, std::ostream& out);

}  // namespace mod_creator_cli
