// The find and replace bar below Text1: outside the window's client area, between it and the
// status line, so that it hides no line of the script; the window grows by its height while it
// shows.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

#include "compiler_window/text_search.h"
#include "window_common/window_frame.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

namespace compiler_window {

class FindBar final : public QWidget {
  Q_OBJECT

 public:
  // Hidden until opened. `frame` is the frame of the window that holds `box`.
  FindBar(QPlainTextEdit& box, const window_common::WindowFrame& frame, QWidget& window);

  [[nodiscard]] SearchOptions Options() const;

 public slots:
  // Ctrl+F, Ctrl+H: the bar opens (or stays) with its find text selected and focused; text
  // selected on one line of the script becomes the find text.
  void OpenFind();
  void OpenReplace();
  // F3, Shift+F3: the next or previous match selected, going on from the other end of the
  // script; with no find text yet, the bar opens for one.
  void FindNext();
  void FindPrevious();
  // The selected match replaced, then the next one selected; without a selected match, the next
  // one is only selected.
  void ReplaceOne();
  void ReplaceEverything();
  // Escape: the focus back in the script.
  void Close();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Mode : std::uint8_t { kFind, kReplace };

  void CreateControls();
  void ConnectSignals();
  void Open(Mode mode);
  void KeepMatchesMarked();
  // The window as much taller as the bar, whatever it now holds.
  void FitWindow();
  bool Find(SearchDirection direction, qsizetype from);
  void Select(const TextMatch& match);
  [[nodiscard]] std::optional<TextMatch> SelectedMatch();
  // The box's raw text, taken again only once the document has changed: a search of a long
  // script then costs one copy, not one per key.
  [[nodiscard]] QStringView Text();
  [[nodiscard]] int LineOf(qsizetype position) const;
  void Say(const QString& text);

  QPlainTextEdit& box_;
  window_common::WindowFrame frame_;
  QWidget& window_;
  QLineEdit* find_text_ = nullptr;
  QLineEdit* replacement_ = nullptr;
  QLabel* replace_label_ = nullptr;
  QToolButton* previous_ = nullptr;
  QToolButton* next_ = nullptr;
  QToolButton* replace_ = nullptr;
  QToolButton* replace_all_ = nullptr;
  QCheckBox* match_case_ = nullptr;
  QCheckBox* whole_words_ = nullptr;
  QToolButton* close_ = nullptr;
  // What the window has grown by for the bar, at its normal size.
  int grown_by_ = 0;
  QString text_;
  bool text_is_current_ = false;
};

}  // namespace compiler_window
