// The preview opened from the list and kept on the list's current item.
#include "mod_creator_window/list_preview.h"

#include <QAction>
#include <QKeySequence>
#include <QListWidget>
#include <QShortcut>
#include <filesystem>
#include <variant>

#include "mod_archive/escaped_name.h"
#include "mod_creator_window/list_items.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

// An entry by its name as the list shows it, a file by its file name.
QString NameOf(const mod_archive::PackSource& source) {
  if (const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source)) {
    return QString::fromStdString(mod_archive::EscapedName(entry->name));
  }
  return window_common::TextFromPath(std::get<std::filesystem::path>(source).filename());
}

}  // namespace

ListPreview::ListPreview(QListWidget& list, QWidget& main_window, PreviewSettings settings)
    : list_(list), window_(std::make_unique<PreviewWindow>(main_window, std::move(settings))) {
  // The main window's, so that its list of shortcuts names it.
  action_ = new QAction(tr("&Preview"), &main_window);
  action_->setObjectName(QStringLiteral("actionPreview"));
  action_->setCheckable(true);
  action_->setShortcut(QKeySequence(Qt::Key_Space));
  // Space elsewhere presses a button or ticks a box.
  action_->setShortcutContext(Qt::WidgetShortcut);
  list_.addAction(action_);
  // While the preview is open, Escape on the list closes it as Escape in it does.
  close_on_list_ = new QShortcut(QKeySequence(Qt::Key_Escape), &list_);
  close_on_list_->setContext(Qt::WidgetShortcut);
  close_on_list_->setEnabled(false);

  connect(action_, &QAction::toggled, this, [this](bool open) {
    if (open) {
      Open();
    } else {
      window_->close();
    }
  });
  connect(close_on_list_, &QShortcut::activated, window_.get(), &QWidget::close);
  connect(window_.get(), &PreviewWindow::Closed, this, [this] {
    close_on_list_->setEnabled(false);
    action_->setChecked(false);
  });
  connect(&list_, &QListWidget::itemDoubleClicked, this, [this] { action_->setChecked(true); });
  connect(&list_, &QListWidget::currentItemChanged, this, [this] {
    if (window_->isVisible()) {
      FollowCurrent();
    }
  });
  // A save over the list's own archive gives its entries the new archive's stamp.
  connect(list_.model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex& first, const QModelIndex& last) {
            const int current = list_.currentRow();
            if (window_->isVisible() && current >= first.row() && current <= last.row()) {
              FollowCurrent();
            }
          });
}

// The shortcut is the list's child, and the list may go after the preview.
ListPreview::~ListPreview() { delete close_on_list_; }

void ListPreview::Open() {
  FollowCurrent();
  window_->Open();
  close_on_list_->setEnabled(true);
}

void ListPreview::FollowCurrent() {
  const QListWidgetItem* current = list_.currentItem();
  if (current == nullptr) {
    window_->Follow(std::nullopt, {});
    return;
  }
  const mod_archive::PackSource source = SourceOfItem(*current);
  window_->Follow(source, NameOf(source));
}

}  // namespace mod_creator_window
