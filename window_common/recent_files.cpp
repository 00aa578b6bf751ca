// The list in the user's memory, and a menu of numbered entries rebuilt on every change.
#include "window_common/recent_files.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <utility>

#include "window_common/user_memory.h"

namespace window_common {

namespace {

// Windows' paths are one file whatever their case; Linux's are not.
bool SameFile(const QString& left, const QString& right) {
#ifdef _WIN32
  return QDir::toNativeSeparators(left).compare(QDir::toNativeSeparators(right),
                                                Qt::CaseInsensitive) == 0;
#else
  return left == right;
#endif
}

// An '&' in a path must not become an access key; the number before it is one.
QString MenuText(int number, const QString& file) {
  QString escaped = QDir::toNativeSeparators(file);
  escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
  return number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(escaped)
                     : QStringLiteral("1&0 %1").arg(escaped);
}

}  // namespace

RecentFiles::RecentFiles(UserMemory& memory, QString key, QMenu& menu, QObject* parent)
    : QObject(parent), memory_(memory), key_(std::move(key)), menu_(menu) {
  FillMenu();
}

QStringList RecentFiles::Files() const {
  QStringList files = memory_.Value(key_).toStringList();
  files.removeAll(QString());
  return files.mid(0, kMaxFiles);
}

void RecentFiles::Add(const QString& file) {
  QStringList files = Files();
  files.removeIf([&file](const QString& listed) { return SameFile(listed, file); });
  files.prepend(file);
  Store(files.mid(0, kMaxFiles));
}

void RecentFiles::Remove(const QString& file) {
  QStringList files = Files();
  files.removeIf([&file](const QString& listed) { return SameFile(listed, file); });
  Store(files);
}

void RecentFiles::Store(const QStringList& files) {
  memory_.SetValue(key_, files);
  FillMenu();
}

void RecentFiles::FillMenu() {
  menu_.clear();
  const QStringList files = Files();
  int number = 1;
  for (const QString& file : files) {
    QAction* action = menu_.addAction(MenuText(number++, file));
    connect(action, &QAction::triggered, this, [this, file] { emit Chosen(file); });
  }
  menu_.setEnabled(!files.isEmpty());
}

}  // namespace window_common
