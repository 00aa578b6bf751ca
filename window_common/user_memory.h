// What a window remembers for its user between runs: recent files, the folders last used.
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

class QSettings;

namespace window_common {

class UserMemory {
 public:
  // Kept in `settings`, the user's own store; without one, for this run only (as in tests).
  explicit UserMemory(std::shared_ptr<QSettings> settings = nullptr);

  [[nodiscard]] QVariant Value(const QString& key) const;
  void SetValue(const QString& key, const QVariant& value);

  // Where the dialogs of `kind` last chose, else the user's documents (not the working folder,
  // which from the Start menu is the program's own), as the system writes paths.
  [[nodiscard]] QString StartFolder(const QString& kind) const;
  // The folder of `chosen`, a file or a folder the dialog gave, as the next start for `kind`.
  void RememberFolderOf(const QString& kind, const QString& chosen);

 private:
  std::shared_ptr<QSettings> settings_;
  QVariantMap values_;
};

}  // namespace window_common
