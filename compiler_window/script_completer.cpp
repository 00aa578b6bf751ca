// When the list comes up, what it holds, and the word put in as one edit.
#include "compiler_window/script_completer.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringListModel>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "script_compiler/script_vocabulary.h"

namespace compiler_window {

namespace {

bool IsTyping(const QKeyEvent& event) {
  const QString text = event.text();
  return !text.isEmpty() && text.front().isPrint() &&
         (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

bool IsLetters(const QString& text) {
  return std::ranges::all_of(text, [](QChar character) { return character.isLetter(); });
}

bool IsFrameKeyword(const QString& word) {
  const script_compiler::CommandWord* command =
      script_compiler::FindCommandWord(word.toStdString());
  return command != nullptr && command->shape == script_compiler::CommandShape::kFrame;
}

}  // namespace

WordList::WordList(QObject* parent) : QCompleter(parent) {
  setCompletionMode(QCompleter::UnfilteredPopupCompletion);
  setCaseSensitivity(Qt::CaseInsensitive);
  setWrapAround(false);
  // Made now, while nothing is filtered yet: popup() makes the list on its first call, and events
  // of its making come through the filter below.
  view_ = popup();
}

bool WordList::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && view_ != nullptr && event->type() == QEvent::KeyPress &&
      view_->isVisible()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Tab: {
        // Taken here, before the box could also make a new line or leave for Save.
        const QModelIndex chosen = view_->currentIndex();
        view_->hide();
        if (chosen.isValid()) {
          emit Chosen(chosen.data().toString());
        }
        return true;
      }
      case Qt::Key_Escape:
        view_->hide();
        return true;
      default:
        break;
    }
  }
  return QCompleter::eventFilter(watched, event);
}

ScriptCompleter::ScriptCompleter(QPlainTextEdit& box)
    : QObject(&box), box_(box), list_(new WordList(this)), words_(new QStringListModel(this)) {
  list_->setModel(words_);
  list_->setWidget(&box_);
  list_->popup()->setObjectName(QStringLiteral("completionList"));
  list_->popup()->setAccessibleName(tr("Completions"));
  list_->popup()->setAccessibleDescription(
      tr("Words that fit here; Enter or Tab takes one, Escape closes the list"));
  connect(list_, &WordList::Chosen, this, &ScriptCompleter::Insert);
  connect(list_, qOverload<const QString&>(&QCompleter::activated), this, &ScriptCompleter::Insert);
  box_.installEventFilter(this);
  connect(&box_, &QPlainTextEdit::textChanged, this, [this] {
    if (typed_ || list_->popup()->isVisible()) {
      Offer(Invitation::kTyped);
    }
    typed_ = false;
  });
  connect(&box_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    if (list_->popup()->isVisible()) {
      Offer(Invitation::kTyped);
    }
  });
}

QAbstractItemView& ScriptCompleter::Popup() const { return *list_->popup(); }

bool ScriptCompleter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &box_ && event->type() == QEvent::KeyPress) {
    typed_ = IsTyping(*static_cast<QKeyEvent*>(event));
  }
  return QObject::eventFilter(watched, event);
}

void ScriptCompleter::Complete() { Offer(Invitation::kAsked); }

void ScriptCompleter::Offer(Invitation invitation) {
  const CaretLine line = LineAtCaret(box_.textCursor());
  const CompletionContext context = CompletionAt(line.text, line.caret);
  QStringList words = CompletionsOf(context);
  words.sort();
  bool offered = !words.isEmpty();
  if (invitation == Invitation::kTyped) {
    // Letters begin a keyword; a line that begins otherwise is a number, a note or a brace.
    const bool keyword_begun = !context.prefix.isEmpty() && IsLetters(context.prefix);
    const bool typed_in_full =
        words.size() == 1 && words.front().compare(context.prefix, Qt::CaseInsensitive) == 0;
    offered =
        offered && !typed_in_full && (context.kind == CompletionKind::kLabel || keyword_begun);
  } else if (words.size() == 1) {
    context_ = context;
    line_start_ = line.start;
    Insert(words.front());
    return;
  }
  if (!offered) {
    list_->popup()->hide();
    return;
  }
  context_ = context;
  line_start_ = line.start;
  words_->setStringList(words);
  list_->popup()->setFont(box_.font());
  QRect place = box_.cursorRect();
  place.setWidth(list_->popup()->sizeHintForColumn(0) +
                 list_->popup()->verticalScrollBar()->sizeHint().width());
  list_->complete(place);
  list_->popup()->setCurrentIndex(words_->index(0, 0));
}

void ScriptCompleter::Insert(const QString& word) {
  // Closed first, so that the edit below is not taken for typing into the list.
  list_->popup()->hide();
  typed_ = false;
  QTextCursor cursor(box_.document());
  cursor.setPosition(line_start_ + static_cast<int>(context_.start));
  cursor.setPosition(line_start_ + static_cast<int>(context_.end), QTextCursor::KeepAnchor);
  QTextCursor line_end = cursor;
  line_end.movePosition(QTextCursor::EndOfBlock);
  const bool rest_is_empty =
      line_end.position() == cursor.position() ||
      box_.document()->characterAt(cursor.position()) == QChar::LineSeparator;
  cursor.beginEditBlock();
  bool keyword = false;
  int caret_back = 0;
  if (context_.kind == CompletionKind::kLabel) {
    cursor.insertText(QLatin1Char('[') + word + QLatin1Char(']'));
  } else if (rest_is_empty && IsFrameKeyword(word)) {
    // The frame's block, its closing line below, and the caret where its number goes.
    const QString frame = word + QStringLiteral("  {\n}");
    cursor.insertText(frame);
    caret_back = static_cast<int>(frame.size() - word.size() - 1);
    keyword = true;
  } else {
    cursor.insertText(rest_is_empty ? word + QLatin1Char(' ') : word);
    keyword = rest_is_empty;
  }
  cursor.endEditBlock();
  cursor.setPosition(cursor.position() - caret_back);
  box_.setTextCursor(cursor);
  if (keyword) {
    emit KeywordInserted();
  }
}

}  // namespace compiler_window
