// The outline's list, its filter, and the way to the chosen line.
#include "compiler_window/outline_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "compiler_window/script_structure.h"

namespace compiler_window {

namespace {

constexpr int kPositionRole = Qt::UserRole;
constexpr int kLineColumn = 0;
constexpr int kTextColumn = 1;

// Keys that move through the list while the filter has the focus.
bool MovesInList(int key) {
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
         key == Qt::Key_PageDown;
}

}  // namespace

OutlineDialog::OutlineDialog(QPlainTextEdit& box, QWidget& window)
    : QDialog(&window), box_(box), watch_(ScriptStructureWatch::Of(*box.document())) {
  setObjectName(QStringLiteral("outlineDialog"));
  setWindowTitle(tr("Outline"));
  setAccessibleName(tr("Outline"));
  setAccessibleDescription(tr("The labels and frames of the script, with their lines"));

  auto* filter_label = new QLabel(tr("&Filter:"), this);
  filter_ = new QLineEdit(this);
  filter_->setObjectName(QStringLiteral("outlineFilter"));
  filter_->setAccessibleName(tr("Filter"));
  filter_->setAccessibleDescription(
      tr("Lists only the labels and frames whose line holds this text, or whose number starts "
         "with it; Up and Down choose, Enter goes there"));
  filter_label->setBuddy(filter_);
  filter_->installEventFilter(this);

  entries_ = new QTreeWidget(this);
  entries_->setObjectName(QStringLiteral("outlineEntries"));
  entries_->setAccessibleName(tr("Labels and frames"));
  entries_->setAccessibleDescription(tr("Enter or a double click goes to the chosen line"));
  entries_->setColumnCount(2);
  entries_->setHeaderLabels({tr("Line"), tr("Label or frame")});
  entries_->setRootIsDecorated(false);
  entries_->setUniformRowHeights(true);
  entries_->header()->setSectionResizeMode(kLineColumn, QHeaderView::ResizeToContents);

  state_ = new QLabel(this);
  state_->setObjectName(QStringLiteral("outlineState"));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("&Go"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  auto* filter_row = new QHBoxLayout;
  filter_row->addWidget(filter_label);
  filter_row->addWidget(filter_, 1);
  layout->addLayout(filter_row);
  layout->addWidget(entries_, 1);
  layout->addWidget(state_);
  layout->addWidget(buttons);
  resize(380, 420);

  connect(filter_, &QLineEdit::textChanged, this, &OutlineDialog::Filter);
  connect(entries_, &QTreeWidget::itemActivated, this, &QDialog::accept);
  connect(&watch_, &ScriptStructureWatch::Found, this, &OutlineDialog::Fill);
  if (watch_.IsCurrent()) {
    Fill();
  } else {
    state_->setText(tr("Reading the script..."));
    watch_.Refresh();
  }
  filter_->setFocus();
}

void OutlineDialog::Fill() {
  entries_->clear();
  QList<QTreeWidgetItem*> items;
  for (const OutlinePlace& place : watch_.Current().outline) {
    // Frames stand below the label of their section.
    const QString text = place.kind == script_compiler::OutlineKind::kFrame
                             ? QStringLiteral("    ") + place.text
                             : place.text;
    auto* item = new QTreeWidgetItem({QString::number(place.line), text});
    item->setData(kLineColumn, kPositionRole, place.position);
    item->setTextAlignment(kLineColumn, Qt::AlignRight | Qt::AlignVCenter);
    items.append(item);
  }
  entries_->addTopLevelItems(items);
  Filter(filter_->text());
}

void OutlineDialog::Filter(const QString& text) {
  const QString wanted = text.trimmed();
  QTreeWidgetItem* first_shown = nullptr;
  for (int row = 0; row < entries_->topLevelItemCount(); ++row) {
    QTreeWidgetItem* item = entries_->topLevelItem(row);
    const bool shown = item->text(kTextColumn).contains(wanted, Qt::CaseInsensitive) ||
                       item->text(kLineColumn).startsWith(wanted);
    item->setHidden(!shown);
    if (shown && first_shown == nullptr) {
      first_shown = item;
    }
  }
  QTreeWidgetItem* current = entries_->currentItem();
  if (current == nullptr || current->isHidden()) {
    entries_->setCurrentItem(first_shown);
  }
  if (!watch_.IsCurrent()) {
    return;
  }
  if (entries_->topLevelItemCount() == 0) {
    state_->setText(tr("The script has no labels and no frames."));
  } else if (first_shown == nullptr) {
    state_->setText(tr("No label or frame holds \"%1\".").arg(wanted));
  } else if (watch_.Current().outline_cut) {
    state_->setText(tr("The first %n labels and frames of the script.", nullptr,
                       entries_->topLevelItemCount()));
  } else {
    state_->clear();
  }
}

bool OutlineDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == filter_ && event->type() == QEvent::KeyPress &&
      MovesInList(static_cast<QKeyEvent*>(event)->key())) {
    QCoreApplication::sendEvent(entries_, event);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OutlineDialog::accept() {
  const QTreeWidgetItem* item = entries_->currentItem();
  if (item == nullptr || item->isHidden()) {
    return;
  }
  QTextCursor cursor(box_.document());
  cursor.setPosition(item->data(kLineColumn, kPositionRole).toInt());
  // Setting the caret first unfolds what hides the line, so that it can come to the middle.
  box_.setTextCursor(cursor);
  box_.centerCursor();
  QDialog::accept();
}

void OutlineDialog::done(int result) {
  QDialog::done(result);
  // Back to the script, whatever the platform makes active once the dialog has gone.
  box_.window()->activateWindow();
  box_.setFocus();
}

}  // namespace compiler_window
