// Text1's margin, extra selections, problem marks, tooltips and the ways to the problems.
#include "compiler_window/script_editor.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QKeySequence>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QPolygonF>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>

#include "compiler_window/fold_margin.h"
#include "compiler_window/line_number_margin.h"
#include "compiler_window/menu_action.h"
#include "compiler_window/problem_marks.h"
#include "compiler_window/problem_text.h"
#include "compiler_window/script_colours.h"
#include "compiler_window/script_highlighter.h"
#include "compiler_window/script_line_at.h"

namespace compiler_window {

namespace {

// The zigzag under a problem's line, in pixels: its height, the length of one tooth, and the
// least length of a mark, so that one on a line of nothing but a blank is still seen.
constexpr qreal kWaveHeight = 2;
constexpr qreal kWaveTooth = 2;
constexpr qreal kShortestMark = 6;

}  // namespace

ScriptEditor::ScriptEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      margin_(new LineNumberMargin(*this)),
      fold_margin_(new FoldMargin(*this)),
      highlighter_(new ScriptHighlighter(ScriptColoursFor(palette()), document())),
      marks_(new ProblemMarks(*document(), this)),
      live_check_(std::make_unique<LiveCheck>(*document())) {
  CreateActions();
  connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEditor::UpdateMarginWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEditor::UpdateMargin);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    UpdateExtraSelections();
    margin_->update();
  });
  connect(live_check_.get(), &LiveCheck::ProblemsFound, marks_, &ProblemMarks::Show);
  connect(marks_, &ProblemMarks::Changed, viewport(), qOverload<>(&QWidget::update));
  UpdateMarginWidth();
  UpdateExtraSelections();
}

// Members go before the QPlainTextEdit base, so the live check ends, waiting for its worker, while
// the document it refers to still exists.
ScriptEditor::~ScriptEditor() = default;

void ScriptEditor::CreateActions() {
  const auto new_action = [this](const QString& text, const char* object_name,
                                 const QKeySequence& shortcut) {
    QAction* action = NewMenuAction(this, text, object_name, {shortcut});
    addAction(action);
    return action;
  };
  go_to_error_action_ = new_action(tr("&Go to error"), "goToErrorAction", QKeySequence());
  next_problem_action_ =
      new_action(tr("&Next problem"), "nextProblemAction", QKeySequence(Qt::Key_F8));
  previous_problem_action_ = new_action(tr("Pre&vious problem"), "previousProblemAction",
                                        QKeySequence(Qt::SHIFT | Qt::Key_F8));
  connect(go_to_error_action_, &QAction::triggered, this, &ScriptEditor::GoToError);
  connect(next_problem_action_, &QAction::triggered, this, &ScriptEditor::GoToNextProblem);
  connect(previous_problem_action_, &QAction::triggered, this, &ScriptEditor::GoToPreviousProblem);
}

ScriptFolds& ScriptEditor::Folds() const { return fold_margin_->Folds(); }

int ScriptEditor::TopOfBlock(const QTextBlock& block) const {
  // Block geometry is in content coordinates; the content offset turns it into viewport ones. The
  // margin's top is level with the viewport's, so its painting can use the same value.
  return qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
}

void ScriptEditor::UpdateMarginWidth() {
  setViewportMargins(margin_->WidthForLines() + fold_margin_->MarginWidth(), 0, 0, 0);
  PlaceMargin();
}

void ScriptEditor::UpdateMargin(const QRect& rect, int dy) {
  // A scroll moves the pixels already painted by `dy`, leaving only the uncovered strip to paint;
  // any other request repaints the same rows in the margin.
  if (dy != 0) {
    margin_->scroll(0, dy);
  } else {
    margin_->update(0, rect.y(), margin_->width(), rect.height());
  }
}

void ScriptEditor::PlaceMargin() {
  const QRect contents = contentsRect();
  margin_->setGeometry(contents.left(), contents.top(), margin_->WidthForLines(),
                       viewport()->height());
  fold_margin_->setGeometry(contents.left() + margin_->WidthForLines(), contents.top(),
                            fold_margin_->MarginWidth(), viewport()->height());
}

void ScriptEditor::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  PlaceMargin();
}

void ScriptEditor::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    UpdateColours();
  } else if (event->type() == QEvent::FontChange) {
    // The digits' width depends on the font, so the room for them is measured again.
    UpdateMarginWidth();
  }
}

void ScriptEditor::UpdateColours() {
  highlighter_->SetColours(ScriptColoursFor(palette()));
  UpdateExtraSelections();
  margin_->update();
  viewport()->update();
}

void ScriptEditor::UpdateExtraSelections() {
  QTextEdit::ExtraSelection current_line;
  current_line.format.setBackground(ScriptColoursFor(palette()).current_line);
  current_line.format.setProperty(QTextFormat::FullWidthSelection, true);
  current_line.cursor = textCursor();
  current_line.cursor.clearSelection();
  setExtraSelections({current_line});
}

void ScriptEditor::paintEvent(QPaintEvent* event) {
  QPlainTextEdit::paintEvent(event);
  QPainter painter(viewport());
  painter.setClipRect(event->rect());
  PaintMarks(painter);
}

// Only the marks of the lines in view are drawn, so that a script with a problem on each of a
// million lines paints as fast as one without.
void ScriptEditor::PaintMarks(QPainter& painter) {
  const QTextBlock first = firstVisibleBlock();
  if (marks_->Count() == 0 || !first.isValid()) {
    return;
  }
  int last_position = first.position();
  for (QTextBlock block = first; block.isValid() && TopOfBlock(block) <= viewport()->height();
       block = block.next()) {
    last_position = block.position() + block.length() - 1;
  }
  const ScriptColours colours = ScriptColoursFor(palette());
  // Crisp steps in the mark's own colour, not an antialiased line that fades into the
  // background.
  painter.setRenderHint(QPainter::Antialiasing, false);
  const auto [first_mark, last_mark] = marks_->Between(first.position(), last_position);
  for (int index = first_mark; index < last_mark; ++index) {
    if (marks_->Deleted(index)) {
      continue;
    }
    const bool error =
        marks_->Problem(index).Severity() == script_compiler::ProblemSeverity::kError;
    PaintMark(painter, marks_->Range(index), error ? colours.error : colours.warning);
  }
}

void ScriptEditor::PaintMark(QPainter& painter, ScriptLineRange range, const QColor& colour) const {
  const QTextBlock block = document()->findBlock(range.start);
  if (!block.isValid() || !block.isVisible() || block.layout() == nullptr) {
    return;
  }
  const int start = range.start - block.position();
  const int end = std::clamp(range.end - block.position(), start, block.length() - 1);
  const QTextLine line = block.layout()->lineForTextPosition(start);
  if (!line.isValid()) {
    return;
  }
  const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
  const qreal left = origin.x() + line.cursorToX(start);
  const qreal right = std::max(origin.x() + line.cursorToX(end), left + kShortestMark);
  const qreal top = origin.y() + line.y() + line.ascent() + 1;
  QPolygonF wave;
  bool low = false;
  for (qreal x = left; x <= right; x += kWaveTooth) {
    wave.append({x, low ? top + kWaveHeight : top});
    low = !low;
  }
  painter.setPen(QPen(colour, 1));
  painter.drawPolyline(wave);
}

void ScriptEditor::SayAtCaret(const QString& text) {
  QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), text, viewport(),
                     cursorRect());
}

void ScriptEditor::GoToProblem(int index) {
  if (index < 0 || index >= marks_->Count()) {
    return;
  }
  QTextCursor cursor(document());
  cursor.setPosition(std::min(marks_->Range(index).start, document()->characterCount() - 1));
  setTextCursor(cursor);
  // In the middle, with the lines around it, rather than at the top or bottom edge.
  centerCursor();
  setFocus();
  SayAtCaret(ProblemMessage(marks_->Problem(index)));
}

void ScriptEditor::GoToError() {
  if (const std::optional<int> error = marks_->FirstError()) {
    GoToProblem(*error);
    return;
  }
  SayAtCaret(tr("No error found in the script."));
}

void ScriptEditor::GoToNextProblem() {
  if (const std::optional<int> next = marks_->Next(textCursor().position())) {
    GoToProblem(*next);
    return;
  }
  SayAtCaret(tr("No problem found in the script."));
}

void ScriptEditor::GoToPreviousProblem() {
  if (const std::optional<int> previous = marks_->Previous(textCursor().position())) {
    GoToProblem(*previous);
    return;
  }
  SayAtCaret(tr("No problem found in the script."));
}

QString ScriptEditor::ToolTipOf(const QTextCursor& cursor) const {
  if (const std::optional<int> mark = marks_->At(cursor.position())) {
    return ProblemMessage(marks_->Problem(*mark));
  }
  // Before the first check, or on a line typed since, the compiler's reason to skip still shows.
  const QByteArray line =
      ScriptLineText(*document(), ScriptLineAt(*document(), cursor.position())).toUtf8();
  if (std::optional<script_compiler::SkippedLine> skipped =
          script_compiler::SkippedLineOf(std::string_view(line.constData(), line.size()))) {
    return ProblemMessage({0, std::move(*skipped)});
  }
  return {};
}

bool ScriptEditor::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QPlainTextEdit::viewportEvent(event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  const QTextCursor cursor = cursorForPosition(help->pos());
  // Below the last line the nearest position is still on it, but no line is under the mouse.
  const QRectF line = blockBoundingGeometry(cursor.block()).translated(contentOffset());
  // The bottom edge belongs to the next line: with lines at 0 to 16 and 16 to 32, a mouse at 16 is
  // on the second only.
  const bool on_a_line = line.top() <= help->pos().y() && help->pos().y() < line.bottom();
  const QString text = on_a_line ? ToolTipOf(cursor) : QString();
  if (text.isEmpty()) {
    // A tip from a line the mouse was on before would otherwise stay up over a place that has
    // none.
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), text, viewport());
  }
  return true;
}

}  // namespace compiler_window
