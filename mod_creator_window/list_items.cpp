// Items from sources and back, through their data roles rather than their text.
#include "mod_creator_window/list_items.h"

#include <QCoreApplication>
#include <QDir>
#include <chrono>
#include <type_traits>

#include "mod_archive/escaped_name.h"
#include "window_common/path_text.h"
#include "window_common/size_text.h"

namespace mod_creator_window {

namespace {

using Modified = std::filesystem::file_time_type;

// The size as it is now: Save packs the file as it is then, and says so if it cannot.
QListWidgetItem* NewFileItem(const std::filesystem::path& file) {
  auto* item = new QListWidgetItem(window_common::TextFromPath(file));
  item->setToolTip(item->text());
  std::error_code unreadable;
  const std::uintmax_t size = std::filesystem::file_size(file, unreadable);
  if (!unreadable) {
    item->setData(kFileSizeRole, QVariant::fromValue<qulonglong>(size));
    item->setData(Qt::AccessibleDescriptionRole, window_common::SizeText(size));
  }
  return item;
}

QListWidgetItem* NewNamedFileItem(const mod_archive::NamedFileSource& source) {
  const QString file = QDir::toNativeSeparators(window_common::TextFromPath(source.file));
  const QString shown = QString::fromStdString(mod_archive::EscapedName(source.name));
  auto* item = new QListWidgetItem(
      QCoreApplication::translate("ListItem", "%1  (from %2)").arg(shown, file));
  item->setToolTip(file);
  item->setData(Qt::AccessibleTextRole,
                QCoreApplication::translate("ListItem", "%1, from the file %2").arg(shown, file));
  item->setData(kStoredNameRole, QString::fromStdString(source.name));
  item->setData(kNamedFileRole, window_common::TextFromPath(source.file));
  std::error_code unreadable;
  const std::uintmax_t size = std::filesystem::file_size(source.file, unreadable);
  if (!unreadable) {
    item->setData(kFileSizeRole, QVariant::fromValue<qulonglong>(size));
    item->setData(Qt::AccessibleDescriptionRole, window_common::SizeText(size));
  }
  return item;
}

}  // namespace

void ShowEntry(QListWidgetItem& item, const mod_archive::ArchiveEntrySource& entry) {
  const QString archive = QDir::toNativeSeparators(window_common::TextFromPath(entry.archive));
  const QString name = QString::fromStdString(entry.name);
  // Escaped as the command line's list and the messages show it: a control character would
  // draw as a box, and two names would look alike.
  const QString shown = QString::fromStdString(mod_archive::EscapedName(entry.name));
  const QString archive_name = window_common::TextFromPath(entry.archive.filename());
  item.setText(QCoreApplication::translate("ListItem", "%1  (in %2)").arg(shown, archive_name));
  // A plain name for the count: lupdate reads no qualified call there.
  const int plural_count = window_common::PluralCount(entry.size);
  item.setToolTip(
      QCoreApplication::translate("ListItem", "%1 bytes, entry %2 of %3", nullptr, plural_count)
          .arg(entry.size)
          .arg(entry.index)
          .arg(archive));
  item.setData(
      Qt::AccessibleTextRole,
      QCoreApplication::translate("ListItem", "%1, in the archive %2").arg(shown, archive));
  item.setData(Qt::AccessibleDescriptionRole, window_common::SizeText(entry.size));
  item.setData(kArchivePathRole, window_common::TextFromPath(entry.archive));
  item.setData(kEntryIndexRole, entry.index);
  item.setData(kEntryNameRole, name);
  item.setData(kEntrySizeRole, QVariant::fromValue<qulonglong>(entry.size));
  item.setData(kArchiveSizeRole, QVariant::fromValue<qulonglong>(entry.stamp.size));
  static_assert(std::is_convertible_v<Modified::rep, qlonglong>);
  item.setData(kArchiveModifiedRole,
               QVariant::fromValue<qlonglong>(entry.stamp.modified.time_since_epoch().count()));
}

QListWidgetItem* NewListItem(const mod_archive::PackSource& source) {
  if (const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source)) {
    auto* item = new QListWidgetItem;
    ShowEntry(*item, *entry);
    return item;
  }
  if (const auto* named = std::get_if<mod_archive::NamedFileSource>(&source)) {
    return NewNamedFileItem(*named);
  }
  return NewFileItem(std::get<std::filesystem::path>(source));
}

mod_archive::PackSource SourceOfItem(const QListWidgetItem& item) {
  const QVariant named_file = item.data(kNamedFileRole);
  if (named_file.isValid()) {
    return mod_archive::NamedFileSource{window_common::PathFromText(named_file.toString()),
                                        item.data(kStoredNameRole).toString().toStdString()};
  }
  const QVariant archive = item.data(kArchivePathRole);
  if (!archive.isValid()) {
    return window_common::PathFromText(item.text());
  }
  mod_archive::ArchiveEntrySource entry;
  entry.archive = window_common::PathFromText(archive.toString());
  entry.index = item.data(kEntryIndexRole).toInt();
  entry.name = item.data(kEntryNameRole).toString().toStdString();
  entry.size = item.data(kEntrySizeRole).toULongLong();
  entry.stamp.size = item.data(kArchiveSizeRole).toULongLong();
  entry.stamp.modified = Modified(Modified::duration(item.data(kArchiveModifiedRole).toLongLong()));
  return entry;
}

}  // namespace mod_creator_window

namespace mod_creator_window {

QListWidgetItem* NewEditedItem(const mod_archive::NamedFileSource& copy) {
  QListWidgetItem* item = NewListItem(copy);
  const QString shown = QString::fromStdString(mod_archive::EscapedName(copy.name));
  item->setText(QCoreApplication::translate("ListItem", "%1  (edited)").arg(shown));
  item->setData(Qt::AccessibleTextRole,
                QCoreApplication::translate("ListItem", "%1, edited").arg(shown));
  item->setData(kEditedRole, true);
  return item;
}

QString StoredNameOf(const mod_archive::PackSource& source) {
  if (const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source)) {
    return QString::fromStdString(entry->name);
  }
  if (const auto* named = std::get_if<mod_archive::NamedFileSource>(&source)) {
    return QString::fromStdString(named->name);
  }
  return window_common::TextFromPath(std::get<std::filesystem::path>(source).filename());
}

std::optional<std::uint64_t> ListedSize(const QListWidgetItem& item) {
  const QVariant size =
      item.data(item.data(kArchivePathRole).isValid() ? kEntrySizeRole : kFileSizeRole);
  if (!size.isValid()) {
    return std::nullopt;
  }
  return size.toULongLong();
}

}  // namespace mod_creator_window
