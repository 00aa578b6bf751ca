// Form1: its controls and the handlers of Add, Remove, Save and Unpack.
#include "mod_creator_window/form1.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QListWidgetItem>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "mod_archive/archive_entries.h"
#include "mod_archive/error_text.h"
#include "mod_archive/extract_entries.h"
#include "mod_archive/pack.h"
#include "mod_archive/unpack_entries.h"
#include "mod_creator_window/drop_file_list.h"
#include "mod_creator_window/dropped_entries.h"
#include "mod_creator_window/elided_entry_delegate.h"
#include "mod_creator_window/form1_layout.h"
#include "mod_creator_window/list_items.h"
#include "mod_creator_window/list_preview.h"
#include "mod_creator_window/opened_sources.h"
#include "mod_creator_window/selection_moves.h"
#include "mod_creator_window/source_texts.h"
#include "platform/fixed_path.h"
#include "platform/same_file.h"
#include "platform/utf8_path.h"
#include "window_common/context_menu_key.h"
#include "window_common/enter_presses_button.h"
#include "window_common/help_menu.h"
#include "window_common/path_text.h"
#include "window_common/recent_files.h"
#include "window_common/size_text.h"
#include "window_common/status_line.h"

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

// "Unpacked 6 entries into D:\mods\out (2 skipped, 1 kept beside an existing file)".
QString UnpackedText(const mod_archive::UnpackOutcome& outcome, const QString& folder) {
  QStringList besides;
  if (outcome.skipped > 0) {
    besides.append(Form1::tr("%1 skipped", nullptr, window_common::PluralCount(outcome.skipped))
                       .arg(outcome.skipped));
  }
  if (outcome.kept_both > 0) {
    besides.append(Form1::tr("%1 kept beside an existing file", nullptr,
                             window_common::PluralCount(outcome.kept_both))
                       .arg(outcome.kept_both));
  }
  QString text =
      Form1::tr("Unpacked %1 entries into %2", nullptr, window_common::PluralCount(outcome.written))
          .arg(outcome.written)
          .arg(folder);
  if (!besides.isEmpty()) {
    text += QStringLiteral(" (") + besides.join(QStringLiteral(", ")) + QStringLiteral(")");
  }
  return text;
}

// The archive that all of `sources` come from, when they are entries of one archive.
std::filesystem::path OnlyArchiveOf(const std::vector<mod_archive::PackSource>& sources) {
  std::filesystem::path archive;
  for (const mod_archive::PackSource& source : sources) {
    const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source);
    if (entry == nullptr || (!archive.empty() && entry->archive != archive)) {
      return {};
    }
    archive = entry->archive;
  }
  return archive;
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
      memory_(settings_.user_settings),
      job_(*this, QString::fromUtf8(form1_layout::kCaption), settings_.progress_delay,
           [this](bool enabled) { SetControlsEnabled(enabled); }) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  frame_ = window_common::FrameWindow(*this, form1_layout::kClientSize,
                                      window_common::ClientAreaSize::kFixed);
  CreateControls();
  CreateActions();
  CreateMenus();
  SetTabOrder();
  ConnectSignals();
  SayListSummary();
  cmdAdd_->setFocus();
}

// The list goes with QWidget's destructor, after Form1's: its model's last signals must not reach
// a Form1 that is gone.
Form1::~Form1() { lstFiles_->model()->disconnect(this); }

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
  QWidget* const client_area = frame_.client_area;
  Label1_ = new QLabel(QString::fromUtf8(form1_layout::kLabelCaption), client_area);
  Label1_->setObjectName(QStringLiteral("Label1"));
  // A caption of plain text, so no '&' could ever become an access key.
  Label1_->setTextFormat(Qt::PlainText);
  Label1_->move(form1_layout::kLabelPosition);
  Label1_->adjustSize();

  cmdAdd_ =
      CreateButton(client_area, "cmdAdd", form1_layout::kAddCaption, form1_layout::kAddGeometry);
  cmdRemove_ = CreateButton(client_area, "cmdRemove", form1_layout::kRemoveCaption,
                            form1_layout::kRemoveGeometry);
  cmdSave_ =
      CreateButton(client_area, "cmdSave", form1_layout::kSaveCaption, form1_layout::kSaveGeometry);
  // What screen readers and test tools find them by; their object names are no words for a person.
  cmdAdd_->setAccessibleDescription(tr("Adds files to the end of the list"));
  cmdRemove_->setAccessibleDescription(tr("Removes the selected entries from the list"));
  cmdSave_->setAccessibleDescription(tr("Packs the listed files and entries into a mod archive"));

  lstFiles_ = new DropFileList(client_area);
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

// A key of the whole window, as Ctrl+O is in every program.
QAction* Form1::NewAction(const QString& text, const char* object_name,
                          const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromUtf8(object_name));
  action->setShortcut(shortcut);
  addAction(action);
  return action;
}

// Keys that speak of the list's entries work on the list only: elsewhere Delete is not a word
// about them.
QAction* Form1::NewListAction(const QString& text, const char* object_name,
                              const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setObjectName(QString::fromUtf8(object_name));
  action->setShortcut(shortcut);
  action->setShortcutContext(Qt::WidgetShortcut);
  lstFiles_->addAction(action);
  return action;
}

// The menus' and the list's actions and their keys; the controls and their order stay as they
// are.
void Form1::CreateActions() {
  add_ = NewAction(tr("&Add..."), "actionAdd", QKeySequence(Qt::Key_Insert));
  open_archive_ = NewAction(tr("&Open archive..."), "actionOpenArchive", QKeySequence::Open);
  // Save... always asks, as Save As does; Save to writes the list's own archive.
  save_ = NewAction(tr("&Save..."), "actionSave", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  save_to_archive_ =
      NewAction(tr("Save &to archive"), "actionSaveToArchive", QKeySequence::Save);
  exit_ = NewAction(tr("E&xit"), "actionExit", QKeySequence());
  remove_ = NewListAction(tr("&Remove"), "actionRemove", QKeySequence(Qt::Key_Delete));
  move_up_ = NewListAction(tr("Move &up"), "actionMoveUp", Qt::CTRL | Qt::Key_Up);
  move_down_ = NewListAction(tr("Move &down"), "actionMoveDown", Qt::CTRL | Qt::Key_Down);
  select_all_ = NewListAction(tr("Select a&ll"), "actionSelectAll", QKeySequence::SelectAll);
  replace_with_file_ = NewListAction(tr("Replace &with file..."), "actionReplaceWithFile",
                                     QKeySequence(Qt::CTRL | Qt::Key_R));
  edit_ = NewListAction(tr("Ed&it..."), "actionEdit", QKeySequence(Qt::Key_F4));
  // E for extract, as archivers have it.
  unpack_selected_ =
      NewAction(tr("Unpack &selected..."), "actionUnpackSelected", Qt::CTRL | Qt::Key_E);
  unpack_all_ = NewAction(tr("Unpack &all..."), "actionUnpackAll", Qt::CTRL | Qt::SHIFT | Qt::Key_E);
  test_archives_ = NewAction(tr("&Test archive"), "actionTestArchive", Qt::CTRL | Qt::Key_T);

  list_menu_ = new QMenu(this);
  list_menu_->setObjectName(QStringLiteral("listMenu"));
  list_menu_->setAccessibleName(tr("Files menu"));
  list_menu_->addAction(open_archive_);
  list_menu_->addAction(remove_);
  list_menu_->addAction(move_up_);
  list_menu_->addAction(move_down_);
  list_menu_->addAction(replace_with_file_);
  list_menu_->addAction(edit_);
  list_menu_->addSeparator();
  list_menu_->addAction(unpack_selected_);
  list_menu_->addAction(unpack_all_);
  // The preview opens with Space on the list and follows its current item.
  preview_ = std::make_unique<ListPreview>(*lstFiles_, *this);
  list_menu_->addSeparator();
  list_menu_->addAction(preview_->Action());
  UpdateUnpackActions();
  UpdateSaveToAction();
  // The right button and the Menu key alike.
  lstFiles_->setContextMenuPolicy(Qt::CustomContextMenu);
  window_common::OpenContextMenuOnShiftF10(*lstFiles_);
}

void Form1::CreateMenus() {
  QMenuBar& bar = *frame_.menu_bar;
  QMenu* file = bar.addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  file->addAction(open_archive_);
  recent_menu_ = file->addMenu(tr("Open &recent"));
  recent_menu_->setObjectName(QStringLiteral("recentMenu"));
  recent_archives_ = new window_common::RecentFiles(memory_, QStringLiteral("recentArchives"),
                                                    *recent_menu_, this);
  file->addSeparator();
  file->addAction(save_);
  file->addAction(save_to_archive_);
  file->addSeparator();
  file->addAction(exit_);

  QMenu* edit = bar.addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  edit->addActions({add_, remove_, move_up_, move_down_});
  edit->addSeparator();
  edit->addActions({replace_with_file_, edit_});
  edit->addSeparator();
  edit->addAction(select_all_);

  QMenu* archive = bar.addMenu(tr("&Archive"));
  archive->setObjectName(QStringLiteral("archiveMenu"));
  archive->addActions({unpack_selected_, unpack_all_});
  archive->addSeparator();
  archive->addAction(test_archives_);
  archive->addAction(preview_->Action());

  window_common::AddHelpMenu(
      bar, *this,
      {QString::fromUtf8(form1_layout::kCaption),
       tr("Packs files into a mod archive for Plumora, and unpacks such archives.")});
  for (QMenu* menu : bar.findChildren<QMenu*>()) {
    menu->setAccessibleName(menu->title().remove(QLatin1Char('&')));
  }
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
  connect(add_, &QAction::triggered, this, &Form1::Add);
  connect(save_, &QAction::triggered, this, &Form1::Save);
  connect(save_to_archive_, &QAction::triggered, this, &Form1::SaveToOwnArchive);
  connect(exit_, &QAction::triggered, this, &QWidget::close);
  connect(select_all_, &QAction::triggered, this, [this] {
    lstFiles_->setFocus();
    lstFiles_->selectAll();
  });
  connect(recent_archives_, &window_common::RecentFiles::Chosen, this, &Form1::OpenRecent);
  connect(replace_with_file_, &QAction::triggered, this, &Form1::ReplaceWithFile);
  connect(edit_, &QAction::triggered, this, &Form1::Edit);
  connect(&edited_copies_, &EditedCopies::Changed, this, &Form1::TakeEditedCopy);
  connect(lstFiles_, &DropFileList::FilesDropped, this, &Form1::AddFiles);
  lstFiles_->SetFilesOfSources([form = QPointer<Form1>(this)](const Sources& sources) {
    return form != nullptr ? form->FilesForDrop(sources) : std::nullopt;
  });
  connect(lstFiles_, &QWidget::customContextMenuRequested, this, &Form1::ShowListMenu);
  connect(open_archive_, &QAction::triggered, this, &Form1::OpenArchive);
  connect(remove_, &QAction::triggered, this, &Form1::Remove);
  connect(move_up_, &QAction::triggered, this,
          [this] { MoveSelectedEntries(*lstFiles_, MoveDirection::kUp); });
  connect(move_down_, &QAction::triggered, this,
          [this] { MoveSelectedEntries(*lstFiles_, MoveDirection::kDown); });
  connect(unpack_selected_, &QAction::triggered, this, &Form1::UnpackSelected);
  connect(unpack_all_, &QAction::triggered, this, &Form1::UnpackAll);
  connect(test_archives_, &QAction::triggered, this, &Form1::TestArchives);
  connect(&job_, &window_common::WindowJob::Ended, this, &Form1::AfterJob);
  // Whatever changes which entries are listed or selected.
  connect(lstFiles_, &QListWidget::itemSelectionChanged, this, &Form1::UpdateUnpackActions);
  QAbstractItemModel* model = lstFiles_->model();
  connect(model, &QAbstractItemModel::rowsInserted, this, &Form1::UpdateUnpackActions);
  connect(model, &QAbstractItemModel::rowsRemoved, this, &Form1::UpdateUnpackActions);
  connect(model, &QAbstractItemModel::modelReset, this, &Form1::UpdateUnpackActions);
  connect(model, &QAbstractItemModel::dataChanged, this, &Form1::UpdateUnpackActions);
  for (const auto change : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
    connect(model, change, this, &Form1::SayListSummary);
  }
}

// Adds the paths as the dialog gives them, in its order: whether they can be
// packed is Save's question, answered when the user saves.
void Form1::Add() {
  if (job_.Busy() || !dlgMain_->ShowOpen(memory_.StartFolder(QStringLiteral("files")))) {
    return;
  }
  memory_.RememberFolderOf(QStringLiteral("files"), dlgMain_->FileName());
  Sources files;
  for (const QString& file : dlgMain_->FileNames()) {
    files.emplace_back(window_common::PathFromText(file));
  }
  if (const auto rest = PlaceClashingFiles(files)) {
    Append(*rest);
  }
}

// The user asked for archives: a file that is none is named with the reason, as a damaged one is.
void Form1::OpenArchive() {
  if (job_.Busy() || !dlgMain_->ShowOpenArchive(memory_.StartFolder(QStringLiteral("archives")))) {
    return;
  }
  memory_.RememberFolderOf(QStringLiteral("archives"), dlgMain_->FileName());
  OpenArchives(dlgMain_->FileNames());
}

// A recent archive that has gone since is said so, and leaves the menu.
void Form1::OpenRecent(const QString& archive) {
  if (job_.Busy()) {
    return;
  }
  if (!QFileInfo::exists(archive)) {
    recent_archives_->Remove(archive);
    message_box_->Show(tr("%1: no such file; it is taken off the recent archives.")
                           .arg(QDir::toNativeSeparators(archive)));
    return;
  }
  OpenArchives({archive});
}

void Form1::OpenArchives(const QStringList& archives) {
  for (const QString& archive : archives) {
    recent_archives_->Add(archive);
  }
  AddSources(
      [this, archives](window_common::JobContext& context) -> std::expected<Sources, QString> {
        Sources entries;
        for (const QString& archive : archives) {
          const auto opened = EntriesOfArchive(archive, ReportTo(context));
          if (!opened) {
            return std::unexpected(opened.error());
          }
          entries.insert(entries.end(), opened->begin(), opened->end());
        }
        return entries;
      },
      archives.value(0));
}

void Form1::AddFiles(const QStringList& paths) {
  if (job_.Busy() || paths.isEmpty()) {
    return;
  }
  AddSources(
      [this, paths](window_common::JobContext& context) -> std::expected<Sources, QString> {
        const auto entries = EntriesOfDrop(paths);
        if (!entries) {
          return std::unexpected(entries.error());
        }
        return SourcesOf(*entries, ReportTo(context));
      },
      paths.front());
}

void Form1::AddSources(
    std::function<std::expected<Sources, QString>(window_common::JobContext&)> read,
    const QString& first) {
  const auto list = [this](const std::expected<Sources, QString>& sources) {
    // Cancelled: nothing of it is listed, and the user who cancelled needs no word of it.
    if (job_.Cancelled()) {
      return;
    }
    if (!sources) {
      frame_.status_line->Say(tr("Nothing listed: %1").arg(sources.error()));
      message_box_->Show(sources.error());
      return;
    }
    const bool opened_alone = lstFiles_->count() == 0;
    const auto rest = PlaceClashingFiles(*sources);
    if (!rest) {
      return;
    }
    Append(*rest);
    // What an archive opened alone holds is what closing compares with, and where Save to writes.
    if (opened_alone) {
      saved_sources_ = ListedSources();
      own_archive_ = OnlyArchiveOf(saved_sources_);
      UpdateSaveToAction();
    }
  };
  StartJob<std::expected<Sources, QString>>(tr("Opening %1"), QDir::toNativeSeparators(first),
                                            std::move(read), list);
}

// The sources stay listed past the archive's limit, so that the user chooses which to remove.
void Form1::Append(const Sources& sources) {
  for (const mod_archive::PackSource& source : sources) {
    lstFiles_->addItem(NewListItem(source));
  }
  const auto count = static_cast<std::size_t>(lstFiles_->count());
  if (!sources.empty() && count > static_cast<std::size_t>(mod_archive::kMaxEntries)) {
    message_box_->Show(QString::fromStdString(mod_archive::ListTooLongText(count)));
  }
}

void Form1::ShowListMenu(const QPoint& position) {
  list_menu_->popup(lstFiles_->viewport()->mapToGlobal(position));
}

void Form1::Remove() {
  if (!job_.Busy()) {
    RemoveSelectedEntries(*lstFiles_);
  }
}

Form1::Sources Form1::ListedSources() const {
  Sources sources;
  sources.reserve(static_cast<std::size_t>(lstFiles_->count()));
  for (int row = 0; row < lstFiles_->count(); ++row) {
    sources.push_back(SourceOfItem(*lstFiles_->item(row)));
  }
  return sources;
}

namespace {

// A save, and the archive read again where it replaced one whose entries are listed.
struct Saved {
  std::expected<void, mod_archive::ArchiveError> packed;
  std::optional<std::vector<mod_archive::ArchiveEntrySource>> listed_again;
  std::uint64_t size = 0;  // of the archive written
};

}  // namespace

// Saved over an archive whose entries are listed, those entries now stand at their rows in the new
// archive: the items follow them there, so that the next save finds them.
void Form1::Save() {
  const QString start =
      own_archive_.empty() ? memory_.StartFolder(QStringLiteral("archives")) : NativeText(own_archive_);
  if (job_.Busy() || !dlgMain_->ShowSave(start)) {
    return;
  }
  memory_.RememberFolderOf(QStringLiteral("archives"), dlgMain_->FileName());
  SaveTo(window_common::PathFromText(dlgMain_->FileName()));
}

void Form1::SaveToOwnArchive() {
  if (!job_.Busy() && !own_archive_.empty()) {
    SaveTo(own_archive_);
  }
}

void Form1::SaveTo(const std::filesystem::path& archive) {
  Sources sources = ListedSources();
  std::vector<int> rows_of_archive;
  for (std::size_t row = 0; row < sources.size(); ++row) {
    const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&sources[row]);
    if (entry != nullptr && platform::IsSameFile(entry->archive, archive)) {
      rows_of_archive.push_back(static_cast<int>(row));
    }
  }
  const bool list_again = !rows_of_archive.empty();
  StartJob<Saved>(
      tr("Saving %1"), NativeText(archive),
      [this, archive, sources = std::move(sources),
       list_again](window_common::JobContext& context) {
        Saved saved{
            mod_archive::Pack(archive, sources, random_,
                              [this, &context, &archive](const std::filesystem::path& source,
                                                         std::uint64_t done, std::uint64_t total) {
                                // The archive being written, whichever source is read.
                                return Report(context, source, archive, done, total);
                              }),
            std::nullopt};
        if (saved.packed && list_again) {
          if (auto entries = mod_archive::ReadArchiveEntries(archive)) {
            saved.listed_again = std::move(*entries);
          }
        }
        std::error_code unknown;
        saved.size = std::filesystem::file_size(archive, unknown);
        return saved;
      },
      [this, archive, rows_of_archive](const Saved& saved) {
        if (!saved.packed) {
          const mod_archive::ArchiveError& error = saved.packed.error();
          // The user who cancelled knows that nothing was saved: the status line says it, quietly.
          if (error.code == mod_archive::ArchiveErrorCode::kCancelled) {
            frame_.status_line->Say(ErrorText(error));
          } else {
            frame_.status_line->Say(tr("Nothing written: %1").arg(ErrorText(error)));
            message_box_->Show(ErrorText(error));
          }
          return;
        }
        if (saved.listed_again &&
            saved.listed_again->size() == static_cast<std::size_t>(lstFiles_->count())) {
          for (const int row : rows_of_archive) {
            ShowEntry(*lstFiles_->item(row), (*saved.listed_again)[static_cast<std::size_t>(row)]);
          }
        }
        saved_sources_ = ListedSources();
        unsaved_edits_ = false;
        own_archive_ = archive;
        recent_archives_->Add(NativeText(archive));
        UpdateSaveToAction();
        frame_.status_line->Say(tr("Saved %1: %2 entries, %3", nullptr, lstFiles_->count())
                                    .arg(FileNameOf(archive))
                                    .arg(lstFiles_->count())
                                    .arg(window_common::SizeText(saved.size)));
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

// Into the one folder, each archive's entries in turn; the first failure ends the unpack. Replace
// all holds for the rest of it, across its archives too.
// The dialog proposes a folder beside the archive, named after it.
void Form1::Unpack(const std::vector<mod_archive::ArchiveEntrySource>& entries) {
  if (job_.Busy() || entries.empty()) {
    return;
  }
  const std::filesystem::path& archive = entries.front().archive;
  std::filesystem::path proposed = archive.parent_path() / archive.stem();
  if (proposed == archive) {
    proposed += "-unpacked";
  }
  if (!dlgMain_->ShowFolder(NativeText(proposed))) {
    return;
  }
  const std::filesystem::path folder = window_common::PathFromText(dlgMain_->FileName());
  using Unpacked = std::expected<mod_archive::UnpackOutcome, mod_archive::ArchiveError>;
  StartJob<Unpacked>(
      tr("Unpacking %1"), NativeText(folder / platform::PathFromUtf8(entries.front().name)),
      [this, entries, folder,
       question = settings_.replace_question](window_common::JobContext& context) -> Unpacked {
        const auto ask = [&context, &question](const mod_archive::ExistingFileQuestion& asked) {
          return context.Ask<mod_archive::ExistingFileAnswer>(
              [question, asked] { return question->Ask(asked); },
              mod_archive::ExistingFileAnswer::kCancel);
        };
        return mod_archive::UnpackEntries(entries, folder, ask, ReportTo(context));
      },
      [this, folder](const Unpacked& unpacked) {
        if (unpacked) {
          frame_.status_line->Say(UnpackedText(*unpacked, NativeText(folder)));
          return;
        }
        // A cancel that kept files says which stay; one that kept none needs no word.
        const mod_archive::ArchiveError& error = unpacked.error();
        frame_.status_line->Say(ErrorText(error));
        if (error.code != mod_archive::ArchiveErrorCode::kCancelled || error.kept_count > 0) {
          message_box_->Show(ErrorText(error));
        }
      });
}

// Asked by a drop outside the list, while the drag is still on: the entries not copied out before
// are copied now, off the window's thread, which meanwhile goes on with its events here.
std::optional<QList<QUrl>> Form1::FilesForDrop(const Sources& sources) {
  QList<QUrl> urls;
  std::vector<mod_archive::ArchiveEntrySource> missing;
  std::vector<qsizetype> missing_positions;
  for (const mod_archive::PackSource& source : sources) {
    const auto* entry = std::get_if<mod_archive::ArchiveEntrySource>(&source);
    if (entry == nullptr) {
      urls.append(QUrl::fromLocalFile(window_common::TextFromPath(FileOf(source))));
      continue;
    }
    const auto copy = drag_out_.CopyOf(*entry);
    if (!copy) {
      missing_positions.push_back(urls.size());
      missing.push_back(*entry);
    }
    urls.append(copy ? QUrl::fromLocalFile(window_common::TextFromPath(*copy)) : QUrl());
  }
  if (missing.empty()) {
    return urls;
  }
  if (job_.Busy()) {
    return std::nullopt;
  }
  const auto folder = drag_out_.NewFolder();
  if (!folder) {
    QTimer::singleShot(0, this, [this, text = folder.error()] { message_box_->Show(text); });
    return std::nullopt;
  }
  using Copies = std::expected<std::vector<std::filesystem::path>, mod_archive::ArchiveError>;
  // Shared: a quit of every loop (the program ended from outside) may end this wait before the
  // job, whose end then comes to a drop long gone.
  const auto copied = std::make_shared<std::optional<Copies>>();
  StartJob<Copies>(
      tr("Copying %1"), NativeText(missing.front().archive),
      [this, missing, folder = *folder](window_common::JobContext& context) {
        return mod_archive::ExtractEntries(missing, folder, ReportTo(context));
      },
      [copied](Copies copies) { *copied = std::move(copies); });
  QEventLoop wait;
  connect(&job_, &window_common::WindowJob::Ended, &wait, &QEventLoop::quit);
  wait.exec();
  if (!*copied) {
    job_.Cancel();
    return std::nullopt;
  }
  if (!**copied) {
    // After the drop has returned: the file manager waits for it, and would wait for the box.
    if ((*copied)->error().code != mod_archive::ArchiveErrorCode::kCancelled) {
      QTimer::singleShot(
          0, this, [this, text = ErrorText((*copied)->error())] { message_box_->Show(text); });
    }
    return std::nullopt;
  }
  const std::vector<std::filesystem::path>& files = ***copied;
  for (std::size_t index = 0; index < missing.size(); ++index) {
    drag_out_.Remember(missing[index], files[index]);
    urls[missing_positions[index]] = QUrl::fromLocalFile(window_common::TextFromPath(files[index]));
  }
  return urls;
}

void Form1::AfterJob() {
  UpdateUnpackActions();
  UpdateSaveToAction();
  emit WorkEnded();
  // The save that the close question asked for: the window goes once the list is in an archive.
  if (std::exchange(close_after_save_, false) && ListedSources() == saved_sources_) {
    close();
  }
}

mod_archive::PackProgress Form1::ReportTo(window_common::JobContext& context) const {
  return [this, &context](const std::filesystem::path& file, std::uint64_t done,
                          std::uint64_t total) { return Report(context, file, file, done, total); };
}

mod_archive::PackProgressAnswer Form1::Report(window_common::JobContext& context,
                                              const std::filesystem::path& worked_on,
                                              const std::filesystem::path& shown,
                                              std::uint64_t done, std::uint64_t total) const {
  if (settings_.on_worker_report) {
    settings_.on_worker_report(worked_on);
  }
  return context.Report(NativeText(shown), done, total) ? mod_archive::PackProgressAnswer::kContinue
                                                        : mod_archive::PackProgressAnswer::kCancel;
}

void Form1::closeEvent(QCloseEvent* event) {
  if (job_.HoldClose()) {
    event->ignore();
    return;
  }
  if (ListedSources() != saved_sources_ || unsaved_edits_) {
    switch (settings_.unsaved_list_question->Ask()) {
      case UnsavedListAnswer::kSave:
        event->ignore();
        Save();
        // A cancelled save dialog started nothing: the window stays, as after Cancel.
        close_after_save_ = job_.Busy();
        return;
      case UnsavedListAnswer::kCancel:
        event->ignore();
        return;
      case UnsavedListAnswer::kDiscard:
        break;
    }
  }
  QWidget::closeEvent(event);
}

void Form1::SetControlsEnabled(bool enabled) {
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmdAdd_, cmdRemove_, cmdSave_, lstFiles_}) {
    control->setEnabled(enabled);
  }
  // The menus reach them while the list is disabled.
  for (QAction* action : {add_, open_archive_, save_, remove_, move_up_, move_down_, select_all_,
                          replace_with_file_, edit_}) {
    action->setEnabled(enabled);
  }
  recent_menu_->setEnabled(enabled && !recent_archives_->Files().isEmpty());
  UpdateSaveToAction();
}

void Form1::UpdateSaveToAction() {
  save_to_archive_->setText(own_archive_.empty()
                                ? tr("Save &to archive")
                                : tr("Save &to %1").arg(FileNameOf(own_archive_)));
  save_to_archive_->setEnabled(!job_.Busy() && !own_archive_.empty());
}

void Form1::SayListSummary() {
  std::uint64_t total = 0;
  for (int row = 0; row < lstFiles_->count(); ++row) {
    total += ListedSize(*lstFiles_->item(row)).value_or(0);
  }
  const int count = lstFiles_->count();
  QString summary = tr("%1 of %2 entries, %3", nullptr, mod_archive::kMaxEntries)
                        .arg(count)
                        .arg(mod_archive::kMaxEntries)
                        .arg(window_common::SizeText(total));
  if (count > mod_archive::kMaxEntries) {
    summary += tr(" (%1 too many)").arg(count - mod_archive::kMaxEntries);
  }
  frame_.status_line->Say(summary);
}

void Form1::UpdateUnpackActions() {
  unpack_selected_->setEnabled(!job_.Busy() && !ListedEntries(true).empty());
  unpack_all_->setEnabled(!job_.Busy() && !ListedEntries(false).empty());
  test_archives_->setEnabled(unpack_all_->isEnabled());
  const QListWidgetItem* current = lstFiles_->currentItem();
  const bool one = !job_.Busy() && current != nullptr && current->isSelected();
  replace_with_file_->setEnabled(one);
  edit_->setEnabled(one);
}

}  // namespace mod_creator_window
