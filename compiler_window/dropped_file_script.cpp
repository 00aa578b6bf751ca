// Reading a dropped script or character file into the text that Text1 shows.
#include "compiler_window/dropped_file_script.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <streambuf>
#include <string>

#include "compiler_window/utf8_validation.h"
#include "script_compiler/decompile.h"
#include "script_compiler/file_buffer.h"

namespace compiler_window {

namespace {

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

QString Tr(const char* text) { return QCoreApplication::translate("DroppedFile", text); }

bool IsCharacterFile(const QString& path) {
  return QFileInfo(path).suffix().compare(QStringLiteral("chr"), Qt::CaseInsensitive) == 0;
}

// At most `limit` bytes and one more, so that a larger file shows as larger without being read
// whole.
std::expected<QByteArray, QString> ReadStart(const QString& path, qsizetype limit) {
  const QFileInfo info(path);
  // A pipe or a device would hold the window until something writes to it.
  if (info.exists() && !info.isFile()) {
    return std::unexpected(info.isDir() ? Tr("It is a folder") : Tr("Not a regular file"));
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

std::expected<QString, QString> ScriptOfText(const QByteArray& bytes) {
  if (bytes.size() > kMaxDroppedScriptBytes) {
    return std::unexpected(Tr("Larger than %1 MiB, more than the window takes")
                               .arg(kMaxDroppedScriptBytes / (1024 * 1024)));
  }
  const qsizetype start = bytes.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const QByteArrayView text = QByteArrayView(bytes).sliced(start);
  if (const auto invalid = FirstInvalidUtf8Byte(text)) {
    return std::unexpected(Tr("Not UTF-8 text: byte %1 starts no UTF-8 character")
                               .arg(QString::number(start + *invalid)));
  }
  return QString::fromUtf8(text);
}

// Holds at most `limit` characters; the stream stops writing once more are offered.
class BoundedText final : public std::streambuf {
 public:
  explicit BoundedText(std::size_t limit) : limit_(limit) {}

  [[nodiscard]] bool Overflowed() const { return overflowed_; }
  [[nodiscard]] const std::string& Text() const { return text_; }

 protected:
  int_type overflow(int_type character) override {
    if (traits_type::eq_int_type(character, traits_type::eof())) {
      return traits_type::not_eof(character);
    }
    const char as_char = traits_type::to_char_type(character);
    return xsputn(&as_char, 1) == 1 ? character : traits_type::eof();
  }

  std::streamsize xsputn(const char* characters, std::streamsize count) override {
    const std::size_t offered = static_cast<std::size_t>(count);
    const std::size_t taken = std::min(offered, limit_ - text_.size());
    text_.append(characters, taken);
    overflowed_ = overflowed_ || taken < offered;
    return static_cast<std::streamsize>(taken);
  }

 private:
  std::size_t limit_;
  std::string text_;
  bool overflowed_ = false;
};

std::expected<QString, QString> ScriptOfCharacterFile(const QByteArray& bytes) {
  const std::span content(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                          static_cast<std::size_t>(bytes.size()));
  const auto records = script_compiler::DecodeCharacterFile(content);
  if (!records) {
    return std::unexpected(Tr("Byte %1: %2")
                               .arg(QString::number(records.error().offset),
                                    QString::fromStdString(records.error().message)));
  }
  // Frame padding lets a small file decompile to hundreds of MiB: writing stops at the limit.
  BoundedText text(static_cast<std::size_t>(kMaxDroppedScriptBytes));
  std::ostream stream(&text);
  script_compiler::WriteDecompiledScript(*records, stream);
  if (text.Overflowed()) {
    return std::unexpected(Tr("Its script would be larger than %1 MiB, more than the window takes")
                               .arg(kMaxDroppedScriptBytes / (1024 * 1024)));
  }
  return QString::fromStdString(text.Text());
}

}  // namespace

std::expected<QString, QString> ScriptOfDroppedFile(const QString& path) {
  const bool character_file = IsCharacterFile(path);
  // One byte past the longest character file is enough for the decoder to refuse a longer one.
  const auto bytes =
      ReadStart(path, character_file ? script_compiler::kMaxFileLength : kMaxDroppedScriptBytes);
  if (!bytes) {
    return std::unexpected(bytes.error());
  }
  return character_file ? ScriptOfCharacterFile(*bytes) : ScriptOfText(*bytes);
}

}  // namespace compiler_window
