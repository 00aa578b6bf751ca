// Moves through the model, which carries selection and current entry along with the rows.
#include "mod_creator_window/selection_moves.h"

#include <QAbstractItemModel>
#include <QItemSelectionModel>
#include <QModelIndex>
#include <algorithm>
#include <vector>

namespace mod_creator_window {

namespace {

std::vector<int> SelectedRows(const QListWidget& list) {
  std::vector<int> rows;
  for (const QModelIndex& index : list.selectionModel()->selectedRows()) {
    rows.push_back(index.row());
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

// The model's moveRow takes the row that the moved one is to stand before.
bool MoveRow(QListWidget& list, int row, MoveDirection direction) {
  const int before = direction == MoveDirection::kUp ? row - 1 : row + 2;
  return list.model()->moveRow(QModelIndex(), row, QModelIndex(), before);
}

}  // namespace

void MoveSelectedEntries(QListWidget& list, MoveDirection direction) {
  std::vector<int> rows = SelectedRows(list);
  if (direction == MoveDirection::kDown) {
    std::reverse(rows.begin(), rows.end());
  }
  // The nearest place a row may take: past the end, or just behind an entry that could not move.
  const int step = direction == MoveDirection::kUp ? -1 : 1;
  int bound = direction == MoveDirection::kUp ? 0 : list.count() - 1;
  for (const int row : rows) {
    if (row == bound || !MoveRow(list, row, direction)) {
      bound = row - step;
      continue;
    }
    bound = row;
  }
  if (list.currentItem() != nullptr) {
    list.scrollToItem(list.currentItem());
  }
}

void RemoveSelectedEntries(QListWidget& list) {
  const std::vector<int> rows = SelectedRows(list);
  if (rows.empty()) {
    return;
  }
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    delete list.takeItem(*row);
  }
  if (list.count() == 0) {
    return;
  }
  const int next = std::min(rows.front(), list.count() - 1);
  list.setCurrentRow(next, QItemSelectionModel::ClearAndSelect);
  list.scrollToItem(list.item(next));
}

}  // namespace mod_creator_window
