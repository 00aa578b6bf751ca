// Naming the output file for a user who knows it as C:\char.chr.
#include "compiler_window/output_file_name.h"

#include <QDir>

namespace compiler_window {

QString OutputFileName(const OutputPath& path) {
  if (!path) {
    return QString::fromStdString(path.error().windows_path);
  }
  const auto fixed = platform::NativePathOf(platform::kCharacterFilePath);
  if (fixed && *path == *fixed) {
    return QString::fromStdString(platform::DescribeFixedPath(platform::kCharacterFilePath));
  }
  return QDir::toNativeSeparators(QString::fromStdU16String(path->u16string()));
}

}  // namespace compiler_window
