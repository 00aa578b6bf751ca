// The preview beside the Plumora Mod Creator: the picture, text, sound format or bytes of one
// listed file or entry, read off the window's thread.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "mod_archive/pack_source.h"
#include "mod_creator_window/preview_content.h"
#include "window_common/job.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QStackedWidget;
class QTimer;

namespace mod_creator_window {

// What a test or a benchmark may set apart; a user's preview takes the defaults.
struct PreviewSettings {
  PreviewLimits limits;
  // Runs on the worker before each read, with the bytes it asks for at most; a test holds a read
  // back with it, or counts what is read.
  std::function<void(std::uint64_t max_bytes)> on_worker_read;
};

class PreviewWindow final : public QWidget {
  Q_OBJECT

 public:
  // A tool window of `main_window`, which it keeps beside and never covers.
  explicit PreviewWindow(QWidget& main_window, PreviewSettings settings = {});
  ~PreviewWindow() override;

  // Shows beside the main window, to its right where the screen has room, else to its left,
  // without taking the keys from it.
  void Open();

  // What to show: the source's content once it has been read, or, without one, that nothing is
  // chosen. A read still running for another source is cancelled and its result dropped; only
  // the latest source waits for it, so switching quickly never piles reads up. Shown is `name`.
  void Follow(const std::optional<mod_archive::PackSource>& source, const QString& name);

  // While a read runs or waits for one to end.
  [[nodiscard]] bool Reading() const { return job_.Running(); }

 signals:
  // A read's preview is on screen.
  void Shown();
  // The window has been hidden, by Escape, Space, its close button or its main window's going.
  void Closed();

 protected:
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateControls();
  void Start(const mod_archive::PackSource& source, const QString& name);
  void ShowPreview(Preview preview);
  void ShowMessage(const QString& details);
  void SetDetails(const QString& details, const QString& shown);
  void UpdatePicture();

  QWidget& main_window_;
  PreviewSettings settings_;
  QLabel* details_ = nullptr;
  QCheckBox* fit_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  QWidget* nothing_ = nullptr;
  QScrollArea* picture_area_ = nullptr;
  QLabel* picture_ = nullptr;
  QPlainTextEdit* text_ = nullptr;
  QPlainTextEdit* bytes_ = nullptr;
  QLabel* facts_ = nullptr;
  QLabel* shown_ = nullptr;
  // Until a read has taken this long, the last preview stays, so that moving through the list
  // does not flicker.
  QTimer* reading_notice_ = nullptr;
  QPixmap pixmap_;
  // The source that the window is to show, and its name; nothing when none is chosen.
  std::optional<mod_archive::PackSource> wanted_;
  QString wanted_name_;
  // The source whose preview is on screen, so that following it again reads nothing.
  std::optional<mod_archive::PackSource> shown_source_;
  // Last, so that it is the first to go: it cancels and waits for its read.
  window_common::Job job_;
};

}  // namespace mod_creator_window
