// Naming the output file for a user who knows it as C:\char.chr.
#include "compiler_window/output_file_name.h"

#include <QDir>

#include "window_common/path_text.h"

namespace compiler_window {

QString OutputFileName(const OutputPath& path) {
  if (!path) {
    return QString::fromStdString(path.error().windows_path);
  }
  const auto fixed = platform::NativePathOf(platform::kCharacterFilePath);
  if (fixed && *path == *fixed) {
    return QString::fromStdString(platform::DescribeFixedPath(platform::kCharacterFilePath));
  }
  return QDir::toNativeSeparators(window_common::TextFromPath(*path));
}

}  // namespace compiler_window
