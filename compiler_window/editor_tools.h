// What Text1 offers beyond typing, as actions of the window with their keys and menu items: the
// outline and Go to line, completion and parameter hints, folding, and find and replace.
#pragma once

#include <QObject>

#include "window_common/window_frame.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace compiler_window {

class FindBar;
class ParameterHint;
class ScriptCompleter;
class ScriptEditor;

class EditorTools final : public QObject {
  Q_OBJECT

 public:
  // Owned by `window`, whose frame `frame` is and which holds `editor`; the actions' keys work
  // wherever the window has the focus, completion's and the hint's in the editor.
  EditorTools(ScriptEditor& editor, QWidget& window, const window_common::WindowFrame& frame);

  // Find and replace and completion at the end of `edit`; the View and Go menus after it.
  void AddToMenus(QMenuBar& bar, QMenu& edit) const;

  [[nodiscard]] FindBar& Find() const { return *find_bar_; }

 private:
  void CreateActions();
  void ConnectActions();
  void OpenOutline();
  void OpenGoToLine();

  ScriptEditor& editor_;
  QWidget& window_;
  FindBar* find_bar_ = nullptr;
  ScriptCompleter* completer_ = nullptr;
  ParameterHint* hint_ = nullptr;

  QAction* find_ = nullptr;
  QAction* replace_ = nullptr;
  QAction* find_next_ = nullptr;
  QAction* find_previous_ = nullptr;
  QAction* complete_ = nullptr;
  QAction* show_parameters_ = nullptr;
  QAction* fold_ = nullptr;
  QAction* unfold_ = nullptr;
  QAction* outline_ = nullptr;
  QAction* go_to_line_ = nullptr;
};

}  // namespace compiler_window
