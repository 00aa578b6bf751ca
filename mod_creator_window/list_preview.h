// The preview's ties to the list: its action (Space), a double-click, and the current item that
// it follows while it is open.
#pragma once

#include <QObject>
#include <memory>

#include "mod_creator_window/preview_window.h"

class QAction;
class QListWidget;
class QShortcut;

namespace mod_creator_window {

class ListPreview final : public QObject {
  Q_OBJECT

 public:
  // Adds the action to `list`, whose keys it answers, and keeps the preview beside
  // `main_window`. Both must outlive it: their owner destroys it before its own controls go, so
  // that the list's last signals find no preview.
  ListPreview(QListWidget& list, QWidget& main_window, PreviewSettings settings = {});
  ~ListPreview() override;

  // "Preview" (Space on the list), checked while the preview is open: for the menus. It belongs
  // to the main window.
  [[nodiscard]] QAction* Action() const { return action_; }
  [[nodiscard]] PreviewWindow& Window() const { return *window_; }

 private:
  void Open();
  void FollowCurrent();

  QListWidget& list_;
  std::unique_ptr<PreviewWindow> window_;
  QAction* action_ = nullptr;
  QShortcut* close_on_list_ = nullptr;
};

}  // namespace mod_creator_window
