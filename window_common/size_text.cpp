// File sizes in the units Windows shows, with QLocale's digits and separators.
//
// QLocale::formattedDataSize is not used: its traditional format says "kB", as the SI does, where
// Windows says "KB", and "1 bytes".
#include "window_common/size_text.h"

#include <QCoreApplication>
#include <QLocale>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace window_common {

namespace {

constexpr double kStep = 1024;

constexpr std::array kUnits = {
    QT_TRANSLATE_NOOP("SizeText", "%1 KB"), QT_TRANSLATE_NOOP("SizeText", "%1 MB"),
    QT_TRANSLATE_NOOP("SizeText", "%1 GB"), QT_TRANSLATE_NOOP("SizeText", "%1 TB"),
    QT_TRANSLATE_NOOP("SizeText", "%1 PB"), QT_TRANSLATE_NOOP("SizeText", "%1 EB"),
};

// QLocale counts in qint64; no file comes near its end.
qint64 Counted(std::uint64_t bytes) {
  return static_cast<qint64>(std::min<std::uint64_t>(bytes, std::numeric_limits<qint64>::max()));
}

QString BytesText(std::uint64_t bytes) {
  // %1, not %n: the count in the locale's digits with its separators, which %n leaves out.
  return QCoreApplication::translate("SizeText", "%1 byte(s)", nullptr, PluralCount(bytes))
      .arg(QLocale().toString(Counted(bytes)));
}

}  // namespace

QString SizeText(std::uint64_t bytes) {
  if (bytes < static_cast<std::uint64_t>(kStep)) {
    return BytesText(bytes);
  }
  double value = static_cast<double>(bytes) / kStep;
  std::size_t unit = 0;
  // By the value as shown: 1,048,575 bytes would show as "1024.0 KB".
  while (unit + 1 < kUnits.size() && std::round(value * 10) >= kStep * 10) {
    value /= kStep;
    ++unit;
  }
  return QCoreApplication::translate("SizeText", kUnits[unit])
      .arg(QLocale().toString(value, 'f', 1));
}

int PluralCount(std::uint64_t count) {
  constexpr std::uint64_t kMillion = 1'000'000;
  return static_cast<int>(count < kMillion ? count : kMillion + count % kMillion);
}

QString SizeAndBytesText(std::uint64_t bytes) {
  if (bytes < static_cast<std::uint64_t>(kStep)) {
    return SizeText(bytes);
  }
  return QCoreApplication::translate("SizeText", "%1 (%2)").arg(SizeText(bytes), BytesText(bytes));
}

}  // namespace window_common
