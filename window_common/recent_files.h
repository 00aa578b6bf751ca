// The files a window last opened or saved, newest first, as its "Open recent" menu lists them.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace window_common {

class UserMemory;

class RecentFiles final : public QObject {
  Q_OBJECT

 public:
  static constexpr int kMaxFiles = 10;

  // Kept in `memory` under `key`; `menu` is filled with them and stays filled as they change.
  RecentFiles(UserMemory& memory, QString key, QMenu& menu, QObject* parent = nullptr);

  [[nodiscard]] QStringList Files() const;
  // To the top; the same file listed before moves there, the oldest past the limit goes.
  void Add(const QString& file);
  void Remove(const QString& file);

 signals:
  // The user chose `file` in the menu; whether it still exists is the window's question.
  void Chosen(const QString& file);

 private:
  void Store(const QStringList& files);
  void FillMenu();

  UserMemory& memory_;
  QString key_;
  QMenu& menu_;
};

}  // namespace window_common
