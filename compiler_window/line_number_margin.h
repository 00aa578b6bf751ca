// The line numbers beside Text1's lines, inside the box, so that a message's line is found at a
// glance.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace compiler_window {

class ScriptEditor;

class LineNumberMargin final : public QWidget {
  Q_OBJECT

 public:
  explicit LineNumberMargin(ScriptEditor& editor);

  // Room for the digits of the box's line count, so that the margin widens at 10, 100, 1000...
  [[nodiscard]] int WidthForLines() const;
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ScriptEditor& editor_;
};

}  // namespace compiler_window
