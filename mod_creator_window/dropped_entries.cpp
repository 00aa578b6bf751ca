// Expanding dropped folders into the files that the archive can hold.
#include "mod_creator_window/dropped_entries.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

struct FolderFile {
  QString name;
  QString path;
};

// Letter case apart, as file managers list names; names equal but for case in the byte order,
// so that the order never depends on the order the system lists them in.
bool ComesBefore(const FolderFile& first, const FolderFile& second) {
  const int ignoring_case = QString::compare(first.name, second.name, Qt::CaseInsensitive);
  return ignoring_case != 0 ? ignoring_case < 0 : first.name < second.name;
}

QString CannotRead(const QString& folder, const std::error_code& error) {
  // The system's words come in its own code page on Windows.
  return folder + QStringLiteral(": cannot read: ") + QString::fromLocal8Bit(error.message());
}

// A file that the file manager hides (Thumbs.db on Windows) is not one the user meant to pack, nor
// is a dot file on any system: .DS_Store and the ._ files that macOS leaves on shared drives.
bool IsFileToPack(const std::filesystem::directory_entry& entry) {
  std::error_code error;
  // Follows a link, since the packer reads through it.
  if (!entry.is_regular_file(error)) {
    return false;
  }
  const QFileInfo file(window_common::TextFromPath(entry.path()));
  return !file.isHidden() && !file.fileName().startsWith('.');
}

std::expected<QStringList, QString> FilesInFolder(const QString& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entry(window_common::PathFromText(folder), error);
  std::vector<FolderFile> files;
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    if (IsFileToPack(*entry)) {
      files.push_back({window_common::TextFromPath(entry->path().filename()),
                       QDir::toNativeSeparators(window_common::TextFromPath(entry->path()))});
    }
  }
  if (error) {
    return std::unexpected(CannotRead(folder, error));
  }
  std::sort(files.begin(), files.end(), ComesBefore);
  QStringList paths;
  for (const FolderFile& file : files) {
    paths.append(file.path);
  }
  return paths;
}

}  // namespace

std::expected<QStringList, QString> EntriesOfDrop(const QStringList& paths) {
  QStringList entries;
  for (const QString& path : paths) {
    if (!QFileInfo(path).isDir()) {
      // Whether it can be packed is Save's question, as for a file that Add lists.
      entries.append(path);
      continue;
    }
    const auto files = FilesInFolder(path);
    if (!files) {
      return std::unexpected(files.error());
    }
    entries.append(*files);
  }
  return entries;
}

}  // namespace mod_creator_window
