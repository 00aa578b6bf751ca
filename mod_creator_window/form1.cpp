// Form1: its controls and the handlers of Add, Remove and Save.
#include "mod_creator_window/form1.h"

#include <QKeySequence>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <filesystem>
#include <utility>
#include <vector>

#include "mod_archive/error_text.h"
#include "mod_archive/pack.h"
#include "mod_creator_window/drop_file_list.h"
#include "mod_creator_window/dropped_entries.h"
#include "mod_creator_window/form1_layout.h"
#include "platform/fixed_path.h"
#include "window_common/path_text.h"

namespace mod_creator_window {

namespace {

QPushButton* CreateButton(QWidget* parent, const char* object_name, const char* caption,
                          const QRect& geometry) {
  auto* button = new QPushButton(QString::fromUtf8(caption), parent);
  button->setObjectName(QString::fromUtf8(object_name));
  button->setGeometry(geometry);
  // A default button would take Enter from the list.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

Form1::Form1(std::unique_ptr<FileDialog> dlgMain, std::unique_ptr<MessageBoxDialog> message_box,
             mod_archive::RandomSource& random, Form1Settings settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint),
      dlgMain_(std::move(dlgMain)),
      message_box_(std::move(message_box)),
      random_(random),
      settings_(std::move(settings)) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(form1_layout::kCaption));
  setFixedSize(form1_layout::kClientSize);
  CreateControls();
  SetTabOrder();
  ConnectSignals();
  cmdAdd_->setFocus();
}

Form1::~Form1() = default;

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

  lstFiles_ = new DropFileList(this);
  lstFiles_->setObjectName(QStringLiteral("lstFiles"));
  lstFiles_->setGeometry(form1_layout::kListGeometry);
  lstFiles_->setSortingEnabled(false);
  lstFiles_->setSelectionMode(QAbstractItemView::SingleSelection);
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
  // On the list only: elsewhere Delete is not a word about the list's entries.
  auto* remove_key = new QShortcut(QKeySequence(Qt::Key_Delete), lstFiles_);
  remove_key->setContext(Qt::WidgetShortcut);
  connect(remove_key, &QShortcut::activated, this, &Form1::Remove);
}

// Adds the paths as the dialog gives them, in its order: whether they can be
// packed is Save's question, answered when the user saves.
void Form1::Add() {
  if (!dlgMain_->ShowOpen()) {
    return;
  }
  lstFiles_->addItems(dlgMain_->FileNames());
}

void Form1::AddFiles(const QStringList& paths) {
  const auto entries = EntriesOfDrop(paths);
  if (!entries) {
    // After the drop has returned: the file manager waits for it, and would wait for the box.
    QTimer::singleShot(0, this, [this, message = entries.error()] { message_box_->Show(message); });
    return;
  }
  lstFiles_->addItems(*entries);
}

// Takes the selected entry only: the current item of a list that has never
// been clicked is not a choice the user made.
void Form1::Remove() {
  const QList<QListWidgetItem*> selected = lstFiles_->selectedItems();
  if (selected.isEmpty()) {
    return;
  }
  delete lstFiles_->takeItem(lstFiles_->row(selected.front()));
}

std::vector<std::filesystem::path> Form1::ListedFiles() const {
  std::vector<std::filesystem::path> files;
  files.reserve(static_cast<std::size_t>(lstFiles_->count()));
  for (int row = 0; row < lstFiles_->count(); ++row) {
    files.push_back(window_common::PathFromText(lstFiles_->item(row)->text()));
  }
  return files;
}

void Form1::Save() {
  if (!dlgMain_->ShowSave()) {
    return;
  }
  const std::filesystem::path archive = window_common::PathFromText(dlgMain_->FileName());
  const std::vector<std::filesystem::path> sources = ListedFiles();

  // The progress ends with the pack, before any message is shown: alive, its dialog would show
  // itself over the message box once the delay had passed, and take the Enter meant for OK.
  const auto packed = [&] {
    SaveProgress progress(this, settings_.progress_delay);
    return mod_archive::Pack(archive, sources, random_,
                             [&progress](const std::filesystem::path& source,
                                         std::uint64_t bytes_done, std::uint64_t bytes_total) {
                               return progress.Report(source, bytes_done, bytes_total);
                             });
  }();
  // The user who cancelled knows that nothing was saved.
  if (!packed && packed.error().code != mod_archive::ArchiveErrorCode::kCancelled) {
    message_box_->Show(QString::fromStdString(mod_archive::ArchiveErrorText(packed.error())));
  }
}

}  // namespace mod_creator_window
