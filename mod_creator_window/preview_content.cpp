// The preview's decisions: the kind from the first bytes (and, for a damaged picture, the name),
// then as much more as the kind shows, formatted off the window's thread.
#include "mod_creator_window/preview_content.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QSize>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <array>
#include <string>

#include "mod_archive/error_text.h"
#include "mod_archive/windows1252.h"
#include "platform/utf8.h"
#include "window_common/size_text.h"

namespace mod_creator_window {

namespace {

class PreviewText {
  Q_DECLARE_TR_FUNCTIONS(PreviewText)

 public:
  static QString Error(const mod_archive::ArchiveError& error) {
    return QString::fromStdString(mod_archive::ArchiveErrorText(error));
  }

  static QString ShownPart(std::uint64_t shown, std::uint64_t size) {
    if (shown >= size) {
      return {};
    }
    return tr("First %1 of %2 shown")
        .arg(window_common::SizeText(shown), window_common::SizeText(size));
  }

  static QString LinesBroken(int longest) {
    return tr("lines longer than %1 characters broken").arg(QLocale().toString(longest));
  }

  static QString Empty(const QString& name) { return tr("%1: empty, nothing to show").arg(name); }

  static QString Image(const QString& name, const QByteArray& format, QSize size, int depth,
                       std::uint64_t bytes) {
    return tr("%1: %2 image, %3 × %4 pixels, %5 bits per pixel (%6)")
        .arg(name, QString::fromLatin1(format.toUpper()), QLocale().toString(size.width()),
             QLocale().toString(size.height()), QLocale().toString(depth),
             window_common::SizeText(bytes));
  }

  static QString TooLarge(const QString& described, const PreviewLimits& limits) {
    return tr("%1: too large to preview; the preview decodes images of at most %2 and %3 pixels "
              "a side")
        .arg(described, window_common::SizeText(limits.image_bytes),
             QLocale().toString(limits.image_side));
  }

  static QString Unreadable(const QString& name, const QString& reason) {
    return tr("%1: not a readable image: %2").arg(name, reason);
  }

  static QString Text(const QString& name, bool utf8, std::uint64_t size) {
    return utf8 ? tr("%1: text, UTF-8 (%2)").arg(name, window_common::SizeText(size))
                : tr("%1: text, Windows-1252 (%2)").arg(name, window_common::SizeText(size));
  }

  static QString Bytes(const QString& name, std::uint64_t size) {
    return tr("%1: data, shown as bytes (%2)").arg(name, window_common::SizeText(size));
  }

  static QString UnreadableWave(const QString& name, const QString& reason) {
    return tr("%1: not a readable WAV file: %2; shown as bytes").arg(name, reason);
  }

  static QString Channels(int channels) {
    switch (channels) {
      case 1:
        return tr("mono");
      case 2:
        return tr("stereo");
      default:
        return tr("%1 channels", nullptr, channels).arg(QLocale().toString(channels));
    }
  }

  static QString Seconds(const std::optional<double>& seconds) {
    return seconds ? tr("%1 seconds").arg(QLocale().toString(*seconds, 'f', 2))
                   : tr("length unknown");
  }

  static QString Wave(const QString& name, const WaveFormat& wave, std::uint64_t size) {
    return tr("%1: WAV sound, %2, %3, %4 Hz, %5 bits, %6 (%7)")
        .arg(name, WaveFormatName(wave.format_code), Channels(wave.channels),
             QLocale().toString(wave.sample_rate), QLocale().toString(wave.bits_per_sample),
             Seconds(wave.seconds), window_common::SizeText(size));
  }

  static QString WaveFacts(const WaveFormat& wave) {
    return tr("Format: %1\nChannels: %2 (%3)\nSample rate: %4 Hz\nBits per sample: %5\nLength: %6")
        .arg(WaveFormatName(wave.format_code), QLocale().toString(wave.channels),
             Channels(wave.channels), QLocale().toString(wave.sample_rate),
             QLocale().toString(wave.bits_per_sample), Seconds(wave.seconds));
  }

  static QString NotWave() { return tr("it does not begin with a RIFF WAVE header"); }
  static QString ShortFormat(std::uint32_t bytes) {
    return tr("its fmt chunk holds %n byte(s), fewer than 16", nullptr, static_cast<int>(bytes));
  }
  static QString NoFormat(std::uint64_t read) {
    return tr("no fmt chunk in its first %1").arg(window_common::SizeText(read));
  }
  static QString NoChannels() { return tr("its fmt chunk gives no channels"); }
  static QString NoSampleRate() { return tr("its fmt chunk gives a sample rate of 0"); }
  static QString UnknownReason() { return tr("unknown error"); }

  static QString WaveFormatName(std::uint16_t code) {
    switch (code) {
      case 0x0001:
        return tr("PCM");
      case 0x0002:
        return tr("Microsoft ADPCM");
      case 0x0003:
        return tr("IEEE float");
      case 0x0006:
        return tr("A-law");
      case 0x0007:
        return tr("µ-law");
      case 0x0011:
        return tr("IMA ADPCM");
      case 0x0031:
        return tr("GSM 6.10");
      case 0x0050:
        return tr("MPEG");
      case 0x0055:
        return tr("MPEG Layer 3");
      case 0xFFFE:
        return tr("extensible");
      default:
        return tr("format 0x%1").arg(code, 4, 16, QLatin1Char('0'));
    }
  }
};

Preview Message(QString details) { return {PreviewKind::kMessage, std::move(details), {}, {}, {}}; }

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 4; i-- > 0;) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

std::uint16_t Little16(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

bool IsWave(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

// Formats that Qt tells by their own signature. Others it guesses from text (XBM, XPM) or from
// a few bytes that ordinary data may hold (ICO, PBM), which would show text or data as a
// broken picture.
constexpr std::array<std::string_view, 6> kTrustedFormats = {"bmp",  "png",  "gif",
                                                             "jpeg", "webp", "tiff"};

bool Trusted(const QByteArray& format) {
  return std::ranges::find(
             kTrustedFormats,
             std::string_view(format.constData(), static_cast<std::size_t>(format.size()))) !=
         kTrustedFormats.end();
}

// The format that the name's suffix promises, when it is one of them and Qt reads it.
QByteArray FormatOfSuffix(const QString& name) {
  QByteArray suffix = QFileInfo(name).suffix().toLower().toLatin1();
  if (suffix == "jpg") {
    suffix = "jpeg";
  } else if (suffix == "tif") {
    suffix = "tiff";
  }
  if (!Trusted(suffix) || !QImageReader::supportedImageFormats().contains(suffix)) {
    return {};
  }
  return suffix;
}

// Bits per pixel as the file stores them, where its header says so plainly; Qt's decoded format
// would call a 24-bit BMP 32-bit.
std::optional<int> StoredDepth(const QByteArray& format, std::string_view bytes) {
  if (format == "bmp" && bytes.size() >= 30) {
    const std::uint32_t header = Little32(bytes, 14);
    if (header == 12 && bytes.size() >= 26) {  // OS/2's BITMAPCOREHEADER
      return Little16(bytes, 24);
    }
    return Little16(bytes, 28);
  }
  if (format == "png" && bytes.size() >= 26) {
    const int bit_depth = static_cast<unsigned char>(bytes[24]);
    switch (static_cast<unsigned char>(bytes[25])) {
      case 0:  // grey
      case 3:  // palette
        return bit_depth;
      case 2:  // RGB
        return bit_depth * 3;
      case 4:  // grey and alpha
        return bit_depth * 2;
      case 6:  // RGBA
        return bit_depth * 4;
      default:
        return std::nullopt;
    }
  }
  if (format == "gif" && bytes.size() >= 11) {
    return (static_cast<unsigned char>(bytes[10]) & 0x07) + 1;
  }
  return std::nullopt;
}

int DepthOf(const QByteArray& format, std::string_view bytes, QImageReader& reader) {
  if (const auto stored = StoredDepth(format, bytes)) {
    return *stored;
  }
  return QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
}

QString ReasonOf(const QImageReader& reader) {
  const QString reason = reader.errorString();
  return reason.isEmpty() ? PreviewText::UnknownReason() : reason;
}

QByteArray Unowned(const std::string& bytes) {
  return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A picture, or nothing when the bytes are none and the name promises none.
std::optional<Preview> ImagePreview(const QString& name, const mod_archive::ContentPrefix& head,
                                    const ReadPrefix& read, const PreviewLimits& limits) {
  const QByteArray head_data = Unowned(head.bytes);
  QBuffer head_buffer;
  head_buffer.setData(head_data);
  head_buffer.open(QIODevice::ReadOnly);
  QByteArray format = QImageReader::imageFormat(&head_buffer);
  if (!Trusted(format)) {
    format.clear();
  }
  const QByteArray promised = FormatOfSuffix(name);
  if (format.isEmpty() && promised.isEmpty()) {
    return std::nullopt;
  }
  QImageReader header(&head_buffer, format.isEmpty() ? promised : format);
  const QSize size = header.size();
  if (!size.isValid()) {
    if (promised.isEmpty()) {
      return std::nullopt;  // a signature that data happened to begin with
    }
    // Each format trusted here tells its size from its header: without one the file is damaged,
    // and reading it says how.
    QImage unread;
    header.read(&unread);
    return Message(PreviewText::Unreadable(name, ReasonOf(header)));
  }
  if (format.isEmpty()) {
    format = promised;
  }
  const QString described =
      PreviewText::Image(name, format, size, DepthOf(format, head.bytes, header), head.size);
  const std::uint64_t pixels =
      static_cast<std::uint64_t>(size.width()) * static_cast<std::uint64_t>(size.height());
  if (size.width() > limits.image_side || size.height() > limits.image_side ||
      pixels * 4 > limits.image_memory || head.size > limits.image_bytes) {
    return Message(PreviewText::TooLarge(described, limits));
  }
  mod_archive::ContentPrefix whole;
  const mod_archive::ContentPrefix* content = &head;
  if (head.bytes.size() < head.size) {
    auto read_whole = read(head.size);
    if (!read_whole) {
      return Message(PreviewText::Error(read_whole.error()));
    }
    whole = std::move(*read_whole);
    content = &whole;
  }
  QBuffer buffer;
  buffer.setData(Unowned(content->bytes));
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAllocationLimit(static_cast<int>(limits.image_memory >> 20) + 1);
  QImage image;
  if (!reader.read(&image)) {
    return Message(PreviewText::Unreadable(name, ReasonOf(reader)));
  }
  return Preview{PreviewKind::kImage, described, std::move(image), {}, {}};
}

// Bytes that no text holds: control characters other than tab, line and page ends, and the
// end-of-file mark that old DOS editors left.
bool LooksLikeText(std::string_view bytes) {
  return std::ranges::none_of(bytes, [](char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return (value < 0x20 && value != '\t' && value != '\n' && value != '\r' && value != '\f' &&
            value != 0x1A) ||
           value == 0x7F;
  });
}

// Breaks every line after `longest` characters, a surrogate pair kept whole: the view's layout
// of one line takes time that grows with the square of its length, and the window's thread
// waits for it. True when a line was broken.
bool BreakLongLines(QString& text, int longest) {
  qsizetype line_start = 0;
  bool broken = false;
  QString out;
  qsizetype copied = 0;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (text[at] == QLatin1Char('\n')) {
      line_start = at + 1;
    } else if (at - line_start >= longest && !text[at].isLowSurrogate()) {
      out.append(QStringView(text).sliced(copied, at - copied)).append(QLatin1Char('\n'));
      copied = at;
      line_start = at;
      broken = true;
    }
  }
  if (broken) {
    out.append(QStringView(text).sliced(copied));
    text = std::move(out);
  }
  return broken;
}

Preview TextPreview(const QString& name, const mod_archive::ContentPrefix& head,
                    const ReadPrefix& read, const PreviewLimits& limits) {
  mod_archive::ContentPrefix more;
  const mod_archive::ContentPrefix* content = &head;
  if (head.bytes.size() < head.size && limits.text_bytes > head.bytes.size()) {
    auto read_more = read(limits.text_bytes);
    if (!read_more) {
      return Message(PreviewText::Error(read_more.error()));
    }
    more = std::move(*read_more);
    content = &more;
  }
  const std::string_view bytes(content->bytes.data(),
                               std::min<std::size_t>(content->bytes.size(), limits.text_bytes));
  DecodedText decoded = DecodeText(bytes, bytes.size() < content->size);
  // The text view ends a line at CR and at LF alike, so CR LF would end two.
  decoded.text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList shown;
  if (const QString part = PreviewText::ShownPart(bytes.size(), content->size); !part.isEmpty()) {
    shown.append(part);
  }
  if (BreakLongLines(decoded.text, limits.text_line)) {
    shown.append(PreviewText::LinesBroken(limits.text_line));
  }
  return {PreviewKind::kText,
          PreviewText::Text(name, decoded.utf8, content->size),
          {},
          std::move(decoded.text),
          shown.join(QStringLiteral("; "))};
}

Preview BytesPreview(QString details, const mod_archive::ContentPrefix& head,
                     const PreviewLimits& limits) {
  const std::string_view bytes(head.bytes.data(),
                               std::min<std::size_t>(head.bytes.size(), limits.hex_bytes));
  return {PreviewKind::kBytes,
          std::move(details),
          {},
          HexLines(bytes),
          PreviewText::ShownPart(bytes.size(), head.size)};
}

// A sequence that the end of the bytes cut short: a lead byte and fewer continuations than it
// announces.
bool CutSequence(std::string_view tail) {
  const auto lead = static_cast<unsigned char>(tail[0]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  return length > tail.size() && std::ranges::all_of(tail.substr(1), [](char byte) {
           return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
         });
}

}  // namespace

QString WaveFormatName(std::uint16_t format_code) {
  return PreviewText::WaveFormatName(format_code);
}

QString HexLines(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  constexpr std::size_t kPerLine = 16;
  std::string lines;
  lines.reserve((bytes.size() / kPerLine + 1) * 79);
  for (std::size_t at = 0; at < bytes.size(); at += kPerLine) {
    for (int shift = 28; shift >= 0; shift -= 4) {
      lines += kDigits[(at >> shift) & 0xF];
    }
    lines += "  ";
    const std::string_view line = bytes.substr(at, kPerLine);
    for (std::size_t i = 0; i < kPerLine; ++i) {
      if (i == kPerLine / 2) {
        lines += ' ';
      }
      if (i < line.size()) {
        const auto value = static_cast<unsigned char>(line[i]);
        lines += kDigits[value >> 4];
        lines += kDigits[value & 0xF];
        lines += ' ';
      } else {
        lines += "   ";
      }
    }
    lines += " |";
    for (const char byte : line) {
      const auto value = static_cast<unsigned char>(byte);
      lines += value >= 0x20 && value < 0x7F ? byte : '.';
    }
    lines += "|\n";
  }
  if (!lines.empty()) {
    lines.pop_back();
  }
  return QString::fromLatin1(lines.data(), static_cast<qsizetype>(lines.size()));
}

DecodedText DecodeText(std::string_view bytes, bool cut) {
  std::string_view text = bytes;
  if (text.starts_with("\xEF\xBB\xBF")) {
    text.remove_prefix(3);
  }
  std::size_t at = 0;
  while (at < text.size()) {
    const auto decoded = platform::DecodeUtf8(text.substr(at));
    if (!decoded) {
      if (cut && text.size() - at < 4 && CutSequence(text.substr(at))) {
        break;
      }
      return {QString::fromStdString(mod_archive::Utf8FromWindows1252(bytes)), false};
    }
    at += decoded->length;
  }
  return {QString::fromUtf8(text.data(), static_cast<qsizetype>(at)), true};
}

std::expected<WaveFormat, QString> ParseWave(std::string_view head, std::uint64_t size) {
  if (!IsWave(head)) {
    return std::unexpected(PreviewText::NotWave());
  }
  WaveFormat wave;
  bool have_format = false;
  std::uint16_t block_align = 0;
  std::uint32_t byte_rate = 0;
  std::optional<std::uint64_t> data_bytes;
  std::uint64_t at = 12;
  while (at + 8 <= head.size() && !data_bytes) {
    const std::string_view id = head.substr(at, 4);
    const std::uint32_t chunk = Little32(head, at + 4);
    const std::uint64_t body = at + 8;
    if (id == "fmt ") {
      if (chunk < 16) {
        return std::unexpected(PreviewText::ShortFormat(chunk));
      }
      if (body + 16 > head.size()) {
        break;
      }
      wave.format_code = Little16(head, body);
      wave.channels = Little16(head, body + 2);
      wave.sample_rate = Little32(head, body + 4);
      byte_rate = Little32(head, body + 8);
      block_align = Little16(head, body + 12);
      wave.bits_per_sample = Little16(head, body + 14);
      // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its subformat.
      if (wave.format_code == 0xFFFE && chunk >= 40 && body + 26 <= head.size()) {
        wave.format_code = Little16(head, body + 24);
      }
      have_format = true;
    } else if (id == "data") {
      data_bytes = std::min<std::uint64_t>(chunk, size > body ? size - body : 0);
    }
    at = body + chunk + (chunk & 1);  // chunks are padded to an even length
  }
  if (!have_format) {
    return std::unexpected(PreviewText::NoFormat(head.size()));
  }
  if (wave.channels == 0) {
    return std::unexpected(PreviewText::NoChannels());
  }
  if (wave.sample_rate == 0) {
    return std::unexpected(PreviewText::NoSampleRate());
  }
  if (data_bytes) {
    // Frames count exactly where each holds a fixed number of bytes; a compressed format's
    // length follows from its average rate.
    const bool fixed_frames = wave.format_code == 0x0001 || wave.format_code == 0x0003 ||
                              wave.format_code == 0x0006 || wave.format_code == 0x0007;
    if (fixed_frames && block_align > 0) {
      wave.seconds = static_cast<double>(*data_bytes / block_align) / wave.sample_rate;
    } else if (byte_rate > 0) {
      wave.seconds = static_cast<double>(*data_bytes) / byte_rate;
    }
  }
  return wave;
}

Preview BuildPreview(const QString& name, const ReadPrefix& read, const PreviewLimits& limits) {
  const auto head = read(limits.hex_bytes);
  if (!head) {
    return Message(PreviewText::Error(head.error()));
  }
  if (head->size == 0) {
    return Message(PreviewText::Empty(name));
  }
  if (IsWave(head->bytes)) {
    const auto wave = ParseWave(head->bytes, head->size);
    if (!wave) {
      return BytesPreview(PreviewText::UnreadableWave(name, wave.error()), *head, limits);
    }
    return {PreviewKind::kWave,
            PreviewText::Wave(name, *wave, head->size),
            {},
            PreviewText::WaveFacts(*wave),
            {}};
  }
  if (auto image = ImagePreview(name, *head, read, limits)) {
    return std::move(*image);
  }
  if (LooksLikeText(head->bytes)) {
    return TextPreview(name, *head, read, limits);
  }
  return BytesPreview(PreviewText::Bytes(name, head->size), *head, limits);
}

}  // namespace mod_creator_window
