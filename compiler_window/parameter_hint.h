// What a command's parameters are, shown above the caret's line while the user types them:
// "setrect: five numbers, 0 to 32767; commas are ignored", from the compiler's command table.
#pragma once

#include <QLabel>
#include <QString>
#include <optional>

class QPlainTextEdit;

namespace script_compiler {
struct CommandWord;
}

namespace compiler_window {

[[nodiscard]] QString ParameterHintText(const script_compiler::CommandWord& word);

// The command whose parameters the caret stands among, on one line of the script: after the
// blank that ends a known keyword. `caret` is a position in `line`.
[[nodiscard]] const script_compiler::CommandWord* CommandAround(QStringView line, qsizetype caret);

// A small window of the tooltip's kind that never takes the focus. It follows the caret along the
// line, and goes when the caret leaves the parameters, on Escape, or when the box loses the
// focus.
class ParameterHint final : public QLabel {
  Q_OBJECT

 public:
  explicit ParameterHint(QPlainTextEdit& box);

 public slots:
  // Ctrl+Shift+Space, and after a keyword is completed: the hint for the caret's place, if it
  // stands among a command's parameters. False where it does not.
  bool ShowAtCaret();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Follow();

  QPlainTextEdit& box_;
  bool typed_ = false;
};

}  // namespace compiler_window
