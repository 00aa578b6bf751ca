// Text1 as a script editor: line numbers, the caret's line, colours, and the problems of the
// script marked while the user types, each message a tooltip, F8 away.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <memory>

#include "compiler_window/live_check.h"

class QAction;
class QPainter;

namespace compiler_window {

class FoldMargin;
class LineNumberMargin;
class ProblemMarks;
class ScriptFolds;
class ScriptHighlighter;

class ScriptEditor final : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit ScriptEditor(QWidget* parent = nullptr);
  ~ScriptEditor() override;

  // "Go to error": the caret to the line of the first error, the one Save shows.
  [[nodiscard]] QAction* GoToErrorAction() const { return go_to_error_action_; }
  // F8 and Shift+F8: the caret to the line of the next or the previous problem, round again
  // after the last or the first.
  [[nodiscard]] QAction* NextProblemAction() const { return next_problem_action_; }
  [[nodiscard]] QAction* PreviousProblemAction() const { return previous_problem_action_; }

  // The problems of the latest check, where their lines now stand.
  [[nodiscard]] const ProblemMarks& Marks() const { return *marks_; }

  // The sections and frames that fold, and their markers beside the line numbers.
  [[nodiscard]] ScriptFolds& Folds() const;

  // For the margin, which draws each number level with its line.
  [[nodiscard]] QTextBlock FirstVisibleBlock() const { return firstVisibleBlock(); }
  [[nodiscard]] int TopOfBlock(const QTextBlock& block) const;

 public slots:
  void GoToError();
  void GoToNextProblem();
  void GoToPreviousProblem();
  // The caret to the start of the line of mark `index`, the line in the middle of the view, the
  // box focused and the problem's message in a tooltip there.
  void GoToProblem(int index);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void CreateActions();
  void UpdateMarginWidth();
  void UpdateMargin(const QRect& rect, int dy);
  void PlaceMargin();
  void UpdateColours();
  void UpdateExtraSelections();
  void PaintMarks(QPainter& painter);
  void PaintMark(QPainter& painter, ScriptLineRange range, const QColor& colour) const;
  void SayAtCaret(const QString& text);
  // What a tooltip at the line of `cursor` says: its problem, or why the compiler skips it.
  [[nodiscard]] QString ToolTipOf(const QTextCursor& cursor) const;

  LineNumberMargin* margin_ = nullptr;
  FoldMargin* fold_margin_ = nullptr;
  ScriptHighlighter* highlighter_ = nullptr;
  ProblemMarks* marks_ = nullptr;
  QAction* go_to_error_action_ = nullptr;
  QAction* next_problem_action_ = nullptr;
  QAction* previous_problem_action_ = nullptr;
  // Destroyed before the box, while the document it copies from still stands.
  std::unique_ptr<LiveCheck> live_check_;
};

}  // namespace compiler_window
