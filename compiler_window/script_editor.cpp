// Text1's margin, extra selections, tooltips and the way to the marked error.
#include "compiler_window/script_editor.h"

#include <QAction>
#include <QEvent>
#include <QHelpEvent>
#include <QKeySequence>
#include <QList>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QToolTip>

#include "compiler_window/fold_margin.h"
#include "compiler_window/line_number_margin.h"
#include "compiler_window/script_colours.h"
#include "compiler_window/script_highlighter.h"

namespace compiler_window {

namespace {

// The text up to the first blank, as the compiler takes a keyword.
QString KeywordOf(const QString& line) { return line.left(line.indexOf(QLatin1Char(' '))); }

// The compiler's line around `position` of a block, which a pasted U+2028 may split into several.
QString CompilerLineAt(const QString& block_text, int position) {
  const qsizetype start =
      position == 0 ? 0 : block_text.lastIndexOf(QChar::LineSeparator, position - 1) + 1;
  qsizetype end = block_text.indexOf(QChar::LineSeparator, position);
  if (end < 0) {
    end = block_text.size();
  }
  return block_text.mid(start, end - start);
}

QString IgnoredLineText(const QString& line) {
  const QString keyword = KeywordOf(line);
  if (keyword.isEmpty()) {
    return ScriptEditor::tr(
        "This line is ignored: it begins with a blank, so its keyword is empty, which is not a "
        "command.");
  }
  return ScriptEditor::tr("This line is ignored: its keyword \"%1\" is not a command.")
      .arg(keyword);
}

}  // namespace

ScriptEditor::ScriptEditor(QWidget* parent)
    : QPlainTextEdit(parent),
      margin_(new LineNumberMargin(*this)),
      fold_margin_(new FoldMargin(*this)),
      highlighter_(new ScriptHighlighter(ScriptColoursFor(palette()), document())),
      live_check_(std::make_unique<LiveCheck>(*document())) {
  CreateGoToErrorAction();
  connect(this, &QPlainTextEdit::blockCountChanged, this, &ScriptEditor::UpdateMarginWidth);
  connect(this, &QPlainTextEdit::updateRequest, this, &ScriptEditor::UpdateMargin);
  connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    UpdateExtraSelections();
    margin_->update();
  });
  connect(live_check_.get(), &LiveCheck::ErrorFound, this, &ScriptEditor::MarkError);
  connect(live_check_.get(), &LiveCheck::NoError, this, &ScriptEditor::ClearMark);
  UpdateMarginWidth();
  UpdateExtraSelections();
}

ScriptEditor::~ScriptEditor() = default;

void ScriptEditor::CreateGoToErrorAction() {
  go_to_error_action_ = new QAction(tr("&Go to error"), this);
  go_to_error_action_->setObjectName(QStringLiteral("goToErrorAction"));
  go_to_error_action_->setShortcuts(
      {QKeySequence(Qt::Key_F8), QKeySequence(Qt::CTRL | Qt::Key_Period)});
  go_to_error_action_->setShortcutVisibleInContextMenu(true);
  addAction(go_to_error_action_);
  connect(go_to_error_action_, &QAction::triggered, this, &ScriptEditor::GoToError);
}

ScriptFolds& ScriptEditor::Folds() const { return fold_margin_->Folds(); }

int ScriptEditor::TopOfBlock(const QTextBlock& block) const {
  return qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
}

void ScriptEditor::UpdateMarginWidth() {
  setViewportMargins(margin_->WidthForLines() + fold_margin_->MarginWidth(), 0, 0, 0);
  PlaceMargin();
}

void ScriptEditor::UpdateMargin(const QRect& rect, int dy) {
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
    UpdateMarginWidth();
  }
}

void ScriptEditor::UpdateColours() {
  highlighter_->SetColours(ScriptColoursFor(palette()));
  UpdateExtraSelections();
  margin_->update();
}

void ScriptEditor::UpdateExtraSelections() {
  const ScriptColours colours = ScriptColoursFor(palette());
  QList<QTextEdit::ExtraSelection> selections;
  QTextEdit::ExtraSelection current_line;
  current_line.format.setBackground(colours.current_line);
  current_line.format.setProperty(QTextFormat::FullWidthSelection, true);
  current_line.cursor = textCursor();
  current_line.cursor.clearSelection();
  selections.append(current_line);
  if (error_line_) {
    QTextEdit::ExtraSelection error;
    error.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    error.format.setUnderlineColor(colours.error);
    error.cursor = *error_line_;
    selections.append(error);
  }
  setExtraSelections(selections);
}

void ScriptEditor::MarkError(const CheckedError& error) {
  QTextCursor line(document());
  line.setPosition(error.range.start);
  line.setPosition(error.range.end, QTextCursor::KeepAnchor);
  error_line_ = line;
  error_message_ = error.message;
  UpdateExtraSelections();
}

void ScriptEditor::ClearMark() {
  error_line_.reset();
  error_message_.clear();
  UpdateExtraSelections();
}

void ScriptEditor::GoToError() {
  if (!error_line_) {
    QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()),
                       tr("No error found in the script."), viewport(), cursorRect());
    return;
  }
  QTextCursor cursor(document());
  cursor.setPosition(error_line_->selectionStart());
  setTextCursor(cursor);
  ensureCursorVisible();
  setFocus();
  QToolTip::showText(viewport()->mapToGlobal(cursorRect().bottomLeft()), error_message_, viewport(),
                     cursorRect());
}

QString ScriptEditor::ToolTipOf(const QTextCursor& cursor) const {
  if (error_line_ && cursor.position() >= error_line_->selectionStart() &&
      cursor.position() <= error_line_->selectionEnd()) {
    return error_message_;
  }
  const QString line = CompilerLineAt(cursor.block().text(), cursor.positionInBlock());
  return IsIgnoredLine(line) ? IgnoredLineText(line) : QString();
}

bool ScriptEditor::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip) {
    return QPlainTextEdit::viewportEvent(event);
  }
  const auto* help = static_cast<QHelpEvent*>(event);
  const QTextCursor cursor = cursorForPosition(help->pos());
  // Below the last line the nearest position is still on it, but no line is under the mouse.
  const QRectF line = blockBoundingGeometry(cursor.block()).translated(contentOffset());
  const bool on_a_line = line.top() <= help->pos().y() && help->pos().y() < line.bottom();
  const QString text = on_a_line ? ToolTipOf(cursor) : QString();
  if (text.isEmpty()) {
    QToolTip::hideText();
  } else {
    QToolTip::showText(help->globalPos(), text, viewport());
  }
  return true;
}

}  // namespace compiler_window
