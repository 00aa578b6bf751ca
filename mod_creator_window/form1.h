// Form1: the Plumora Mod Creator window, a list of files saved as one mod archive.
#pragma once

#include <QPointer>
#include <QWidget>
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack_source.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/message_box_dialog.h"
#include "mod_creator_window/replace_question.h"
#include "mod_creator_window/save_progress.h"
#include "mod_creator_window/unpack_graphics.h"

class QAction;
class QKeySequence;
class QLabel;
class QMenu;
class QPushButton;

namespace mod_creator_window {

class BackgroundTask;
class DropFileList;
class ProgressRelay;
class ReplaceRelay;

// What a test may set apart from the dialogs; a user's window takes the defaults.
struct Form1Settings {
  std::expected<GraphicsPaths, platform::FixedPathError> graphics = FixedGraphicsPaths();
  std::chrono::milliseconds progress_delay = kProgressDelay;
  std::shared_ptr<ReplaceQuestion> replace_question = std::make_shared<QtReplaceQuestion>();
  // Runs on the worker at each progress report of a save or an unpack, with the file it names;
  // a test slows the work with it.
  std::function<void(const std::filesystem::path& file)> on_worker_report;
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

  // From the start of a save or an unpack until its messages have been shown.
  [[nodiscard]] bool Busy() const { return busy_; }

 signals:
  // A save or an unpack has ended and its messages have been shown.
  void WorkEnded();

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
  void UnpackSelected();
  void UnpackAll();

 protected:
  // While a save or an unpack runs, closing cancels it and the window closes once it has ended.
  void closeEvent(QCloseEvent* event) override;

 private:
  using WorkResult = std::expected<void, mod_archive::ArchiveError>;
  // What runs on the worker, with the relay that takes its progress.
  using Work = std::function<WorkResult(ProgressRelay& progress)>;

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
  std::vector<mod_archive::ArchiveEntrySource> ListedEntries(bool selected_only) const;
  void Unpack(const std::vector<mod_archive::ArchiveEntrySource>& entries);
  // `label` holds %1 for the file that the progress names, `first` until the first report.
  void StartWork(const QString& label, const std::filesystem::path& first, Work work,
                 std::function<void(const WorkResult&)> ended);
  void EndWork();
  void CancelWork();
  void SetControlsEnabled(bool enabled);
  void UpdateUnpackActions();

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
  QAction* unpack_selected_ = nullptr;
  QAction* unpack_all_ = nullptr;
  QAction* move_up_ = nullptr;
  QAction* move_down_ = nullptr;
  QMenu* list_menu_ = nullptr;

  bool busy_ = false;
  bool close_when_ended_ = false;
  QPointer<QWidget> focus_before_work_;
  std::unique_ptr<SaveProgress> progress_;
  std::unique_ptr<ProgressRelay> relay_;
  std::unique_ptr<ReplaceRelay> replace_relay_;
  WorkResult result_;  // written by the worker, read once it has ended
  std::function<void(const WorkResult&)> ended_;
  // Last, so that it is the first to go: it waits for the worker, which uses the members above.
  std::unique_ptr<BackgroundTask> task_;
};

}  // namespace mod_creator_window
