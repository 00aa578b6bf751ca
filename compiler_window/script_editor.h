// Text1 as a script editor: line numbers, the caret's line, colours, and the first error of the
// script marked while the user types, its message a tooltip and F8 away.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>
#include <optional>

#include "compiler_window/live_check.h"

class QAction;

namespace compiler_window {

class FoldMargin;
class LineNumberMargin;
class ScriptFolds;
class ScriptHighlighter;

class ScriptEditor final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ScriptEditor(QWidget* parent = nullptr);
  ~ScriptEditor() override;

  // F8 and Ctrl+.: the caret to the marked line, its message in a tooltip there.
  [[nodiscard]] QAction* GoToErrorAction() const { return go_to_error_action_; }

  // The sections and frames that fold, and their markers beside the line numbers.
  [[nodiscard]] ScriptFolds& Folds() const;

  // For the margin, which draws each number level with its line.
  [[nodiscard]] QTextBlock FirstVisibleBlock() const { return firstVisibleBlock(); }
  [[nodiscard]] int TopOfBlock(const QTextBlock& block) const;

 public slots:
  void GoToError();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;

 private:
  void CreateGoToErrorAction();
  void UpdateMarginWidth();
  void UpdateMargin(const QRect& rect, int dy);
  void PlaceMargin();
  void UpdateColours();
  void UpdateExtraSelections();
  void MarkError(const CheckedError& error);
  void ClearMark();
  // What a tooltip at the line of `cursor` says: its error, or why the compiler skips it.
  [[nodiscard]] QString ToolTipOf(const QTextCursor& cursor) const;

  LineNumberMargin* margin_ = nullptr;
  FoldMargin* fold_margin_ = nullptr;
  ScriptHighlighter* highlighter_ = nullptr;
  QAction* go_to_error_action_ = nullptr;
  // Selects the faulty line; moves with the text as the user edits until the next check.
  std::optional<QTextCursor> error_line_;
  QString error_message_;
  // Destroyed before the box, while the document it copies from still stands.
  std::unique_ptr<LiveCheck> live_check_;
};

}  // namespace compiler_window
