// The preview's decisions from bytes alone: text cut in the middle of a character, WAV headers
// of every shape, and how much is read for each kind.
#include "mod_creator_window/preview_content.h"

#include <QBuffer>
#include <QImage>
#include <QTest>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mod_creator_window {

namespace {

void Append16(std::string& bytes, int value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>((value >> 8) & 0xFF);
}

void Append32(std::string& bytes, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    bytes += static_cast<char>((value >> shift) & 0xFF);
  }
}

struct FormatChunk {
  int code = 1;
  int channels = 2;
  std::uint32_t sample_rate = 44100;
  int bits = 16;
  std::uint32_t size = 16;  // 40 for WAVE_FORMAT_EXTENSIBLE
  int subformat = 0;
};

std::string Chunk(std::string_view id, const std::string& body, std::uint32_t claimed) {
  std::string chunk(id);
  Append32(chunk, claimed);
  chunk += body;
  if (body.size() % 2 == 1) {
    chunk += '\0';
  }
  return chunk;
}

std::string Format(const FormatChunk& format) {
  const int block_align = format.channels * format.bits / 8;
  std::string body;
  Append16(body, format.code);
  Append16(body, format.channels);
  Append32(body, format.sample_rate);
  Append32(body, format.sample_rate * static_cast<std::uint32_t>(block_align));
  Append16(body, block_align);
  Append16(body, format.bits);
  if (format.size >= 18) {
    Append16(body, static_cast<int>(format.size) - 18);
  }
  if (format.size >= 40) {
    Append16(body, format.bits);
    Append32(body, 3);
    Append16(body, format.subformat);
    body += std::string(14, '\x11');
  }
  body.resize(format.size, '\0');
  return Chunk("fmt ", body, format.size);
}

std::string Riff(const std::string& chunks) {
  std::string bytes = "RIFF";
  Append32(bytes, static_cast<std::uint32_t>(chunks.size() + 4));
  return bytes + "WAVE" + chunks;
}

std::string Silence(std::uint32_t bytes) { return Chunk("data", std::string(bytes, '\0'), bytes); }

}  // namespace

class PreviewContentTest : public QObject {
  Q_OBJECT

 private slots:
  // Testing plan: a two-, three- and four-byte character cut after each of its bytes at the end
  // of what was read is no sign of another encoding; the same bytes with nothing after them, or
  // a byte that no UTF-8 holds, are.
  void TextIsUtf8UnlessItsBytesSayOtherwise_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utf8");
    QTest::newRow("ASCII") << QByteArray("plain") << false << "plain" << true;
    QTest::newRow("byte order mark dropped") << QByteArray(
                                                    "\xEF\xBB\xBF"
                                                    "abc")
                                             << false << "abc" << true;
    QTest::newRow("two-byte character cut after its lead")
        << QByteArray("gr\xC3") << true << "gr" << true;
    QTest::newRow("three-byte character cut after one byte")
        << QByteArray("a\xE2") << true << "a" << true;
    QTest::newRow("three-byte character cut after two bytes")
        << QByteArray("a\xE2\x82") << true << "a" << true;
    QTest::newRow("four-byte character cut after three bytes")
        << QByteArray("a\xF0\x9F\x98") << true << "a" << true;
    QTest::newRow("whole four-byte character") << QByteArray("a\xF0\x9F\x98\x80") << false
                                               << QString::fromUtf8("a\xF0\x9F\x98\x80") << true;
    QTest::newRow("cut character at the very end of the file")
        << QByteArray("caf\xC3") << false << "caf\u00C3" << false;
    QTest::newRow("cut character before more text")
        << QByteArray("a\xE2\x82z") << true << "a\u00E2\u201Az" << false;
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9 \x80 \x9D") << false
                                  << "caf\u00E9 \u20AC \u009D" << false;
    QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << false << "\u00C0\u00AF" << false;
  }
  void TextIsUtf8UnlessItsBytesSayOtherwise() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, cut);
    QFETCH(QString, text);
    QFETCH(bool, utf8);
    const DecodedText decoded = DecodeText(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), cut);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.utf8, utf8);
  }

  // Testing plan: the fmt chunk as PCM, float and WAVE_FORMAT_EXTENSIBLE; chunks before it, one
  // of odd length (padded to even); a data chunk that claims more than the file holds; one that
  // lies past the bytes read; and the headers no sound can have.
  void WaveFormatComesFromItsChunks_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qulonglong>("size");  // 0: the bytes' own
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("channels");
    QTest::addColumn<uint>("rate");
    QTest::addColumn<int>("bits");
    QTest::addColumn<double>("seconds");  // -1: unknown
    QTest::addColumn<QString>("error");
    auto row = [](const char* label, const std::string& bytes, std::uint64_t size, int code,
                  int channels, std::uint32_t rate, int bits, double seconds,
                  const QString& error = {}) {
      QTest::newRow(label) << QByteArray::fromStdString(bytes) << qulonglong{size} << code
                           << channels << uint{rate} << bits << seconds << error;
    };
    row("PCM stereo", Riff(Format({}) + Silence(44100 * 4)), 0, 1, 2, 44100, 16, 1.0);
    row("float mono", Riff(Format({3, 1, 48000, 32}) + Silence(48000 * 2)), 0, 3, 1, 48000, 32,
        0.5);
    row("extensible PCM", Riff(Format({0xFFFE, 6, 48000, 24, 40, 1}) + Silence(48000 * 18)), 0, 1,
        6, 48000, 24, 1.0);
    row("after a LIST chunk of odd length",
        Riff(Chunk("LIST", "abcde", 5) + Format({1, 1, 8000, 8}) + Silence(2000)), 0, 1, 1, 8000, 8,
        0.25);
    // A stream's header: the data chunk claims 4 GiB, the file holds 1 s of it.
    const std::string streamed = Riff(Format({})) + "data\xFF\xFF\xFF\xFF";
    row("data claiming more than the file", streamed, streamed.size() + 44100 * 4, 1, 2, 44100, 16,
        1.0);
    row("data past the bytes read", Riff(Format({}) + Chunk("LIST", std::string(100, 'x'), 100000)),
        0, 1, 2, 44100, 16, -1);
    row("no fmt chunk", Riff(Silence(100)), 0, 0, 0, 0, 0, -1,
        QString("no fmt chunk in its first 120 bytes"));
    row("fmt chunk too short", Riff(Chunk("fmt ", std::string(14, '\1'), 14)), 0, 0, 0, 0, 0, -1,
        QString("its fmt chunk holds 14 bytes, fewer than 16"));
    row("no channels", Riff(Format({1, 0, 44100, 16})), 0, 0, 0, 0, 0, -1,
        QString("its fmt chunk gives no channels"));
    row("no sample rate", Riff(Format({1, 2, 0, 16})), 0, 0, 0, 0, 0, -1,
        QString("its fmt chunk gives a sample rate of 0"));
  }
  void WaveFormatComesFromItsChunks() {
    QFETCH(QByteArray, bytes);
    QFETCH(qulonglong, size);
    QFETCH(int, code);
    QFETCH(int, channels);
    QFETCH(uint, rate);
    QFETCH(int, bits);
    QFETCH(double, seconds);
    QFETCH(QString, error);
    const std::string_view head(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    const auto wave = ParseWave(head, size == 0 ? head.size() : size);

    if (!error.isEmpty()) {
      QVERIFY(!wave.has_value());
      QCOMPARE(wave.error(), error);
      return;
    }
    QVERIFY2(wave.has_value(), wave ? "" : qPrintable(wave.error()));
    QCOMPARE(int{wave->format_code}, code);
    QCOMPARE(wave->channels, channels);
    QCOMPARE(uint{wave->sample_rate}, rate);
    QCOMPARE(wave->bits_per_sample, bits);
    QCOMPARE(wave->seconds.value_or(-1), seconds);
  }

  // The hex view's lines: a full one, the gap in the middle, a short last one, nothing for none.
  void HexLinesShowOffsetBytesAndAscii() {
    QCOMPARE(HexLines({}), QString());
    QCOMPARE(
        HexLines("Plumo\nFile 0123456789"),
        QString("00000000  50 6C 75 6D 6F 0A 46 69  6C 65 20 30 31 32 33 34  |Plumo.File 01234|\n"
                "00000010  35 36 37 38 39                                    |56789|"));
  }

  // A read that fails is told as the archive's error, and nothing more is read.
  void ReadFailureIsToldAsTheArchivesError() {
    std::vector<std::uint64_t> asked;
    const ReadPrefix fails = [&asked](std::uint64_t max_bytes)
        -> std::expected<mod_archive::ContentPrefix, mod_archive::ArchiveError> {
      asked.push_back(max_bytes);
      mod_archive::ArchiveError error{mod_archive::ArchiveErrorCode::kArchiveGone, "mod.dat"};
      error.entry_index = 2;
      error.entry_name = "skin.bmp";
      error.entry_use = mod_archive::EntryUse::kPreview;
      return std::unexpected(error);
    };

    const Preview preview = BuildPreview("skin.bmp", fails);

    QCOMPARE(preview.kind, PreviewKind::kMessage);
    QCOMPARE(
        preview.details,
        QString("mod.dat: no longer exists, so entry 2 (skin.bmp) cannot be previewed from it"));
    QCOMPARE(asked, std::vector<std::uint64_t>{64 << 10});
  }
};

}  // namespace mod_creator_window

QTEST_MAIN(mod_creator_window::PreviewContentTest)
#include "preview_content_test.moc"
