// Reading a dropped script or character file into the text that Text1 shows.
#include "compiler_window/dropped_file_script.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "script_compiler/error_text.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/script_file.h"

namespace compiler_window {

namespace {

constexpr auto kMaxScriptBytes = static_cast<std::size_t>(kMaxDroppedScriptBytes);

// Text1 cannot hold a lone CR inside a line, nor show bytes that are not UTF-8.
constexpr script_compiler::ScriptFileRules kScriptFileRules = {
    .lone_carriage_return = script_compiler::LoneCarriageReturn::kEndsLine,
    .invalid_utf8 = script_compiler::InvalidUtf8::kRefused,
    .max_file_bytes = kMaxScriptBytes,
};

// Its texts' context for the translators, as a class's tr() would have one.
struct DroppedFileText {
  Q_DECLARE_TR_FUNCTIONS(DroppedFileText)
};

// At most `limit` bytes and one more, so that a larger file shows as larger without being read
// whole.
std::expected<QByteArray, QString> ReadStart(const QString& path, qsizetype limit) {
  const QFileInfo info(path);
  // A pipe or a device would hold the window until something writes to it.
  if (info.exists() && !info.isFile()) {
    return std::unexpected(info.isDir() ? DroppedFileText::tr("It is a folder")
                                        : DroppedFileText::tr("Not a regular file"));
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return std::unexpected(file.errorString());
  }
  QByteArray bytes = file.read(limit + 1);
  if (file.error() != QFileDevice::NoError) {
    return std::unexpected(file.errorString());
  }
  return bytes;
}

// The window's words for every refusal of a dropped file's content.
QString ReasonOf(const script_compiler::ScriptFileError& error) {
  const auto mebibytes = [](std::size_t bytes) { return QString::number(bytes / (1024 * 1024)); };
  switch (error.code) {
    case script_compiler::ScriptFileErrorCode::kFileTooLarge:
      return DroppedFileText::tr("Larger than %1 MiB, more than the window takes")
          .arg(mebibytes(error.limit));
    case script_compiler::ScriptFileErrorCode::kNotUtf8:
      return DroppedFileText::tr("Not UTF-8 text: byte %1 starts no UTF-8 character")
          .arg(QString::number(error.offset));
    case script_compiler::ScriptFileErrorCode::kNotACharacterFile:
      return DroppedFileText::tr("Byte %1: %2")
          .arg(QString::number(error.decode.offset),
               QString::fromStdString(script_compiler::DecodeErrorText(error.decode)));
    case script_compiler::ScriptFileErrorCode::kScriptTooLarge:
      return DroppedFileText::tr(
                 "Its script would be larger than %1 MiB, more than the window takes")
          .arg(mebibytes(error.limit));
  }
  return DroppedFileText::tr("Not a script");
}

}  // namespace

bool IsCharacterFileName(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("chr"), Qt::CaseInsensitive) == 0;
}

std::expected<DroppedScript, QString> ScriptOfDroppedFile(const QString& path) {
  const bool character_file = IsCharacterFileName(path);
  // One byte past the longest character file is enough for the decoder to refuse a longer one, and
  // one past the rules' limit for the script check.
  const auto bytes =
      ReadStart(path, character_file ? script_compiler::kMaxFileLength
                                     : static_cast<qsizetype>(kScriptFileRules.max_file_bytes));
  if (!bytes) {
    return std::unexpected(bytes.error());
  }
  const auto size = static_cast<std::size_t>(bytes->size());
  const std::string_view text(bytes->constData(), size);
  const auto script =
      character_file
          ? script_compiler::ScriptTextOfCharacterFile(
                std::span(reinterpret_cast<const std::uint8_t*>(bytes->constData()), size),
                kMaxScriptBytes)
          : script_compiler::ScriptTextOfFile(text, kScriptFileRules);
  if (!script) {
    return std::unexpected(ReasonOf(script.error()));
  }
  return DroppedScript{
      .text = QString::fromStdString(*script),
      .line_end = character_file ? std::nullopt : script_compiler::LineEndOfFile(text),
  };
}

}  // namespace compiler_window
