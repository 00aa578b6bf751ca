// The name clash question over QMessageBox, over the active window.
#include "mod_creator_window/name_clash_question.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "mod_creator_window/form1_layout.h"

namespace mod_creator_window {

namespace {

// Its texts' context for the translators, as a class's tr() would have one.
struct NameClashQuestionText {
  Q_DECLARE_TR_FUNCTIONS(NameClashQuestionText)
};

// A few names in full, the rest counted: the box stays on the screen.
QString NamesText(const QStringList& names) {
  constexpr int kShown = 5;
  QString text = names.mid(0, kShown).join(QStringLiteral("\n"));
  if (names.size() > kShown) {
    text +=
        QStringLiteral("\n") +
        NameClashQuestionText::tr("and %n more", nullptr, static_cast<int>(names.size() - kShown));
  }
  return text;
}

}  // namespace

NameClashAnswer QtNameClashQuestion::Ask(const QStringList& names) {
  QMessageBox box(
      QMessageBox::NoIcon, QString::fromUtf8(form1_layout::kCaption),
      (names.size() == 1
           ? NameClashQuestionText::tr("The list already has an entry of this name:")
           : NameClashQuestionText::tr("The list already has entries of these names:")) +
          QStringLiteral("\n") + NamesText(names) + QStringLiteral("\n\n") +
          NameClashQuestionText::tr("Replace them in place with the new files?"),
      QMessageBox::NoButton, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setAccessibleName(NameClashQuestionText::tr("Replace listed entries?"));
  QPushButton* replace =
      box.addButton(NameClashQuestionText::tr("&Replace in place"), QMessageBox::AcceptRole);
  QPushButton* add =
      box.addButton(NameClashQuestionText::tr("&Add anyway"), QMessageBox::AcceptRole);
  QPushButton* cancel = box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(replace);
  box.setEscapeButton(cancel);
  box.exec();
  if (box.clickedButton() == replace) {
    return NameClashAnswer::kReplace;
  }
  if (box.clickedButton() == add) {
    return NameClashAnswer::kAddAnyway;
  }
  return NameClashAnswer::kCancel;
}

}  // namespace mod_creator_window
