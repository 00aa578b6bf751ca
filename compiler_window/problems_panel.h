// The problems list: a tool window beside Posewright's, outside its fixed client area, that lists
// every problem of the latest live check with its line; Enter or a double click goes there.
#pragma once

#include <QAbstractListModel>
#include <QWidget>

class QAction;
class QLabel;
class QListView;
class QToolButton;

namespace window_common {
class StatusLine;
}

namespace compiler_window {

class ProblemMarks;
class ScriptEditor;

// The marks' problems, a row each, read only when shown.
class ProblemListModel final : public QAbstractListModel {
  Q_OBJECT

 public:
  explicit ProblemListModel(const ProblemMarks& marks, QObject* parent = nullptr);

  [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
  [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;

  // The marks hold another check's problems: every row anew. The views ask for nothing until the
  // reset ends, so the marks may change before it begins.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const ProblemMarks& marks_;
};

class ProblemsPanel final : public QWidget {
  Q_OBJECT

 public:
  // A tool window of `main_window`, listing the problems that `editor` marks; the count of them
  // stands in `status_line`, as a button that opens the list.
  ProblemsPanel(QWidget& main_window, ScriptEditor& editor, window_common::StatusLine& status_line);
  ~ProblemsPanel() override;

  // "Problems" (Ctrl+Shift+M), checked while the list is open: for the menus.
  [[nodiscard]] QAction* Action() const { return action_; }

 public slots:
  // Shows beside the main window, to its right where the screen has room, else to its left, with
  // the keys in the list.
  void Open();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void Update();
  void GoToRow(const QModelIndex& index);

  QWidget& main_window_;
  ScriptEditor& editor_;
  ProblemListModel* model_ = nullptr;
  QLabel* summary_ = nullptr;
  QListView* list_ = nullptr;
  QToolButton* status_button_ = nullptr;
  QAction* action_ = nullptr;
};

}  // namespace compiler_window
