// What the preview shows of a listed file or entry, decided from its first bytes, and how it is
// formatted: a picture, text, a sound's format, or the bytes.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string_view>

#include "mod_archive/archive_error.h"
#include "mod_archive/content_prefix.h"

namespace mod_creator_window {

// How much of a file the preview reads and decodes at most: no more than it shows, so that a
// 2 GiB entry shows its first part at once.
struct PreviewLimits {
  std::uint64_t hex_bytes = std::uint64_t{64} << 10;
  std::uint64_t text_bytes = std::uint64_t{1} << 20;
  // Characters of a line, past which it is broken where it shows.
  int text_line = 10000;
  // A larger image is described from its header, not decoded.
  std::uint64_t image_bytes = std::uint64_t{64} << 20;
  int image_side = 16384;
  // What the decoded picture may take, 4 bytes a pixel: 16384 x 4096, or 8192 pixels square.
  std::uint64_t image_memory = std::uint64_t{256} << 20;
};

enum class PreviewKind : std::uint8_t {
  kImage,
  kText,
  kWave,
  kBytes,
  // Nothing to show but the details: an error, an image too large or damaged, an empty file.
  kMessage,
};

struct Preview {
  PreviewKind kind = PreviewKind::kMessage;
  // What a screen reader says of it: the name, the kind and its details, or why nothing shows.
  QString details;
  QImage image;  // kImage
  QString body;  // kText: the text; kBytes: the hex lines; kWave: its facts, a line each
  // "First 64 KB of 2.0 GB shown" when only a part shows, and for text whether its long lines
  // are broken; else empty.
  QString shown;
};

// Reads at most the given number of the content's first bytes.
using ReadPrefix =
    std::function<std::expected<mod_archive::ContentPrefix, mod_archive::ArchiveError>(
        std::uint64_t max_bytes)>;

// The preview of the content named `name`, read through `read` no further than what is shown
// needs: first limits.hex_bytes, then, for text or a picture, as much as that takes. Runs on a
// worker: a picture is decoded here, off the window's thread.
[[nodiscard]] Preview BuildPreview(const QString& name, const ReadPrefix& read,
                                   const PreviewLimits& limits = {});

// Lines of 16 bytes: the offset, the bytes in hex, and those that are printable ASCII.
[[nodiscard]] QString HexLines(std::string_view bytes);

// Valid UTF-8 as such, anything else as Windows-1252. `cut` says that more follows the bytes,
// so that a character cut at their end is not taken for invalid UTF-8.
struct DecodedText {
  QString text;
  bool utf8 = true;
};
[[nodiscard]] DecodedText DecodeText(std::string_view bytes, bool cut);

// A RIFF WAVE file's format, from its fmt and data chunks.
struct WaveFormat {
  std::uint16_t format_code = 0;
  int channels = 0;
  std::uint32_t sample_rate = 0;
  int bits_per_sample = 0;
  std::optional<double> seconds;  // nothing when the data chunk lies beyond the bytes read
};

// `head` are the file's first bytes, `size` its whole size: a data chunk that claims more than
// the file holds counts only what it holds. Why not, otherwise.
[[nodiscard]] std::expected<WaveFormat, QString> ParseWave(std::string_view head,
                                                           std::uint64_t size);

// "PCM", "IEEE float", ... or the code in hex.
[[nodiscard]] QString WaveFormatName(std::uint16_t format_code);

}  // namespace mod_creator_window
