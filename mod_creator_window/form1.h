// Form1: the Plumora Mod Creator window, a list of files saved as one mod archive.
#pragma once

#include <QWidget>
#include <chrono>
#include <expected>
#include <filesystem>
#include <memory>
#include <vector>

#include "mod_archive/pack_source.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/message_box_dialog.h"
#include "mod_creator_window/save_progress.h"
#include "mod_creator_window/unpack_graphics.h"

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QPushButton;

namespace mod_creator_window {

class DropFileList;

// What a test may set apart from the dialogs; a user's window takes the defaults.
struct Form1Settings {
  std::expected<GraphicsPaths, platform::FixedPathError> graphics = FixedGraphicsPaths();
  std::chrono::milliseconds progress_delay = kProgressDelay;
};

class Form1 final : public QWidget {
  Q_OBJECT

 public:
  // Every save of the window draws on from where the previous one stopped in
  // `random`, so it is the one source of the run.
  Form1(std::unique_ptr<FileDialog> dlgMain, std::unique_ptr<MessageBoxDialog> message_box,
        mod_archive::RandomSource& random, Form1Settings settings = {}, QWidget* parent = nullptr);
  ~Form1() override;

  // No control runs it; the command line's unpack-graphics offers it to users.
  void UnpackGraphics();

 public slots:
  // As a drop does: the files join the end of the list, an archive (told by its signature) as its
  // entries.
  void AddFiles(const QStringList& paths);

 private slots:
  void Add();
  void OpenArchive();
  void Remove();
  void Save();
  void ShowListMenu(const QPoint& position);

 private:
  // When the message box shows: at once, or once a drop has returned.
  enum class Report : std::uint8_t { kNow, kAfterDrop };

  void CreateControls();
  void CreateActions();
  QAction* NewListAction(const QString& text, const char* object_name,
                         const QKeySequence& shortcut);
  void SetTabOrder();
  void ConnectSignals();
  void Append(const std::vector<mod_archive::PackSource>& sources, Report report);
  void ShowMessage(const QString& text, Report report);
  std::vector<mod_archive::PackSource> ListedSources() const;
  void FollowSavedArchive(const std::filesystem::path& archive);

  std::unique_ptr<FileDialog> dlgMain_;
  std::unique_ptr<MessageBoxDialog> message_box_;
  mod_archive::RandomSource& random_;
  Form1Settings settings_;

  QLabel* Label1_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdRemove_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  DropFileList* lstFiles_ = nullptr;
  QAction* open_archive_ = nullptr;
  QAction* remove_ = nullptr;
  QAction* move_up_ = nullptr;
  QAction* move_down_ = nullptr;
  QMenu* list_menu_ = nullptr;
};

}  // namespace mod_creator_window
