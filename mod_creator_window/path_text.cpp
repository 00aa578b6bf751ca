// Path conversions that lose nothing the toolkit can represent.
#include "mod_creator_window/path_text.h"

#include <QFile>

namespace mod_creator_window {

std::filesystem::path PathFromText(const QString& text) {
#ifdef _WIN32
  return std::filesystem::path(text.toStdWString());
#else
  // The toolkit's own file-name encoding, so a name the dialog returned opens
  // the same file, and text that is not valid UTF-16 cannot throw.
  return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString TextFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

}  // namespace mod_creator_window
