// Completion in Text1 over the compiler's own tables: keywords at a line's start, label names
// after "[". Typing letters there offers the words that fit; Ctrl+Space asks anywhere, and among
// the parameters shows what they are instead. Nothing comes up uninvited over numbers.
#pragma once

#include <QCompleter>
#include <QObject>
#include <QString>

#include "compiler_window/completion_context.h"

class QAbstractItemView;
class QPlainTextEdit;
class QStringListModel;

namespace compiler_window {

// The list's keys: Enter and Tab take the chosen word, Escape closes the list; every other key
// goes on to the box.
class WordList final : public QCompleter {
  Q_OBJECT

 public:
  explicit WordList(QObject* parent);

 signals:
  void Chosen(const QString& word);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QAbstractItemView* view_ = nullptr;
};

class ScriptCompleter final : public QObject {
  Q_OBJECT

 public:
  explicit ScriptCompleter(QPlainTextEdit& box);

  [[nodiscard]] QAbstractItemView& Popup() const;

 public slots:
  // Ctrl+Space: the list of what fits at the caret, the one word that fits put in at once; among
  // the parameters, nothing (the parameter hint answers there).
  void Complete();

 signals:
  // A keyword put in, with the blank after it: its parameters come next.
  void KeywordInserted();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Invitation : bool { kTyped, kAsked };

  void Offer(Invitation invitation);
  void Insert(const QString& word);

  QPlainTextEdit& box_;
  WordList* list_ = nullptr;
  QStringListModel* words_ = nullptr;
  // Where the words shown fit; Insert replaces its part of the line.
  CompletionContext context_;
  int line_start_ = 0;
  // A key that types text has just been pressed, so the change that follows is typing.
  bool typed_ = false;
};

}  // namespace compiler_window
