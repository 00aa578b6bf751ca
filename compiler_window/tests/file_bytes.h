// Bytes written out by hand, and the bytes of a file, for the window's tests.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <initializer_list>

namespace compiler_window {

inline QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
  QByteArray result;
  for (const unsigned char byte : bytes) {
    result.append(static_cast<char>(byte));
  }
  return result;
}

// Empty for a missing file too, so tests that expect no bytes check first that the file exists.
inline QByteArray ReadWholeFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace compiler_window
