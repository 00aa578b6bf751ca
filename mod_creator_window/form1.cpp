// Form1: its controls and the handlers of Add, Remove, Save and Unpack.
#include "mod_creator_window/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <utility>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_archive/unpack_entries.h"
#include "mod_creator_window/background_task.h"
#include "mod_creator_window/drop_file_list.h"
#include "mod_creator_window/dropped_entries.h"
#include "mod_creator_window/elided_entry_delegate.h"
#include "mod_creator_window/form1_layout.h"
#include "mod_creator_window/list_items.h"
#include "mod_creator_window/opened_sources.h"
#include "mod_creator_window/progress_relay.h"
#include "mod_creator_window/replace_relay.h"
#include "mod_creator_window/selection_moves.h"
#include "platform/fixed_path.h"
#include "platform/same_file.h"
#include "platform/utf8_path.h"
#include "window_common/enter_presses_button.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

QPushButton* CreateButton(QWidget* parent, const char* object_name, const char* caption,
                          const QRect& geometry) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(object_name));
  button->setAccessibleName(QString::fromUtf8(caption));
  button->setGeometry(geometry);
  // A default button would take Enter from the list; Enter on the focused button itself is a
  // press, as on Windows.
  button->setAutoDefault(false);
  button->setDefault(false);
  window_common::MakeEnterPressButton(*button);
  return button;
}

// Each archive's entries together, the archives in the order of their first listed entry.
std::vector<std::vector<mod_archive::ArchiveEntrySource>> ByArchive(
    const std::vector<mod_archive::ArchiveEntrySource>& entries) {
  std::vector<std::vector<mod_archive::ArchiveEntrySource>> groups;
  for (const mod_archive::ArchiveEntrySource& entry : entries) {
    auto group = std::ranges::find_if(
        groups, [&entry](const auto& listed) { return listed.front().archive == entry.archive; });
    if (group == groups.end()) {
      groups.emplace_back();
      group = std::prev(groups.end());
    }
    group->push_back(entry);
  }
  return groups;
}

// What the progress names at first: the file of the first listed source, or of the first entry.
std::filesystem::path FileOf(const mod_archive::PackSource& source) {
  if (const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source)) {
    return entry->archive;
  }
  return std::get<std::filesystem::path>(source);
}

}  // namespace

Form1::Form1(std::unique_ptr<FileDialog> dlgMain, std::unique_ptr<MessageBoxDialog> message_box,
             mod_archive::RandomSource& random, Form1Settings settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      dlgMain_(std::move(dlgMain)),
      message_box_(std::move(message_box)),
      random_(random),
      settings_(std::move(settings)),
      task_(std::make_unique<BackgroundTask>()) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  setFixedSize(form1_layout::kClientSize);
  CreateControls();
  CreateActions();
  SetTabOrder();
  ConnectSignals();
  cmdAdd_->setFocus();
}

// The worker may be waiting for an answer that will never come now.
Form1::~Form1() { CancelWork(); }

// Unpack's own outcome goes unreported, but a system without drive C: gives it nothing to try.
void Form1::UnpackGraphics() {
  if (!settings_.graphics) {
    message_box_->Show(
        QString::fromStdString(platform::FormatFixedPathError(settings_.graphics.error())));
    return;
  }
  UnpackGraphicsFrom(*settings_.graphics);
}

void Form1::CreateControls() {
  Label1_ = new QLabel(QString::fromUtf8(form1_layout::kLabelCaption), this);
  Label1_->setObjectName(QStringLiteral("Label1"));
  // A caption of plain text, so no '&' could ever become an access key.
  Label1_->setTextFormat(Qt::PlainText);
  Label1_->move(form1_layout::kLabelPosition);
  Label1_->adjustSize();

  cmdAdd_ = CreateButton(this, "cmdAdd", form1_layout::kAddCaption, form1_layout::kAddGeometry);
  cmdRemove_ =
      CreateButton(this, "cmdRemove", form1_layout::kRemoveCaption, form1_layout::kRemoveGeometry);
  cmdSave_ = CreateButton(this, "cmdSave", form1_layout::kSaveCaption, form1_layout::kSaveGeometry);
  // What screen readers and test tools find them by; their object names are no words for a person.
  cmdAdd_->setAccessibleDescription(tr("Adds files to the end of the list"));
  cmdRemove_->setAccessibleDescription(tr("Removes the selected entries from the list"));
  cmdSave_->setAccessibleDescription(tr("Packs the listed files and entries into a mod archive"));

  lstFiles_ = new DropFileList(this);
  lstFiles_->setObjectName(QStringLiteral("lstFiles"));
  lstFiles_->setAccessibleName(QString::fromUtf8(form1_layout::kLabelCaption));
  lstFiles_->setAccessibleDescription(
      tr("The files and archive entries to pack, in the order they are stored"));
  lstFiles_->setGeometry(form1_layout::kListGeometry);
  lstFiles_->setSortingEnabled(false);
  lstFiles_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  // The window cannot grow, so a long path is shortened where it shows, and whole in its tooltip.
  lstFiles_->setItemDelegate(new ElidedEntryDelegate(lstFiles_));
}

// Keys that speak of the list's entries work on the list only.
QAction* Form1::NewListAction(const QString& text, const char* object_name,
                              const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromUtf8(object_name));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetShortcut);
  lstFiles_->addAction(action);
  return action;
}

// The list's menu and its keys; the controls and their order stay as they are.
void Form1::CreateActions() {
  open_archive_ = new QAction(tr("Open archive..."), this);
  open_archive_->setObjectName(QStringLiteral("actionOpenArchive"));
  open_archive_->setShortcut(QKeySequence::Open);
  // Anywhere in the window, as Ctrl+O is in every program.
  addAction(open_archive_);

  remove_ = new QAction(tr("Remove"), this);
  remove_->setObjectName(QStringLiteral("actionRemove"));
  remove_->setShortcut(QKeySequence(Qt::Key_Delete));
  // On the list only: elsewhere Delete is not a word about the list's entries.
  remove_->setShortcutContext(Qt::WidgetShortcut);
  lstFiles_->addAction(remove_);

  move_up_ = NewListAction(tr("Move up"), "actionMoveUp", Qt::CTRL | Qt::Key_Up);
  move_down_ = NewListAction(tr("Move down"), "actionMoveDown", Qt::CTRL | Qt::Key_Down);

  // Anywhere in the window, as Ctrl+O; E for extract, as archivers have it.
  unpack_selected_ = new QAction(tr("Unpack selected..."), this);
  unpack_selected_->setObjectName(QStringLiteral("actionUnpackSelected"));
  unpack_selected_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
  addAction(unpack_selected_);
  unpack_all_ = new QAction(tr("Unpack all..."), this);
  unpack_all_->setObjectName(QStringLiteral("actionUnpackAll"));
  unpack_all_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
  addAction(unpack_all_);

  list_menu_ = new QMenu(this);
  list_menu_->setObjectName(QStringLiteral("listMenu"));
  list_menu_->setAccessibleName(tr("Files menu"));
  list_menu_->addAction(open_archive_);
  list_menu_->addAction(remove_);
  list_menu_->addAction(move_up_);
  list_menu_->addAction(move_down_);
  list_menu_->addSeparator();
  list_menu_->addAction(unpack_selected_);
  list_menu_->addAction(unpack_all_);
  UpdateUnpackActions();
  // The right button and the Menu key alike.
  lstFiles_->setContextMenuPolicy(Qt::CustomContextMenu);
}

void Form1::SetTabOrder() {
  setTabOrder(cmdAdd_, lstFiles_);
  setTabOrder(lstFiles_, cmdSave_);
  setTabOrder(cmdSave_, cmdRemove_);
}

void Form1::ConnectSignals() {
  connect(cmdAdd_, &QPushButton::clicked, this, &Form1::Add);
  connect(cmdRemove_, &QPushButton::clicked, this, &Form1::Remove);
  connect(cmdSave_, &QPushButton::clicked, this, &Form1::Save);
  connect(lstFiles_, &DropFileList::FilesDropped, this, &Form1::AddFiles);
  connect(lstFiles_, &DropFileList::DragRefused, this,
          [this](const QString& text) { ShowMessage(text, Report::kAfterDrop); });
  connect(lstFiles_, &QWidget::customContextMenuRequested, this, &Form1::ShowListMenu);
  connect(open_archive_, &QAction::triggered, this, &Form1::OpenArchive);
  connect(remove_, &QAction::triggered, this, &Form1::Remove);
  connect(move_up_, &QAction::triggered, this,
          [this] { MoveSelectedEntries(*lstFiles_, MoveDirection::kUp); });
  connect(move_down_, &QAction::triggered, this,
          [this] { MoveSelectedEntries(*lstFiles_, MoveDirection::kDown); });
  connect(unpack_selected_, &QAction::triggered, this, &Form1::UnpackSelected);
  connect(unpack_all_, &QAction::triggered, this, &Form1::UnpackAll);
  connect(task_.get(), &BackgroundTask::Finished, this, &Form1::EndWork);
  // Whatever changes which entries are listed or selected.
  connect(lstFiles_, &QListWidget::itemSelectionChanged, this, &Form1::UpdateUnpackActions);
  QAbstractItemModel* model = lstFiles_->model();
  connect(model, &QAbstractItemModel::rowsInserted, this, &Form1::UpdateUnpackActions);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &Form1::UpdateUnpackActions);
  connect(model, &QAbstractItemModel::modelReset, this, &Form1::UpdateUnpackActions);
  connect(model, &QAbstractItemModel::dataChanged, this, &Form1::UpdateUnpackActions);
}

// Adds the paths as the dialog gives them, in its order: whether they can be
// packed is Save's question, answered when the user saves.
void Form1::Add() {
  if (!dlgMain_->ShowOpen()) {
    return;
  }
  std::vector<mod_archive::PackSource> files;
  for (const QString& file : dlgMain_->FileNames()) {
    files.emplace_back(window_common::PathFromText(file));
  }
  Append(files, Report::kNow);
}

// The user asked for archives: a file that is none is named with the reason, as a damaged one is.
void Form1::OpenArchive() {
  if (!dlgMain_->ShowOpenArchive()) {
    return;
  }
  std::vector<mod_archive::PackSource> entries;
  for (const QString& archive : dlgMain_->FileNames()) {
    const auto opened = EntriesOfArchive(archive);
    if (!opened) {
      message_box_->Show(opened.error());
      return;
    }
    entries.insert(entries.end(), opened->begin(), opened->end());
  }
  Append(entries, Report::kNow);
}

void Form1::AddFiles(const QStringList& paths) {
  const auto entries = EntriesOfDrop(paths);
  if (!entries) {
    ShowMessage(entries.error(), Report::kAfterDrop);
    return;
  }
  const auto sources = SourcesOf(*entries);
  if (!sources) {
    ShowMessage(sources.error(), Report::kAfterDrop);
    return;
  }
  Append(*sources, Report::kAfterDrop);
}

// The sources stay listed past the archive's limit, so that the user chooses which to remove.
void Form1::Append(const std::vector<mod_archive::PackSource>& sources, Report report) {
  for (const mod_archive::PackSource& source : sources) {
    lstFiles_->addItem(NewListItem(source));
  }
  const auto count = static_cast<std::size_t>(lstFiles_->count());
  if (!sources.empty() && count > static_cast<std::size_t>(mod_archive::kMaxEntries)) {
    ShowMessage(QString::fromStdString(mod_archive::ListTooLongText(count)), report);
  }
}

void Form1::ShowMessage(const QString& text, Report report) {
  if (report == Report::kNow) {
    message_box_->Show(text);
    return;
  }
  // After the drop has returned: the file manager waits for it, and would wait for the box.
  QTimer::singleShot(0, this, [this, text] { message_box_->Show(text); });
}

void Form1::ShowListMenu(const QPoint& position) {
  list_menu_->popup(lstFiles_->viewport()->mapToGlobal(position));
}

void Form1::Remove() { RemoveSelectedEntries(*lstFiles_); }

std::vector<mod_archive::PackSource> Form1::ListedSources() const {
  std::vector<mod_archive::PackSource> sources;
  sources.reserve(static_cast<std::size_t>(lstFiles_->count()));
  for (int row = 0; row < lstFiles_->count(); ++row) {
    sources.push_back(SourceOfItem(*lstFiles_->item(row)));
  }
  return sources;
}

// Saved over an archive whose entries are listed, those entries now stand at their rows in the new
// archive: the items follow them there, so that the next save finds them.
void Form1::FollowSavedArchive(const std::filesystem::path& archive) {
  std::vector<int> rows;
  for (int row = 0; row < lstFiles_->count(); ++row) {
    const auto source = SourceOfItem(*lstFiles_->item(row));
    const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source);
    if (entry != nullptr && platform::IsSameFile(entry->archive, archive)) {
      rows.push_back(row);
    }
  }
  if (rows.empty()) {
    return;
  }
  const auto saved = EntriesOfArchive(window_common::TextFromPath(archive));
  if (!saved || saved->size() != static_cast<std::size_t>(lstFiles_->count())) {
    return;
  }
  for (const int row : rows) {
    ShowEntry(*lstFiles_->item(row),
              std::get<mod_archive::ArchiveEntrySource>((*saved)[static_cast<std::size_t>(row)]));
  }
}

void Form1::Save() {
  if (busy_ || !dlgMain_->ShowSave()) {
    return;
  }
  const std::filesystem::path archive = window_common::PathFromText(dlgMain_->FileName());
  std::vector<mod_archive::PackSource> sources = ListedSources();
  const std::filesystem::path first = sources.empty() ? archive : FileOf(sources.front());
  StartWork(
      tr("Packing %1"), first,
      [archive, sources = std::move(sources), &random = random_](ProgressRelay& progress) {
        return mod_archive::Pack(archive, sources, random,
                                 [&progress](const std::filesystem::path& source,
                                             std::uint64_t bytes_done, std::uint64_t bytes_total) {
                                   return progress.Report(source, bytes_done, bytes_total);
                                 });
      },
      [this, archive](const WorkResult& packed) {
        // The user who cancelled knows that nothing was saved.
        if (packed) {
          FollowSavedArchive(archive);
        } else if (packed.error().code != mod_archive::ArchiveErrorCode::kCancelled) {
          message_box_->Show(QString::fromStdString(mod_archive::ArchiveErrorText(packed.error())));
        }
      });
}

std::vector<mod_archive::ArchiveEntrySource> Form1::ListedEntries(bool selected_only) const {
  std::vector<mod_archive::ArchiveEntrySource> entries;
  for (int row = 0; row < lstFiles_->count(); ++row) {
    const QListWidgetItem& item = *lstFiles_->item(row);
    if (selected_only && !item.isSelected()) {
      continue;
    }
    const auto source = SourceOfItem(item);
    if (const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source)) {
      entries.push_back(*entry);
    }
  }
  return entries;
}

void Form1::UnpackSelected() { Unpack(ListedEntries(true)); }

void Form1::UnpackAll() { Unpack(ListedEntries(false)); }

// Each archive's entries in turn, into the one folder; the first failure ends the unpack.
void Form1::Unpack(const std::vector<mod_archive::ArchiveEntrySource>& entries) {
  if (busy_ || entries.empty() || !dlgMain_->ShowFolder()) {
    return;
  }
  const std::filesystem::path folder = window_common::PathFromText(dlgMain_->FileName());
  replace_relay_ = std::make_unique<ReplaceRelay>(*settings_.replace_question);
  StartWork(
      tr("Unpacking %1"), folder / platform::PathFromUtf8(entries.front().name),
      [groups = ByArchive(entries), folder,
       replace = replace_relay_.get()](ProgressRelay& progress) -> WorkResult {
        const auto ask = [replace](const std::filesystem::path& target) {
          return replace->Ask(target);
        };
        const auto report = [&progress](const std::filesystem::path& file, std::uint64_t done,
                                        std::uint64_t total) {
          return progress.Report(file, done, total);
        };
        for (const auto& group : groups) {
          const auto unpacked = mod_archive::UnpackEntries(group, folder, ask, report);
          if (!unpacked) {
            return unpacked;
          }
        }
        return {};
      },
      [this](const WorkResult& unpacked) {
        if (!unpacked && unpacked.error().code != mod_archive::ArchiveErrorCode::kCancelled) {
          message_box_->Show(
              QString::fromStdString(mod_archive::ArchiveErrorText(unpacked.error())));
        }
      });
}

// The controls that would change the list or start other work wait, the window itself stays live.
void Form1::StartWork(const QString& label, const std::filesystem::path& first, Work work,
                      std::function<void(const WorkResult&)> ended) {
  busy_ = true;
  ended_ = std::move(ended);
  focus_before_work_ = focusWidget();
  SetControlsEnabled(false);
  UpdateUnpackActions();
  progress_ = std::make_unique<SaveProgress>(this, settings_.progress_delay, label, first);
  relay_ = std::make_unique<ProgressRelay>(
      [progress = progress_.get()](const std::filesystem::path& file, std::uint64_t done,
                                   std::uint64_t total) { progress->Show(file, done, total); },
      [hook = settings_.on_worker_report](const std::filesystem::path& file) {
        if (hook) {
          hook(file);
        }
      });
  progress_->OnCancel([this] { CancelWork(); });
  task_->Start([this, work = std::move(work), relay = relay_.get()] { result_ = work(*relay); });
}

// The progress ends with the work, before any message is shown: alive, its dialog would show
// itself over the message box once the delay had passed, and take the Enter meant for OK.
void Form1::EndWork() {
  progress_.reset();
  relay_.reset();
  replace_relay_.reset();
  SetControlsEnabled(true);
  if (focus_before_work_ != nullptr) {
    focus_before_work_->setFocus();
  }
  const auto ended = std::move(ended_);
  ended_ = nullptr;
  ended(result_);
  busy_ = false;
  UpdateUnpackActions();
  emit WorkEnded();
  if (close_when_ended_) {
    close();
  }
}

void Form1::CancelWork() {
  if (relay_) {
    relay_->Cancel();
  }
  if (replace_relay_) {
    replace_relay_->Abandon();
  }
}

void Form1::closeEvent(QCloseEvent* event) {
  if (busy_) {
    close_when_ended_ = true;
    CancelWork();
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void Form1::SetControlsEnabled(bool enabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmdAdd_, cmdRemove_, cmdSave_, lstFiles_}) {
    control->setEnabled(enabled);
  }
  open_archive_->setEnabled(enabled);
  remove_->setEnabled(enabled);
}

void Form1::UpdateUnpackActions() {
  unpack_selected_->setEnabled(!busy_ && !ListedEntries(true).empty());
  unpack_all_->setEnabled(!busy_ && !ListedEntries(false).empty());
}

}  // namespace mod_creator_window
