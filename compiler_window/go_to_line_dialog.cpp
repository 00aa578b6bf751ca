// The line number asked, checked against the script's lines as the compiler counts them.
#include "compiler_window/go_to_line_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "compiler_window/text_box_script.h"

namespace compiler_window {

namespace {

bool IsDigits(const QString& text) {
  return !text.isEmpty() && std::ranges::all_of(text, [](QChar character) {
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
  });
}

}  // namespace

std::variant<std::size_t, LineNumberRefusal> ChosenLine(const QString& typed,
                                                        std::size_t line_count) {
  const QString text = typed.trimmed();
  if (!IsDigits(text)) {
    return LineNumberRefusal{GoToLineDialog::tr("\"%1\" is not a line number: type a whole "
                                                "number from 1 to %2.")
                                 .arg(text)
                                 .arg(line_count)};
  }
  bool fits = false;
  const qulonglong line = text.toULongLong(&fits);
  if (!fits || line < 1 || line > line_count) {
    return LineNumberRefusal{
        line_count == 1
            ? GoToLineDialog::tr("There is no line %1: the script has only line 1.").arg(text)
            : GoToLineDialog::tr("There is no line %1: the script has lines 1 to %2.")
                  .arg(text)
                  .arg(line_count)};
  }
  return static_cast<std::size_t>(line);
}

GoToLineDialog::GoToLineDialog(QPlainTextEdit& box, QWidget& window)
    : QDialog(&window), box_(box), raw_text_(box.document()->toRawText()) {
  setObjectName(QStringLiteral("goToLineDialog"));
  setWindowTitle(tr("Go to line"));
  setAccessibleName(tr("Go to line"));
  setAccessibleDescription(tr("Puts the caret at the start of a line chosen by its number"));
  // As the compiler counts them: a pasted U+2028 ends a line too. An empty script still has
  // its one line to go to.
  line_count_ =
      std::max<std::size_t>(1, static_cast<std::size_t>(box.document()->blockCount() +
                                                        raw_text_.count(QChar::LineSeparator)));

  auto* prompt = new QLabel(tr("&Line number, 1 to %1:").arg(line_count_), this);
  number_ = new QLineEdit(this);
  number_->setObjectName(QStringLiteral("lineNumber"));
  number_->setAccessibleName(tr("Line number"));
  number_->setAccessibleDescription(tr("A number from 1 to %1").arg(line_count_));
  prompt->setBuddy(number_);
  // The caret's own line to start from, as the margin numbers it.
  number_->setText(QString::number(box.textCursor().blockNumber() + 1));
  number_->selectAll();

  refusal_ = new QLabel(this);
  refusal_->setObjectName(QStringLiteral("lineNumberRefusal"));
  refusal_->setWordWrap(true);
  refusal_->hide();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Go"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(number_);
  layout->addWidget(refusal_);
  layout->addWidget(buttons);
  number_->setFocus();
}

void GoToLineDialog::accept() {
  const auto chosen = ChosenLine(number_->text(), line_count_);
  if (const auto* refusal = std::get_if<LineNumberRefusal>(&chosen)) {
    refusal_->setText(refusal->reason);
    refusal_->show();
    number_->selectAll();
    number_->setFocus();
    return;
  }
  QTextCursor cursor(box_.document());
  cursor.setPosition(RangeOfScriptLine(raw_text_, std::get<std::size_t>(chosen)).start);
  // Setting the caret first unfolds what hides the line, so that it can come to the middle.
  box_.setTextCursor(cursor);
  box_.centerCursor();
  QDialog::accept();
}

void GoToLineDialog::done(int result) {
  QDialog::done(result);
  // Back to the script, whatever the platform makes active once the dialog has gone.
  box_.window()->activateWindow();
  box_.setFocus();
}

}  // namespace compiler_window
