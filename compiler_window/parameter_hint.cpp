// The hint's words from the command table, and when it shows and goes.
#include "compiler_window/parameter_hint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolTip>
#include <cstddef>

#include "compiler_window/completion_context.h"
#include "script_compiler/script_vocabulary.h"

namespace compiler_window {

namespace {

QString NumbersText(std::size_t count) {
  switch (count) {
    case 1:
      return ParameterHint::tr("one number");
    case 2:
      return ParameterHint::tr("two numbers");
    case 3:
      return ParameterHint::tr("three numbers");
    case 4:
      return ParameterHint::tr("four numbers");
    case 5:
      return ParameterHint::tr("five numbers");
    default:
      return ParameterHint::tr("%1 numbers").arg(count);
  }
}

bool IsTyping(const QKeyEvent& event) {
  const QString text = event.text();
  return !text.isEmpty() && text.front().isPrint() &&
         (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

}  // namespace

QString ParameterHintText(const script_compiler::CommandWord& word) {
  const QString keyword =
      QString::fromUtf8(word.keyword.data(), static_cast<qsizetype>(word.keyword.size()));
  const QString range = ParameterHint::tr("%1 to %2")
                            .arg(script_compiler::kSmallestNumber)
                            .arg(script_compiler::kLargestNumber);
  if (word.shape == script_compiler::CommandShape::kFrame) {
    return ParameterHint::tr(
               "%1: %2, %3, then {; the frame runs to the next line that holds "
               "only }")
        .arg(keyword, NumbersText(word.number_count), range);
  }
  QString text =
      ParameterHint::tr("%1: %2, %3").arg(keyword, NumbersText(word.number_count), range);
  if (word.commas_ignored) {
    text += ParameterHint::tr("; commas are ignored");
  }
  return text;
}

const script_compiler::CommandWord* CommandAround(QStringView line, qsizetype caret) {
  const qsizetype blank = line.indexOf(QLatin1Char(' '));
  if (blank < 0 || caret <= blank) {
    return nullptr;
  }
  return script_compiler::FindCommandWord(line.left(blank).toUtf8().toStdString());
}

ParameterHint::ParameterHint(QPlainTextEdit& box)
    : QLabel(&box, Qt::ToolTip | Qt::FramelessWindowHint), box_(box) {
  setObjectName(QStringLiteral("parameterHint"));
  setAccessibleName(tr("Parameters"));
  setAccessibleDescription(tr("What the parameters of the caret's command are"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  setTextFormat(Qt::PlainText);
  setPalette(QToolTip::palette());
  setAutoFillBackground(true);
  setFrameShape(QFrame::Box);
  setMargin(2);
  hide();
  box_.installEventFilter(this);
  connect(&box_, &QPlainTextEdit::textChanged, this, [this] {
    if (typed_) {
      ShowAtCaret();
    }
    typed_ = false;
  });
  connect(&box_, &QPlainTextEdit::cursorPositionChanged, this, &ParameterHint::Follow);
}

bool ParameterHint::ShowAtCaret() {
  const CaretLine line = LineAtCaret(box_.textCursor());
  const script_compiler::CommandWord* command = CommandAround(line.text, line.caret);
  if (command == nullptr) {
    hide();
    return false;
  }
  setText(ParameterHintText(*command));
  adjustSize();
  const QRect caret = box_.cursorRect();
  QPoint place = box_.viewport()->mapToGlobal(QPoint(caret.left(), caret.top() - height() - 2));
  // Below the line where the screen ends above it.
  if (const QScreen* screen = box_.screen(); place.y() < screen->availableGeometry().top()) {
    place = box_.viewport()->mapToGlobal(QPoint(caret.left(), caret.bottom() + 2));
  }
  move(place);
  show();
  return true;
}

void ParameterHint::Follow() {
  if (isVisible()) {
    const CaretLine line = LineAtCaret(box_.textCursor());
    if (CommandAround(line.text, line.caret) == nullptr) {
      hide();
    } else {
      ShowAtCaret();
    }
  }
}

bool ParameterHint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_) {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Escape && isVisible()) {
        hide();
        return true;
      }
      typed_ = IsTyping(*key);
    } else if (event->type() == QEvent::FocusOut || event->type() == QEvent::Hide) {
      hide();
    }
  }
  return QLabel::eventFilter(watched, event);
}

}  // namespace compiler_window
