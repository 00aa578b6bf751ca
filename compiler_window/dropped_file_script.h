// The script that a file dropped on the window, or opened in it, puts into Text1.
#pragma once

#include <QString>
#include <expected>
#include <optional>

#include "script_compiler/script_file.h"

namespace compiler_window {

// The most text the window takes from one file. Text1 takes about a second per MiB of short
// lines, and a hand-written script of a full character file is far below this.
inline constexpr qsizetype kMaxDroppedScriptBytes = 4 * 1024 * 1024;

struct DroppedScript {
  QString text;
  // How a script file ended its lines, for the script saved back; nothing for a character file
  // and for a script of one line.
  std::optional<script_compiler::LineEnd> line_end;
};

// A name ending in ".chr", in any letter case.
[[nodiscard]] bool IsCharacterFileName(const QString& path);

// A character file (IsCharacterFileName) gives its decompiled script; any other
// file is read as a script in UTF-8, its byte order mark dropped, where LF, CR LF and a lone CR
// alike end a line, as Text1 takes them. The error is the reason, for a message that names the
// file.
[[nodiscard]] std::expected<DroppedScript, QString> ScriptOfDroppedFile(const QString& path);

}  // namespace compiler_window
