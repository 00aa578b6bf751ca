// The translations of the windows' texts, embedded in the program, and Qt's own.
#include "window_common/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <memory>

namespace window_common {

namespace {

// lrelease's output, embedded by the build (translations/CMakeLists.txt); in the Windows build
// Qt's own qtbase_*.qm lie there too, since its Qt has no folder of translations beside it.
constexpr char kEmbedded[] = ":/i18n";

QPointer<QTranslator>& Ours() {
  static QPointer<QTranslator> translator;
  return translator;
}

QPointer<QTranslator>& Qts() {
  static QPointer<QTranslator> translator;
  return translator;
}

void Remove(QPointer<QTranslator>& translator) {
  if (translator != nullptr) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}

// Owned by the application, so that no translator outlives it.
QTranslator* Loaded(const QLocale& locale, const QString& name, const QStringList& folders) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  for (const QString& folder : folders) {
    if (translator->load(locale, name, QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator.get());
      return translator.release();
    }
  }
  return nullptr;
}

// Before any window is made, in every program that makes one (tests included), so that even
// English, the source, has its plural forms; RunWindow chooses again once the settings can be
// read.
void UseChosenLanguage() { UseLanguage(ChosenLocale()); }

}  // namespace

QStringList ShippedLanguages() {
  return {QStringLiteral("de"),   QStringLiteral("es"),    QStringLiteral("fr"),
          QStringLiteral("pl"),   QStringLiteral("pt_BR"), QStringLiteral("ru"),
          QStringLiteral("zh_CN")};
}

QLocale ChosenLocale() {
  const QString variable = qEnvironmentVariable(kLanguageVariable);
  if (!variable.isEmpty()) {
    return QLocale(variable);
  }
  if (!QCoreApplication::organizationName().isEmpty()) {
    const QSettings shared(QSettings::UserScope, QCoreApplication::organizationName());
    const QString setting = shared.value(QString::fromUtf8(kLanguageSetting)).toString();
    if (!setting.isEmpty()) {
      return QLocale(setting);
    }
  }
  return QLocale::system();
}

QString UseLanguage(const QLocale& locale) {
  Remove(Ours());
  Remove(Qts());
  const QStringList embedded = {QString::fromUtf8(kEmbedded)};
  Ours() = Loaded(locale, QStringLiteral("plumora"), embedded);
  if (Ours() == nullptr) {
    Ours() = Loaded(QLocale(QLocale::English), QStringLiteral("plumora"), embedded);
  }
  const QString language = Ours() != nullptr ? Ours()->language() : QStringLiteral("en");
  // The language of ours, not the first of the locale's that Qt has: a user who reads Japanese
  // and German sees one language in the window, German.
  Qts() =
      Loaded(QLocale(language), QStringLiteral("qtbase"),
             {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QString::fromUtf8(kEmbedded)});
  return language;
}

Q_COREAPP_STARTUP_FUNCTION(UseChosenLanguage)

}  // namespace window_common
