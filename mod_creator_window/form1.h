// Form1: the Plumora Mod Creator window, a list of files saved as one mod archive.
#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "mod_archive/archive_error.h"
#include "mod_archive/pack.h"
#include "mod_archive/pack_source.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/drag_out.h"
#include "mod_creator_window/edited_copies.h"
#include "mod_creator_window/file_dialog.h"
#include "mod_creator_window/message_box_dialog.h"
#include "mod_creator_window/name_clash_question.h"
#include "mod_creator_window/replace_question.h"
#include "mod_creator_window/unpack_graphics.h"
#include "mod_creator_window/unsaved_list_question.h"
#include "window_common/job.h"
#include "window_common/job_progress.h"
#include "window_common/user_memory.h"
#include "window_common/window_frame.h"
#include "window_common/window_job.h"

class QAction;
class QKeySequence;
class QLabel;
class QListWidgetItem;
class QMenu;
class QPushButton;
class QSettings;

namespace window_common {
class RecentFiles;
}

namespace mod_creator_window {

class DropFileList;
class ListPreview;

// What a test may set apart from the dialogs; a user's window takes the defaults.
struct Form1Settings {
  std::expected<GraphicsPaths, platform::FixedPathError> graphics = FixedGraphicsPaths();
  std::chrono::milliseconds progress_delay = window_common::kProgressDelay;
  std::shared_ptr<ReplaceQuestion> replace_question = std::make_shared<QtReplaceQuestion>();
  std::shared_ptr<UnsavedListQuestion> unsaved_list_question =
      std::make_shared<QtUnsavedListQuestion>();
  std::shared_ptr<NameClashQuestion> name_clash_question = std::make_shared<QtNameClashQuestion>();
  // Opens a file with the system's program for its type; false when there is none.
  std::function<bool(const QUrl& file)> open_with_system;
  // Runs on the worker at each progress report of a job, with the file it names; a test slows
  // the work with it.
  std::function<void(const std::filesystem::path& file)> on_worker_report;
  // Where the recent archives and the folders last used are kept between runs; without it, for
  // this run only.
  std::shared_ptr<QSettings> user_settings;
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

  // From the start of a job (opening, saving, unpacking, copying out for a drag) until its
  // messages have been shown.
  [[nodiscard]] bool Busy() const { return job_.Busy(); }

  // The archive that "Save to" writes without a dialog: the one whose entries alone were opened
  // into an empty list, or the one last saved; empty when there is none.
  [[nodiscard]] const std::filesystem::path& OwnArchive() const { return own_archive_; }

 signals:
  // A job has ended and its messages have been shown.
  void WorkEnded();

 public slots:
  // As a drop does: the files join the end of the list, an archive (told by its signature) as its
  // entries, once they have been read.
  void AddFiles(const QStringList& paths);

 private slots:
  void Add();
  void OpenArchive();
  void OpenRecent(const QString& archive);
  void Remove();
  // The current item's content from another file, under the item's name and at its place.
  void ReplaceWithFile();
  // An entry copied out and opened with the system's program; its changes are packed at Save.
  void Edit();
  // Save... asks where, proposing the list's own archive; Save to writes over that one.
  void Save();
  void SaveToOwnArchive();
  void ShowListMenu(const QPoint& position);
  void UnpackSelected();
  void UnpackAll();
  // Every opened archive whose entries are listed read to its end and checked as unpacking
  // checks it; nothing is written.
  void TestArchives();

 protected:
  // While a job runs, closing cancels it and the window closes once it has ended. A list that no
  // archive holds as it stands is asked about first.
  void closeEvent(QCloseEvent* event) override;

 private:
  using Sources = std::vector<mod_archive::PackSource>;

  void CreateControls();
  void CreateActions();
  void CreateMenus();
  QAction* NewAction(const QString& text, const char* object_name, const QKeySequence& shortcut);
  QAction* NewListAction(const QString& text, const char* object_name,
                         const QKeySequence& shortcut);
  void SetTabOrder();
  void ConnectSignals();
  // Reads the archives (and the folders of a drop) off the window's thread, then lists them.
  void OpenArchives(const QStringList& archives);
  void AddSources(std::function<std::expected<Sources, QString>(window_common::JobContext&)> read,
                  const QString& first);
  void Append(const Sources& sources);
  // The added files whose names listed entries have, put in those entries' places if the user
  // says so; the rest to append, or nothing when the user cancels.
  std::optional<Sources> PlaceClashingFiles(const Sources& added);
  void ReplaceItem(int row, QListWidgetItem* item);
  void OpenEditedCopy(const QString& copy);
  void TakeEditedCopy(const QString& copy);
  void SaveTo(const std::filesystem::path& archive);
  // The list's count against the archive's limit and its size, for the status line.
  void SayListSummary();
  void UpdateSaveToAction();
  Sources ListedSources() const;
  std::vector<mod_archive::ArchiveEntrySource> ListedEntries(bool selected_only) const;
  void Unpack(const std::vector<mod_archive::ArchiveEntrySource>& entries);
  std::optional<QList<QUrl>> FilesForDrop(const Sources& sources);

  // The controls that would change the list or start other work wait while the job runs.
  template <typename Result>
  void StartJob(const QString& label, const QString& first,
                std::function<Result(window_common::JobContext&)> work,
                std::function<void(Result)> ended) {
    job_.Start<Result>(label, first, std::move(work), std::move(ended));
    UpdateUnpackActions();
  }
  void AfterJob();
  // Reports naming the file that the work names.
  [[nodiscard]] mod_archive::PackProgress ReportTo(window_common::JobContext& context) const;
  // A job's report while it works on `worked_on` (for the test's hook) and the window names
  // `shown`.
  mod_archive::PackProgressAnswer Report(window_common::JobContext& context,
                                         const std::filesystem::path& worked_on,
                                         const std::filesystem::path& shown, std::uint64_t done,
                                         std::uint64_t total) const;
  void SetControlsEnabled(bool enabled);
  void UpdateUnpackActions();

  std::unique_ptr<FileDialog> dlgMain_;
  std::unique_ptr<MessageBoxDialog> message_box_;
  mod_archive::RandomSource& random_;
  Form1Settings settings_;

  window_common::WindowFrame frame_;
  QLabel* Label1_ = nullptr;
  QPushButton* cmdAdd_ = nullptr;
  QPushButton* cmdRemove_ = nullptr;
  QPushButton* cmdSave_ = nullptr;
  DropFileList* lstFiles_ = nullptr;
  QAction* add_ = nullptr;
  QAction* open_archive_ = nullptr;
  QAction* save_ = nullptr;
  QAction* save_to_archive_ = nullptr;
  QAction* select_all_ = nullptr;
  QAction* replace_with_file_ = nullptr;
  QAction* edit_ = nullptr;
  QAction* exit_ = nullptr;
  QAction* remove_ = nullptr;
  QAction* unpack_selected_ = nullptr;
  QAction* unpack_all_ = nullptr;
  QAction* test_archives_ = nullptr;
  QAction* move_up_ = nullptr;
  QAction* move_down_ = nullptr;
  QMenu* list_menu_ = nullptr;
  QMenu* recent_menu_ = nullptr;

  window_common::UserMemory memory_;
  window_common::RecentFiles* recent_archives_ = nullptr;
  std::filesystem::path own_archive_;
  DragOut drag_out_;
  EditedCopies edited_copies_;
  // Each edited copy and the entry it was copied from.
  std::vector<std::pair<QString, mod_archive::ArchiveEntrySource>> edits_;
  // An edited copy changed since the list was last saved: its content is in no archive.
  bool unsaved_edits_ = false;
  // Goes before the list, whose signals it follows.
  std::unique_ptr<ListPreview> preview_;
  // The list as it was last saved, or opened into an empty list: closing over another asks.
  Sources saved_sources_;
  bool close_after_save_ = false;
  // Last, so that it is the first to go: it cancels and waits for its work, which may use the
  // members above.
  window_common::WindowJob job_;
};

}  // namespace mod_creator_window
