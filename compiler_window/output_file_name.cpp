// Naming the output file for a user who knows it as C:\char.chr.
#include "compiler_window/output_file_name.h"

#include <QDir>

#include "platform/fixed_path.h"

namespace compiler_window {

QString OutputFileName(const std::filesystem::path& path) {
  if (path == platform::NativePathOf(platform::kCharacterFilePath)) {
    return QString::fromStdString(platform::DescribeFixedPath(platform::kCharacterFilePath));
  }
  return QDir::toNativeSeparators(QString::fromStdU16String(path.u16string()));
}

}  // namespace compiler_window
