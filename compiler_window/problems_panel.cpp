// The problems list's window, its model over the marks, its place beside the main window and
// its button in the status line.
#include "compiler_window/problems_panel.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHideEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "compiler_window/menu_action.h"
#include "compiler_window/problem_marks.h"
#include "compiler_window/problem_text.h"
#include "compiler_window/script_editor.h"
#include "window_common/status_line.h"
#include "window_common/place_beside.h"

namespace compiler_window {

namespace {

constexpr QSize kFirstSize{480, 320};

bool IsError(const script_compiler::ScriptProblem& problem) {
  return problem.Severity() == script_compiler::ProblemSeverity::kError;
}

}  // namespace

ProblemListModel::ProblemListModel(const ProblemMarks& marks, QObject* parent)
    : QAbstractListModel(parent), marks_(marks) {}

int ProblemListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : marks_.Count();
}

QVariant ProblemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= marks_.Count()) {
    return {};
  }
  const script_compiler::ScriptProblem& problem = marks_.Problem(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return ProblemListText(problem);
    case Qt::ToolTipRole:
      return ProblemMessage(problem);
    case Qt::AccessibleTextRole:
      // The icon tells the two apart on screen; a screen reader says it.
      return (IsError(problem) ? tr("Error on line %1: %2") : tr("Warning on line %1: %2"))
          .arg(problem.line)
          .arg(ProblemMessage(problem));
    case Qt::DecorationRole:
      return QApplication::style()->standardIcon(IsError(problem) ? QStyle::SP_MessageBoxCritical
                                                                  : QStyle::SP_MessageBoxWarning);
    default:
      return {};
  }
}

ProblemsPanel::ProblemsPanel(QWidget& main_window, ScriptEditor& editor,
                             window_common::StatusLine& status_line)
    : QWidget(&main_window, Qt::Tool), main_window_(main_window), editor_(editor) {
  setObjectName(QStringLiteral("problemsWindow"));
  setWindowTitle(tr("Problems"));
  setAccessibleName(tr("Problems"));
  setAccessibleDescription(tr("Every problem of the script, with its line"));
  CreateControls();
  resize(kFirstSize);

  action_ = NewMenuAction(&main_window_, tr("Pro&blems"), "problemsAction",
                          {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)});
  action_->setCheckable(true);
  main_window_.addAction(action_);
  connect(action_, &QAction::triggered, this, [this](bool open) {
    if (open) {
      Open();
    } else {
      close();
    }
  });

  status_button_ = new QToolButton(&status_line);
  status_button_->setObjectName(QStringLiteral("problemsButton"));
  status_button_->setAutoRaise(true);
  // Not in the tab order, which the window's description fixes; Ctrl+Shift+M is the key's way.
  status_button_->setFocusPolicy(Qt::NoFocus);
  status_button_->setAccessibleDescription(tr("Opens the problems list"));
  // With its text, before the status line takes its height from it: a button without text is
  // taller, and the line would shrink under the client area at the first check.
  Update();
  status_line.addPermanentWidget(status_button_);
  connect(status_button_, &QToolButton::clicked, this, &ProblemsPanel::Open);

  connect(&editor_.Marks(), &ProblemMarks::Changed, this, &ProblemsPanel::Update);
  main_window_.installEventFilter(this);
}

ProblemsPanel::~ProblemsPanel() = default;

void ProblemsPanel::CreateControls() {
  summary_ = new QLabel(this);
  summary_->setObjectName(QStringLiteral("problemsSummary"));
  summary_->setTextFormat(Qt::PlainText);
  summary_->setAccessibleDescription(tr("How many errors and warnings the script has"));

  model_ = new ProblemListModel(editor_.Marks(), this);
  list_ = new QListView(this);
  list_->setObjectName(QStringLiteral("problemsList"));
  list_->setAccessibleName(tr("Problems"));
  list_->setAccessibleDescription(
      tr("Every problem of the script, with its line; Enter goes to the line"));
  list_->setModel(model_);
  // Rows of one height let a list of a million problems scroll as fast as one of ten.
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTextElideMode(Qt::ElideRight);
  connect(list_, &QListView::activated, this, &ProblemsPanel::GoToRow);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addWidget(list_, 1);

  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void ProblemsPanel::Update() {
  const ProblemMarks& marks = editor_.Marks();
  const int row = list_->currentIndex().row();
  model_->Reset();
  if (marks.Count() > 0) {
    list_->setCurrentIndex(model_->index(std::clamp(row, 0, marks.Count() - 1)));
  }
  const QString count = ProblemCountText(marks.ErrorCount(), marks.WarningCount());
  summary_->setText(count);
  summary_->setAccessibleName(count);
  status_button_->setText(count);
  status_button_->setAccessibleName(count);
}

void ProblemsPanel::GoToRow(const QModelIndex& index) {
  if (!index.isValid()) {
    return;
  }
  main_window_.activateWindow();
  editor_.GoToProblem(index.row());
}

void ProblemsPanel::Open() {
  if (!isVisible()) {
    window_common::PlaceBeside(*this, main_window_);
  }
  show();
  raise();
  activateWindow();
  if (!list_->currentIndex().isValid() && model_->rowCount() > 0) {
    list_->setCurrentIndex(model_->index(0));
  }
  list_->setFocus();
}

void ProblemsPanel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  action_->setChecked(true);
}

void ProblemsPanel::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The system hides a tool window with its minimised main window, and shows it again after.
  if (!event->spontaneous()) {
    action_->setChecked(false);
  }
}

bool ProblemsPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &main_window_ && event->type() == QEvent::Hide && !event->spontaneous()) {
    close();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace compiler_window
