// For the window tests: the build's pseudo-translation, the texts a window shows without it, and
// the controls too small for their texts.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStringList>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include "window_common/elided_label.h"

namespace window_common::testing {

// Over the program's own translations: every text that went through tr() reads "[~ TEXT ~~ ~]",
// 40 % longer (translations/pseudo_translation.py). False where the build's file cannot be read.
inline bool UsePseudoTranslation() {
  static QTranslator* const translator = [] {
    auto* loaded = new QTranslator(QCoreApplication::instance());
    if (!loaded->load(QString::fromUtf8(PLUMORA_PSEUDO_QM))) {
      delete loaded;
      return static_cast<QTranslator*>(nullptr);
    }
    return loaded;
  }();
  return translator != nullptr && QCoreApplication::installTranslator(translator);
}

// A text that a translator should have had: it holds a word, is none of `fixed` (the texts that
// stay as written in every language), and lacks the markers. Data the user typed or chose (a
// file's name, a line of the script) comes in through a translated text, within its markers.
inline bool Untranslated(const QString& text, const QStringList& fixed) {
  if (fixed.contains(text) ||
      (text.contains(QStringLiteral("[~")) && text.contains(QStringLiteral("~]")))) {
    return false;
  }
  for (const QChar character : text) {
    if (character.isLetter()) {
      return true;
    }
  }
  return false;
}

namespace internal {

inline void Check(QStringList& found, const QString& where, const QString& text,
                  const QStringList& fixed) {
  if (Untranslated(text, fixed)) {
    found.append(where + QStringLiteral(": \"") + text + QLatin1Char('"'));
  }
}

inline void CheckAction(QStringList& found, const QString& where, const QAction& action,
                        const QStringList& fixed) {
  if (action.isSeparator()) {
    return;
  }
  const QString name = where + QLatin1Char('/') +
                       (action.objectName().isEmpty() ? action.text() : action.objectName());
  Check(found, name, action.text(), fixed);
  Check(found, name + QStringLiteral(" tooltip"), action.toolTip(), fixed);
  Check(found, name + QStringLiteral(" status tip"), action.statusTip(), fixed);
  if (action.menu() != nullptr) {
    Check(found, name + QStringLiteral(" menu"), action.menu()->title(), fixed);
  }
}

// Qt's own buttons (OK, Cancel) speak Qt's translations, which the pseudo-translation does not
// cover.
inline bool IsQtsOwnButton(const QWidget& widget) {
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr) {
    return false;
  }
  if (const auto* box = qobject_cast<const QDialogButtonBox*>(widget.parentWidget())) {
    return box->standardButton(const_cast<QAbstractButton*>(button)) != QDialogButtonBox::NoButton;
  }
  return false;
}

}  // namespace internal

// "object: text" for each text of `root` and the widgets and actions below it that a user can
// see or hear (titles, captions, tooltips, status tips, accessible names and descriptions,
// placeholders, header labels, menus and their items) and that is Untranslated.
inline QStringList UntranslatedTexts(const QWidget& root, const QStringList& fixed) {
  QStringList found;
  QList<const QWidget*> widgets = {&root};
  for (const QWidget* child : root.findChildren<QWidget*>()) {
    widgets.append(child);
  }
  for (const QWidget* widget : widgets) {
    if (internal::IsQtsOwnButton(*widget)) {
      continue;
    }
    const QString where = widget->objectName().isEmpty()
                              ? QString::fromUtf8(widget->metaObject()->className())
                              : widget->objectName();
    using internal::Check;
    if (widget->isWindow()) {
      Check(found, where + QStringLiteral(" title"), widget->windowTitle(), fixed);
    }
    Check(found, where + QStringLiteral(" tooltip"), widget->toolTip(), fixed);
    Check(found, where + QStringLiteral(" status tip"), widget->statusTip(), fixed);
    Check(found, where + QStringLiteral(" what's this"), widget->whatsThis(), fixed);
    Check(found, where + QStringLiteral(" accessible name"), widget->accessibleName(), fixed);
    Check(found, where + QStringLiteral(" accessible description"), widget->accessibleDescription(),
          fixed);
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      Check(found, where, label->text(), fixed);
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      Check(found, where, button->text(), fixed);
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      Check(found, where, group->title(), fixed);
    } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
      Check(found, where + QStringLiteral(" placeholder"), line->placeholderText(), fixed);
    } else if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
      Check(found, where, menu->title(), fixed);
    } else if (const auto* tree = qobject_cast<const QTreeWidget*>(widget)) {
      for (int column = 0; column < tree->columnCount(); ++column) {
        Check(found, where + QStringLiteral(" header"), tree->headerItem()->text(column), fixed);
      }
    } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (const QTableWidgetItem* header = table->horizontalHeaderItem(column)) {
          Check(found, where + QStringLiteral(" header"), header->text(), fixed);
        }
      }
    }
    for (const QAction* action : widget->actions()) {
      internal::CheckAction(found, where, *action, fixed);
    }
  }
  for (const QAction* action : root.findChildren<QAction*>()) {
    internal::CheckAction(found, QStringLiteral("action"), *action, fixed);
  }
  found.removeDuplicates();
  return found;
}

// "object: needs W x H, has W x H" for each shown label, button and check box below `root` (and
// `root` itself) whose text needs more room than it has, and each menu of a menu bar that the
// bar cannot show. A label that shortens its text to fit (ElidedLabel, with the whole text in its
// tooltip) has all the room it needs.
inline QStringList ClippedControls(const QWidget& root) {
  QStringList clipped;
  QList<const QWidget*> widgets = {&root};
  for (const QWidget* child : root.findChildren<QWidget*>()) {
    widgets.append(child);
  }
  for (const QWidget* widget : widgets) {
    if (!widget->isVisible()) {
      continue;
    }
    const QString where = widget->objectName().isEmpty()
                              ? QString::fromUtf8(widget->metaObject()->className())
                              : widget->objectName();
    if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
      for (QAction* menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        if (place.isEmpty() || !bar->rect().contains(place)) {
          clipped.append(where + QStringLiteral(": menu \"") + menu->text() +
                         QStringLiteral("\" does not fit the bar"));
        }
      }
      continue;
    }
    const bool has_text = qobject_cast<const QAbstractButton*>(widget) != nullptr ||
                          (qobject_cast<const QLabel*>(widget) != nullptr &&
                           !static_cast<const QLabel*>(widget)->text().isEmpty());
    if (!has_text || dynamic_cast<const ElidedLabel*>(widget) != nullptr) {
      continue;
    }
    QSize needed = widget->sizeHint();
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label != nullptr && label->wordWrap()) {
      needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    }
    if (needed.width() > widget->width() || needed.height() > widget->height()) {
      clipped.append(QStringLiteral("%1: needs %2 x %3, has %4 x %5")
                         .arg(where)
                         .arg(needed.width())
                         .arg(needed.height())
                         .arg(widget->width())
                         .arg(widget->height()));
    }
  }
  return clipped;
}

}  // namespace window_common::testing
