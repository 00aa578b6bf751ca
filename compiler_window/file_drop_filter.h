// Takes drags that bring one local file, for each widget it watches.
#pragma once

#include <QObject>
#include <QString>

class QEvent;
class QWidget;

namespace compiler_window {

class FileDropFilter final : public QObject {
  Q_OBJECT

 public:
  explicit FileDropFilter(QObject* parent = nullptr);

  // From now on `widget` accepts drops of one local file; other drags still reach it as before.
  void Watch(QWidget& widget);

 signals:
  // Emitted from inside the drop; the file manager waits until the drop returns.
  void FileDropped(const QString& path);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace compiler_window
