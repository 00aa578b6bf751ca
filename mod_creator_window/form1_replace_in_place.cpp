// Form1's entries replaced in place: by a chosen file, by an added file of an entry's name, or by
// the entry's own copy edited with another program.
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QListWidgetItem>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <variant>
#include <vector>

#include "mod_archive/escaped_name.h"
#include "mod_archive/extract_entries.h"
#include "mod_creator_window/drop_file_list.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/list_items.h"
#include "mod_creator_window/source_texts.h"
#include "window_common/path_text.h"
#include "window_common/status_line.h"

namespace mod_creator_window {

std::optional<Form1::Sources> Form1::PlaceClashingFiles(const Sources& added) {
  // The archives' entries, replaced or not, by name, letter case aside, as Windows, where the
  // game runs, takes names. Two listed files of one name are Save's to name, as before.
  QHash<QString, int> rows;
  for (int row = 0; row < lstFiles_->count(); ++row) {
    const mod_archive::PackSource listed = SourceOfItem(*lstFiles_->item(row));
    if (!std::holds_alternative<std::filesystem::path>(listed)) {
      rows.insert(StoredNameOf(listed).toLower(), row);
    }
  }
  std::vector<std::pair<int, mod_archive::PackSource>> placed;
  Sources rest;
  QStringList names;
  for (const mod_archive::PackSource& source : added) {
    const auto* file = std::get_if<std::filesystem::path>(&source);
    const auto row = file != nullptr ? rows.constFind(StoredNameOf(source).toLower()) : rows.cend();
    if (row == rows.cend()) {
      rest.push_back(source);
      continue;
    }
    // The entry's own name, in its own letter case, stays.
    const QString name = StoredNameOf(SourceOfItem(*lstFiles_->item(*row)));
    placed.emplace_back(*row, name == StoredNameOf(source)
                                  ? source
                                  : mod_archive::NamedFileSource{*file, name.toStdString()});
    names.append(QString::fromStdString(mod_archive::EscapedName(name.toStdString())));
  }
  if (placed.empty()) {
    return added;
  }
  switch (settings_.name_clash_question->Ask(names)) {
    case NameClashAnswer::kCancel:
      return std::nullopt;
    case NameClashAnswer::kAddAnyway:
      return added;
    case NameClashAnswer::kReplace:
      break;
  }
  lstFiles_->clearSelection();
  for (const auto& [row, source] : placed) {
    ReplaceItem(row, NewListItem(source));
  }
  lstFiles_->scrollToItem(lstFiles_->item(placed.front().first));
  return rest;
}

// In the list's place `row`, selected and current.
void Form1::ReplaceItem(int row, QListWidgetItem* item) {
  delete lstFiles_->takeItem(row);
  lstFiles_->insertItem(row, item);
  lstFiles_->setCurrentItem(item, QItemSelectionModel::Select);
}

void Form1::ReplaceWithFile() {
  QListWidgetItem* item = lstFiles_->currentItem();
  if (job_.Busy() || item == nullptr ||
      !dlgMain_->ShowOpen(memory_.StartFolder(QStringLiteral("files")))) {
    return;
  }
  memory_.RememberFolderOf(QStringLiteral("files"), dlgMain_->FileName());
  const std::filesystem::path file = window_common::PathFromText(dlgMain_->FileName());
  const QString name = StoredNameOf(SourceOfItem(*item));
  const mod_archive::PackSource source =
      name == StoredNameOf(file) ? mod_archive::PackSource(file)
                                 : mod_archive::NamedFileSource{file, name.toStdString()};
  lstFiles_->clearSelection();
  ReplaceItem(lstFiles_->row(item), NewListItem(source));
}

// A file is opened itself: Save packs it as it then is. An entry is copied out first, off the
// window's thread; a copy made before is opened again.
void Form1::Edit() {
  QListWidgetItem* item = lstFiles_->currentItem();
  if (job_.Busy() || item == nullptr) {
    return;
  }
  const mod_archive::PackSource source = SourceOfItem(*item);
  const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source);
  if (entry == nullptr) {
    OpenEditedCopy(window_common::TextFromPath(FileOf(source)));
    return;
  }
  for (const auto& [copy, edited] : edits_) {
    if (edited == *entry && QFileInfo::exists(copy)) {
      OpenEditedCopy(copy);
      return;
    }
  }
  const auto folder = edited_copies_.NewFolder();
  if (!folder) {
    message_box_->Show(folder.error());
    return;
  }
  using Copies = std::expected<std::vector<std::filesystem::path>, mod_archive::ArchiveError>;
  StartJob<Copies>(
      tr("Copying %1"), NativeText(entry->archive),
      [this, entries = std::vector{*entry}, folder = *folder](window_common::JobContext& context) {
        return mod_archive::ExtractEntries(entries, folder, ReportTo(context));
      },
      [this, entry = *entry](const Copies& copies) {
        if (!copies) {
          if (copies.error().code != mod_archive::ArchiveErrorCode::kCancelled) {
            message_box_->Show(ErrorText(copies.error()));
          }
          return;
        }
        const QString copy = window_common::TextFromPath(copies->front());
        edits_.emplace_back(copy, entry);
        edited_copies_.Watch(copy);
        OpenEditedCopy(copy);
      });
}

void Form1::OpenEditedCopy(const QString& copy) {
  const QUrl url = QUrl::fromLocalFile(copy);
  const bool opened = settings_.open_with_system ? settings_.open_with_system(url)
                                                 : QDesktopServices::openUrl(url);
  if (!opened) {
    message_box_->Show(
        tr("%1: no program opens this kind of file; open it with a program of your choice.")
            .arg(QDir::toNativeSeparators(copy)));
    return;
  }
  frame_.status_line->Say(
      tr("Editing %1: Save packs its changes").arg(QDir::toNativeSeparators(copy)));
}

// The entry's item becomes the copy's, under the entry's name, wherever the entry has moved.
void Form1::TakeEditedCopy(const QString& copy) {
  const auto edit =
      std::ranges::find_if(edits_, [&copy](const auto& listed) { return listed.first == copy; });
  if (edit == edits_.end()) {
    return;
  }
  const mod_archive::NamedFileSource edited{window_common::PathFromText(copy), edit->second.name};
  for (int row = 0; row < lstFiles_->count(); ++row) {
    const mod_archive::PackSource source = SourceOfItem(*lstFiles_->item(row));
    if (source != mod_archive::PackSource(edit->second) &&
        source != mod_archive::PackSource(edited)) {
      continue;
    }
    const bool selected = lstFiles_->item(row)->isSelected();
    delete lstFiles_->takeItem(row);
    lstFiles_->insertItem(row, NewEditedItem(edited));
    lstFiles_->item(row)->setSelected(selected);
    unsaved_edits_ = true;
    frame_.status_line->Say(
        tr("%1 changed: Save packs it").arg(QString::fromStdString(edit->second.name)));
  }
}

}  // namespace mod_creator_window
