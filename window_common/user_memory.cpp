#include "window_common/user_memory.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <utility>

namespace window_common {

UserMemory::UserMemory(std::shared_ptr<QSettings> settings) : settings_(std::move(settings)) {}

QVariant UserMemory::Value(const QString& key) const {
  return settings_ != nullptr ? settings_->value(key) : values_.value(key);
}

void UserMemory::SetValue(const QString& key, const QVariant& value) {
  if (settings_ != nullptr) {
    settings_->setValue(key, value);
  } else {
    values_.insert(key, value);
  }
}

QString UserMemory::StartFolder(const QString& kind) const {
  const QString folder = Value(QStringLiteral("folders/") + kind).toString();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    return QDir::toNativeSeparators(folder);
  }
  return QDir::toNativeSeparators(
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void UserMemory::RememberFolderOf(const QString& kind, const QString& chosen) {
  SetValue(QStringLiteral("folders/") + kind, QFileInfo(chosen).absolutePath());
}

}  // namespace window_common
