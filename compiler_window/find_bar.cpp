// The bar's controls and keys, its searches over the script's raw text, and the window's growth.
#include "compiler_window/find_bar.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "window_common/enter_presses_button.h"
#include "window_common/status_line.h"

namespace compiler_window {

namespace {

// Tool buttons, as narrow as their words, so that the find text keeps its room in a window of
// Form1's width.
QToolButton* NewButton(const QString& text, const QString& name, const QString& description,
                       QWidget& parent) {
  auto* button = new QToolButton(&parent);
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAccessibleName(name);
  button->setAccessibleDescription(description);
  button->setToolTip(description);
  button->setFocusPolicy(Qt::StrongFocus);
  // Never narrower than its words, in a language whose words are longer: the find text gives
  // up its room first.
  button->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  window_common::MakeEnterPressButton(*button);
  return button;
}

QLineEdit* NewTextField(const QString& name, const QString& description, QWidget& parent) {
  auto* field = new QLineEdit(&parent);
  field->setAccessibleName(name);
  field->setAccessibleDescription(description);
  field->setClearButtonEnabled(true);
  return field;
}

}  // namespace

FindBar::FindBar(QPlainTextEdit& box, const window_common::WindowFrame& frame, QWidget& window)
    : QWidget(&window), box_(box), frame_(frame), window_(window) {
  setObjectName(QStringLiteral("findBar"));
  setAccessibleName(tr("Find and replace"));
  setAccessibleDescription(tr("Finds text in the script and replaces it"));
  CreateControls();
  ConnectSignals();
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  hide();
  // Below the client area and above the status line: the frame's layout holds the three.
  auto* layout = qobject_cast<QBoxLayout*>(window.layout());
  Q_ASSERT(layout != nullptr);
  layout->insertWidget(layout->indexOf(frame_.client_area) + 1, this);
}

void FindBar::CreateControls() {
  auto* find_label = new QLabel(tr("Fi&nd:"), this);
  find_text_ = NewTextField(tr("Find"),
                            tr("The text to find; Enter finds the next, Shift+Enter "
                               "the previous"),
                            *this);
  find_text_->setObjectName(QStringLiteral("findText"));
  find_label->setBuddy(find_text_);
  find_text_->installEventFilter(this);
  replace_label_ = new QLabel(tr("Re&place with:"), this);
  replacement_ = NewTextField(tr("Replace with"),
                              tr("The text that replaces each match; Enter replaces one"), *this);
  replacement_->setObjectName(QStringLiteral("replacementText"));
  replace_label_->setBuddy(replacement_);

  previous_ = NewButton(tr("Previo&us"), tr("Previous match"),
                        tr("Selects the match before the caret (Shift+F3)"), *this);
  previous_->setObjectName(QStringLiteral("findPreviousButton"));
  next_ =
      NewButton(tr("Ne&xt"), tr("Next match"), tr("Selects the match after the caret (F3)"), *this);
  next_->setObjectName(QStringLiteral("findNextButton"));
  replace_ = NewButton(tr("&Replace"), tr("Replace"),
                       tr("Replaces the selected match and selects the next"), *this);
  replace_->setObjectName(QStringLiteral("replaceButton"));
  replace_all_ = NewButton(tr("Replace &all"), tr("Replace all"),
                           tr("Replaces every match in the script, as one step to undo"), *this);
  replace_all_->setObjectName(QStringLiteral("replaceAllButton"));

  match_case_ = new QCheckBox(tr("&Match case"), this);
  match_case_->setObjectName(QStringLiteral("matchCase"));
  match_case_->setAccessibleName(tr("Match case"));
  match_case_->setAccessibleDescription(
      tr("Finds only the letter case typed; keywords and labels ignore case, so it is off at "
         "first"));
  whole_words_ = new QCheckBox(tr("&Whole words"), this);
  whole_words_->setObjectName(QStringLiteral("wholeWords"));
  whole_words_->setAccessibleName(tr("Whole words"));
  for (QCheckBox* option : {match_case_, whole_words_}) {
    option->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
  }
  whole_words_->setAccessibleDescription(
      tr("Finds the text only where no letter, digit or _ stands right before or after it"));

  close_ = NewButton(QStringLiteral("\u00D7"), tr("Close find bar"),
                     tr("Closes the bar and returns to the script (Escape)"), *this);
  close_->setObjectName(QStringLiteral("closeFindBar"));

  // The two fields start level with each other, and the two options stand one above the other
  // at the end, in the replace row's place when it is hidden: in Form1's width the find row
  // keeps room for its field even where the options' words are long.
  auto* rows = new QGridLayout(this);
  rows->setContentsMargins(4, 2, 4, 2);
  rows->setVerticalSpacing(2);
  rows->addWidget(find_label, 0, 0);
  rows->addWidget(find_text_, 0, 1);
  rows->addWidget(previous_, 0, 2);
  rows->addWidget(next_, 0, 3);
  rows->addWidget(match_case_, 0, 4);
  rows->addWidget(close_, 0, 5);
  rows->addWidget(replace_label_, 1, 0);
  rows->addWidget(replacement_, 1, 1);
  rows->addWidget(replace_, 1, 2);
  rows->addWidget(replace_all_, 1, 3);
  rows->addWidget(whole_words_, 1, 4, 1, 2);
  rows->setColumnStretch(1, 1);

  setTabOrder(find_text_, replacement_);
  setTabOrder(replacement_, previous_);
  setTabOrder(previous_, next_);
  setTabOrder(next_, replace_);
  setTabOrder(replace_, replace_all_);
  setTabOrder(replace_all_, match_case_);
  setTabOrder(match_case_, whole_words_);
  setTabOrder(whole_words_, close_);
}

void FindBar::ConnectSignals() {
  connect(find_text_, &QLineEdit::returnPressed, this, &FindBar::FindNext);
  connect(replacement_, &QLineEdit::returnPressed, this, &FindBar::ReplaceOne);
  connect(previous_, &QToolButton::clicked, this, &FindBar::FindPrevious);
  connect(next_, &QToolButton::clicked, this, &FindBar::FindNext);
  connect(replace_, &QToolButton::clicked, this, &FindBar::ReplaceOne);
  connect(replace_all_, &QToolButton::clicked, this, &FindBar::ReplaceEverything);
  connect(close_, &QToolButton::clicked, this, &FindBar::Close);
  // As the text is typed, the first match from where the search began is selected.
  connect(find_text_, &QLineEdit::textEdited, this,
          [this] { Find(SearchDirection::kForward, box_.textCursor().selectionStart()); });
  connect(box_.document(), &QTextDocument::contentsChanged, this,
          [this] { text_is_current_ = false; });
}

SearchOptions FindBar::Options() const {
  return {find_text_->text(),
          match_case_->isChecked() ? LetterCase::kMatched : LetterCase::kIgnored,
          whole_words_->isChecked() ? WordMatch::kWholeWords : WordMatch::kAnywhere};
}

void FindBar::OpenFind() { Open(Mode::kFind); }

void FindBar::OpenReplace() { Open(Mode::kReplace); }

void FindBar::Open(Mode mode) {
  const QString selected = box_.textCursor().selectedText();
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator) &&
      !selected.contains(QChar::LineSeparator)) {
    find_text_->setText(selected);
  }
  const bool replacing = mode == Mode::kReplace;
  replace_label_->setVisible(replacing);
  replacement_->setVisible(replacing);
  replace_->setVisible(replacing);
  replace_all_->setVisible(replacing);
  KeepMatchesMarked();
  show();
  FitWindow();
  find_text_->selectAll();
  find_text_->setFocus();
}

// The focus is in the bar while the user finds, and Windows draws a selection without the focus
// in a grey that hardly shows: the box's selection keeps its own colours meanwhile.
void FindBar::KeepMatchesMarked() {
  QPalette palette = box_.palette();
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
  }
  if (palette != box_.palette()) {
    box_.setPalette(palette);
  }
}

void FindBar::Close() {
  hide();
  FitWindow();
  box_.setFocus();
}

void FindBar::FitWindow() {
  const int height = isHidden() ? 0 : sizeHint().height();
  // A maximised window keeps its size, its client area giving the room; what it grew by before
  // stays with its normal size.
  if (window_.isMaximized() || window_.isFullScreen()) {
    grown_by_ = std::min(grown_by_, height);
    return;
  }
  if (height != grown_by_) {
    window_.resize(window_.width(), window_.height() + height - grown_by_);
    grown_by_ = height;
  }
}

void FindBar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    Close();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  // The field's own Enter is Next; with Shift it is Previous, before the field takes it too.
  if (watched == find_text_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        key->modifiers().testFlag(Qt::ShiftModifier)) {
      FindPrevious();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FindBar::FindNext() {
  if (find_text_->text().isEmpty()) {
    OpenFind();
    return;
  }
  Find(SearchDirection::kForward, box_.textCursor().selectionEnd());
}

void FindBar::FindPrevious() {
  if (find_text_->text().isEmpty()) {
    OpenFind();
    return;
  }
  Find(SearchDirection::kBackward, box_.textCursor().selectionStart());
}

bool FindBar::Find(SearchDirection direction, qsizetype from) {
  const SearchOptions options = Options();
  if (options.text.isEmpty()) {
    return false;
  }
  const std::optional<WrappedMatch> found = FindWrapping(Text(), from, options, direction);
  if (!found) {
    Say(tr("\"%1\" is not in the script.").arg(options.text));
    return false;
  }
  Select(found->match);
  const int line = LineOf(found->match.start);
  if (!found->wrapped) {
    Say(tr("Found \"%1\" on line %2.").arg(options.text).arg(line));
  } else if (direction == SearchDirection::kForward) {
    Say(tr("Found \"%1\" on line %2, going on from the top.").arg(options.text).arg(line));
  } else {
    Say(tr("Found \"%1\" on line %2, going on from the bottom.").arg(options.text).arg(line));
  }
  return true;
}

void FindBar::Select(const TextMatch& match) {
  QTextCursor cursor(box_.document());
  cursor.setPosition(static_cast<int>(match.start));
  cursor.setPosition(static_cast<int>(match.start + match.length), QTextCursor::KeepAnchor);
  box_.setTextCursor(cursor);
  box_.ensureCursorVisible();
}

std::optional<TextMatch> FindBar::SelectedMatch() {
  const QTextCursor cursor = box_.textCursor();
  if (!cursor.hasSelection()) {
    return std::nullopt;
  }
  const std::optional<TextMatch> match =
      FindIn(Text(), cursor.selectionStart(), Options(), SearchDirection::kForward);
  if (!match || match->start != cursor.selectionStart() ||
      match->start + match->length != cursor.selectionEnd()) {
    return std::nullopt;
  }
  return match;
}

void FindBar::ReplaceOne() {
  if (find_text_->text().isEmpty()) {
    OpenReplace();
    return;
  }
  if (SelectedMatch()) {
    QTextCursor cursor = box_.textCursor();
    cursor.insertText(replacement_->text());
    box_.setTextCursor(cursor);
  }
  Find(SearchDirection::kForward, box_.textCursor().selectionEnd());
}

void FindBar::ReplaceEverything() {
  const SearchOptions options = Options();
  if (options.text.isEmpty()) {
    OpenReplace();
    return;
  }
  const qsizetype count = ReplaceAll(*box_.document(), options, replacement_->text());
  if (count == 0) {
    Say(tr("\"%1\" is not in the script.").arg(options.text));
  } else {
    Say(tr("Replaced %n match(es) of \"%1\".", nullptr, static_cast<int>(count)).arg(options.text));
  }
}

QStringView FindBar::Text() {
  if (!text_is_current_) {
    text_ = box_.document()->toRawText();
    text_is_current_ = true;
  }
  return text_;
}

// As the margin numbers the lines.
int FindBar::LineOf(qsizetype position) const {
  return box_.document()->findBlock(static_cast<int>(position)).blockNumber() + 1;
}

void FindBar::Say(const QString& text) { frame_.status_line->Say(text); }

}  // namespace compiler_window
