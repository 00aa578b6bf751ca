// The drags' folder, its numbered folders and the copies remembered by entry.
#include "mod_creator_window/drag_out.h"

#include <QDir>
#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

// One name per program, so that one program's start never takes the other's folders.
constexpr std::string_view kPrefix = "bundlesmith-drag-";

// `folder` empty: the system has no temporary folder to name.
QString CannotCreateIn(const std::filesystem::path& folder, const std::error_code& reason) {
  const QString shown = folder.empty() ? QDir::tempPath() : window_common::TextFromPath(folder);
  return QDir::toNativeSeparators(shown) +
         QStringLiteral(": cannot create a folder for the dragged entries: ") +
         QString::fromStdString(reason.message());
}

}  // namespace

std::optional<std::filesystem::path> DragOut::CopyOf(
    const mod_archive::ArchiveEntrySource& entry) const {
  const auto found =
      std::ranges::find_if(copies_, [&entry](const auto& copy) { return copy.first == entry; });
  std::error_code error;
  if (found == copies_.end() || !std::filesystem::is_regular_file(found->second, error)) {
    return std::nullopt;
  }
  return found->second;
}

void DragOut::RemoveLeftBehind() { platform::OwnedTemporaryFolder::RemoveLeftBehind(kPrefix); }

std::expected<std::filesystem::path, QString> DragOut::NewFolder() {
  if (!folder_) {
    auto made = platform::OwnedTemporaryFolder::Create(kPrefix);
    if (!made) {
      return std::unexpected(CannotCreateIn(made.error().folder, made.error().reason));
    }
    folder_.emplace(std::move(*made));
  }
  // Entries of one name from two archives, or of two states of one archive, each need a folder.
  const std::filesystem::path folder = folder_->Path() / std::to_string(++folders_);
  std::error_code error;
  if (!std::filesystem::create_directory(folder, error)) {
    return std::unexpected(CannotCreateIn(
        folder_->Path(), error ? error : std::make_error_code(std::errc::file_exists)));
  }
  return folder;
}

void DragOut::Remember(const mod_archive::ArchiveEntrySource& entry, std::filesystem::path copy) {
  std::erase_if(copies_, [&entry](const auto& known) { return known.first == entry; });
  copies_.emplace_back(entry, std::move(copy));
}

}  // namespace mod_creator_window
