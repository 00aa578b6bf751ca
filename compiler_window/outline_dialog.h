// Ctrl+Shift+O: the script's labels and frames with their lines, filtered as the user types; Enter
// puts the caret on the chosen line in the middle of the box.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace compiler_window {

class ScriptStructureWatch;

class OutlineDialog final : public QDialog {
  Q_OBJECT

 public:
  // Lists the structure as soon as the watch has it for the script as it stands.
  OutlineDialog(QPlainTextEdit& box, QWidget& window);

  void accept() override;
  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fill();
  void Filter(const QString& text);

  QPlainTextEdit& box_;
  ScriptStructureWatch& watch_;
  QLineEdit* filter_ = nullptr;
  QTreeWidget* entries_ = nullptr;
  QLabel* state_ = nullptr;
};

}  // namespace compiler_window
