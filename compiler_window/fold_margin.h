// The fold markers beside Text1's line numbers: an open or a folded marker on each line where a
// section or a frame starts; a click folds or unfolds it.
#pragma once

#include <QTextBlock>
#include <QWidget>

class QPlainTextEdit;

namespace compiler_window {

class ScriptEditor;
class ScriptFolds;

class FoldMargin final : public QWidget {
  Q_OBJECT

 public:
  explicit FoldMargin(ScriptEditor& editor);

  // Room for a marker as tall as a line.
  [[nodiscard]] int MarginWidth() const;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] ScriptFolds& Folds() const { return folds_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool event(QEvent* event) override;

 private:
  // The block whose line lies at height `y` of the margin, if one is drawn there.
  [[nodiscard]] QTextBlock BlockAt(int y) const;

  ScriptEditor& editor_;
  ScriptFolds& folds_;
};

}  // namespace compiler_window
