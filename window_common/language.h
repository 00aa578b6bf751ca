// The language the windows speak: the user's, or the one chosen for the tools.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace window_common {

// The environment variable and the setting (in the settings that both programs share, under
// the organisation's name) that choose a language over the system's: "de", "pt_BR", "zh_CN".
inline constexpr char kLanguageVariable[] = "PLUMORA_LANGUAGE";
inline constexpr char kLanguageSetting[] = "language";

// The languages the windows ship in besides English, their source, as the translations name
// them.
[[nodiscard]] QStringList ShippedLanguages();

// The locale whose languages the windows try, in order: the variable's, else the setting's, else
// the system's (on Windows the user's list of display languages).
[[nodiscard]] QLocale ChosenLocale();

// Replaces the program's translations by those of the first of `locale`'s languages that the
// windows ship in, English where none is, and Qt's own for the same language (its buttons and
// file dialogs) where Qt has them. Texts are read when a window is made: windows already
// open keep theirs. Returns the language taken ("de", "en").
QString UseLanguage(const QLocale& locale);

}  // namespace window_common
