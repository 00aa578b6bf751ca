// The preview window: its pages, its place beside the main window, and the one read at a time.
#include "mod_creator_window/preview_window.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "mod_archive/content_prefix.h"
#include "window_common/path_text.h"
#include "window_common/place_beside.h"

namespace mod_creator_window {

namespace {

constexpr QSize kFirstSize{480, 360};
// Shorter reads keep the last preview up until theirs replaces it.
constexpr int kReadingNoticeDelayMs = 150;

QPlainTextEdit* CreateTextView(QWidget* parent, const char* object_name, const QString& name,
                               const QString& description) {
  auto* view = new QPlainTextEdit(parent);
  view->setObjectName(QString::fromUtf8(object_name));
  view->setAccessibleName(name);
  view->setAccessibleDescription(description);
  view->setReadOnly(true);
  view->setUndoRedoEnabled(false);
  return view;
}

}  // namespace

PreviewWindow::PreviewWindow(QWidget& main_window, PreviewSettings settings)
    : QWidget(&main_window, Qt::Tool), main_window_(main_window), settings_(std::move(settings)) {
  setObjectName(QStringLiteral("previewWindow"));
  setWindowTitle(tr("Preview"));
  setAccessibleName(tr("Preview"));
  setAccessibleDescription(tr("What the chosen file or entry holds"));
  // The list keeps the keys, so that the preview follows it as the user moves through it.
  setAttribute(Qt::WA_ShowWithoutActivating);
  CreateControls();
  resize(kFirstSize);
  main_window_.installEventFilter(this);
  picture_area_->viewport()->installEventFilter(this);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::CreateControls() {
  details_ = new QLabel(this);
  details_->setObjectName(QStringLiteral("previewDetails"));
  details_->setTextFormat(Qt::PlainText);
  details_->setWordWrap(true);
  details_->setAccessibleDescription(tr("What is previewed"));

  fit_ = new QCheckBox(tr("&Fit"), this);
  fit_->setObjectName(QStringLiteral("previewFit"));
  fit_->setAccessibleName(tr("Fit"));
  fit_->setAccessibleDescription(
      tr("Shows the whole picture in the window instead of at its size"));
  fit_->setEnabled(false);

  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("previewPages"));
  pages_->setAccessibleName(tr("Preview"));

  nothing_ = new QWidget(pages_);
  nothing_->setObjectName(QStringLiteral("previewNothing"));
  nothing_->setAccessibleName(tr("Nothing to show"));

  picture_area_ = new QScrollArea(pages_);
  picture_area_->setObjectName(QStringLiteral("previewPictureArea"));
  picture_area_->setAccessibleName(tr("Picture"));
  picture_area_->setAccessibleDescription(tr("The picture, at its size unless Fit is on"));
  picture_area_->setAlignment(Qt::AlignCenter);
  picture_ = new QLabel;
  picture_->setObjectName(QStringLiteral("previewPicture"));
  picture_->setAccessibleName(tr("Picture"));
  picture_->setAlignment(Qt::AlignCenter);
  picture_area_->setWidget(picture_);

  text_ = CreateTextView(pages_, "previewText", tr("Text"), tr("The text, read-only"));
  bytes_ = CreateTextView(pages_, "previewBytes", tr("Bytes"),
                          tr("Offset, 16 bytes in hex, and the same bytes as ASCII, a line each"));
  bytes_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  bytes_->setLineWrapMode(QPlainTextEdit::NoWrap);

  facts_ = new QLabel(pages_);
  facts_->setObjectName(QStringLiteral("previewFacts"));
  facts_->setTextFormat(Qt::PlainText);
  facts_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  facts_->setAccessibleDescription(tr("The sound's format"));

  for (QWidget* page :
       {nothing_, static_cast<QWidget*>(picture_area_), static_cast<QWidget*>(text_),
        static_cast<QWidget*>(bytes_), static_cast<QWidget*>(facts_)}) {
    pages_->addWidget(page);
  }

  shown_ = new QLabel(this);
  shown_->setObjectName(QStringLiteral("previewShownPart"));
  shown_->setTextFormat(Qt::PlainText);
  shown_->setAccessibleDescription(tr("How much of the file the preview shows"));
  shown_->hide();

  auto* top = new QHBoxLayout;
  top->addWidget(details_, 1);
  top->addWidget(fit_, 0, Qt::AlignTop);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_, 1);
  layout->addWidget(shown_);

  connect(fit_, &QCheckBox::toggled, this, &PreviewWindow::UpdatePicture);
  for (const auto key : {Qt::Key_Escape, Qt::Key_Space}) {
    auto* shortcut = new QShortcut(QKeySequence(key), this);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);
  }
  reading_notice_ = new QTimer(this);
  reading_notice_->setSingleShot(true);
  reading_notice_->setInterval(kReadingNoticeDelayMs);
  connect(reading_notice_, &QTimer::timeout, this,
          [this] { ShowMessage(tr("%1: reading...").arg(wanted_name_)); });
  ShowMessage(tr("Nothing is chosen in the list"));
}

void PreviewWindow::Open() {
  window_common::PlaceBeside(*this, main_window_);
  // Some platforms activate every window they show, whatever it asks for.
  const bool main_active = main_window_.isActiveWindow();
  show();
  if (main_active) {
    main_window_.activateWindow();
  }
}

void PreviewWindow::Follow(const std::optional<mod_archive::PackSource>& source,
                           const QString& name) {
  if (!source) {
    wanted_.reset();
    shown_source_.reset();
    job_.Cancel();
    setWindowTitle(tr("Preview"));
    ShowMessage(tr("Nothing is chosen in the list"));
    return;
  }
  if (source == wanted_ && (job_.Running() || source == shown_source_)) {
    return;
  }
  wanted_ = source;
  wanted_name_ = name;
  setWindowTitle(tr("%1 - Preview").arg(name));
  if (job_.Running()) {
    // Its end starts the read of the source wanted then.
    job_.Cancel();
    return;
  }
  Start(*source, name);
}

void PreviewWindow::Start(const mod_archive::PackSource& source, const QString& name) {
  reading_notice_->start();
  job_.Start<Preview>(
      [source, name, limits = settings_.limits,
       on_read = settings_.on_worker_read](window_common::JobContext& context) {
        const mod_archive::PackProgress progress =
            [&context](const std::filesystem::path& file, std::uint64_t done, std::uint64_t total) {
              return context.Report(window_common::TextFromPath(file), done, total)
                         ? mod_archive::PackProgressAnswer::kContinue
                         : mod_archive::PackProgressAnswer::kCancel;
            };
        return BuildPreview(
            name,
            [&](std::uint64_t max_bytes) {
              if (on_read) {
                on_read(max_bytes);
              }
              return mod_archive::ReadSourcePrefix(source, max_bytes, progress);
            },
            limits);
      },
      [this, source](Preview preview) {
        // A read that the user moved away from, or cancelled, is dropped unseen.
        if (job_.Cancelled() || source != wanted_) {
          if (wanted_) {
            Start(*wanted_, wanted_name_);
          }
          return;
        }
        shown_source_ = source;
        ShowPreview(std::move(preview));
      });
}

void PreviewWindow::ShowPreview(Preview preview) {
  reading_notice_->stop();
  pixmap_ = preview.kind == PreviewKind::kImage ? QPixmap::fromImage(std::move(preview.image))
                                                : QPixmap();
  // Each page lets go of what it showed before, so a large text is not kept behind a picture.
  text_->setPlainText(preview.kind == PreviewKind::kText ? preview.body : QString());
  bytes_->setPlainText(preview.kind == PreviewKind::kBytes ? preview.body : QString());
  facts_->setText(preview.kind == PreviewKind::kWave ? preview.body : QString());
  facts_->setAccessibleName(preview.kind == PreviewKind::kWave ? preview.body : tr("Sound"));
  picture_->setAccessibleDescription(preview.details);
  UpdatePicture();
  fit_->setEnabled(preview.kind == PreviewKind::kImage);
  switch (preview.kind) {
    case PreviewKind::kImage:
      pages_->setCurrentWidget(picture_area_);
      break;
    case PreviewKind::kText:
      pages_->setCurrentWidget(text_);
      break;
    case PreviewKind::kWave:
      pages_->setCurrentWidget(facts_);
      break;
    case PreviewKind::kBytes:
      pages_->setCurrentWidget(bytes_);
      break;
    case PreviewKind::kMessage:
      pages_->setCurrentWidget(nothing_);
      break;
  }
  SetDetails(preview.details, preview.shown);
  emit Shown();
}

void PreviewWindow::ShowMessage(const QString& details) {
  pixmap_ = QPixmap();
  UpdatePicture();
  text_->clear();
  bytes_->clear();
  facts_->clear();
  fit_->setEnabled(false);
  pages_->setCurrentWidget(nothing_);
  SetDetails(details, {});
}

// The label is what a screen reader reads of the preview, so its name is its text.
void PreviewWindow::SetDetails(const QString& details, const QString& shown) {
  details_->setText(details);
  details_->setAccessibleName(details);
  shown_->setText(shown);
  shown_->setAccessibleName(shown.isEmpty() ? tr("All of it shown") : shown);
  shown_->setVisible(!shown.isEmpty());
}

void PreviewWindow::UpdatePicture() {
  const bool fit = fit_->isChecked() && !pixmap_.isNull();
  picture_area_->setWidgetResizable(fit);
  // Fitted, the picture follows the viewport and must not push it out with scroll bars.
  const Qt::ScrollBarPolicy bars = fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
  picture_area_->setHorizontalScrollBarPolicy(bars);
  picture_area_->setVerticalScrollBarPolicy(bars);
  picture_->setSizePolicy(fit ? QSizePolicy::Ignored : QSizePolicy::Preferred,
                          fit ? QSizePolicy::Ignored : QSizePolicy::Preferred);
  if (pixmap_.isNull()) {
    picture_->clear();
    picture_->adjustSize();
    return;
  }
  if (!fit) {
    picture_->setPixmap(pixmap_);
    picture_->adjustSize();
    return;
  }
  const QSize room = picture_area_->viewport()->size();
  // Enlarged, pixel art keeps its edges; reduced, it is smoothed.
  const bool enlarging = pixmap_.width() < room.width() && pixmap_.height() < room.height();
  picture_->setPixmap(pixmap_.scaled(
      room, Qt::KeepAspectRatio, enlarging ? Qt::FastTransformation : Qt::SmoothTransformation));
}

void PreviewWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // The system hides a tool window with its minimised main window, and shows it again after.
  if (event->spontaneous()) {
    return;
  }
  // Whatever it showed is read afresh when it opens again: the files may have changed.
  wanted_.reset();
  shown_source_.reset();
  job_.Cancel();
  emit Closed();
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &main_window_ && event->type() == QEvent::Hide && !event->spontaneous()) {
    close();
  } else if (watched == picture_area_->viewport() && event->type() == QEvent::Resize &&
             fit_->isChecked()) {
    UpdatePicture();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace mod_creator_window
