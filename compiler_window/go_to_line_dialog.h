// Ctrl+G: the caret to the start of a line chosen by its number, in the middle of the box; a number
// that names no line of the script is refused with the reason, and the dialog stays open.
#pragma once

#include <QDialog>
#include <QString>
#include <cstddef>
#include <variant>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace compiler_window {

// What the typed text asks for, among the lines 1 to `line_count`.
struct LineNumberRefusal {
  QString reason;
};
[[nodiscard]] std::variant<std::size_t, LineNumberRefusal> ChosenLine(const QString& typed,
                                                                      std::size_t line_count);

class GoToLineDialog final : public QDialog {
  Q_OBJECT

 public:
  GoToLineDialog(QPlainTextEdit& box, QWidget& window);

  void accept() override;
  void done(int result) override;

 private:
  QPlainTextEdit& box_;
  QString raw_text_;
  std::size_t line_count_ = 1;
  QLineEdit* number_ = nullptr;
  QLabel* refusal_ = nullptr;
};

}  // namespace compiler_window
