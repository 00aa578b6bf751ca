// Pictures and sizes for the preview's tests.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QtGlobal>
#include <cstdint>

#include "window_common/size_text.h"

namespace mod_creator_window {

inline QByteArray ImageBytes(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) {
    qFatal("cannot write a %s image", format);
  }
  return bytes;
}

// Colours that change along both axes, so that a picture shown transposed or cut would differ.
inline QImage PatternImage(int width, int height, QImage::Format format) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.setPixel(x, y, qRgba(x * 4, y * 8, (x + y) * 2, 255 - x));
    }
  }
  return format == QImage::Format_Indexed8
             ? image.convertToFormat(format, Qt::ThresholdDither | Qt::AvoidDither)
             : image.convertToFormat(format);
}

inline QString Size(qsizetype bytes) {
  return window_common::SizeText(static_cast<std::uint64_t>(bytes));
}

}  // namespace mod_creator_window
