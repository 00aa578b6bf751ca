// Which language the windows speak: the first of the user's that they ship in, English else,
// and the one that PLUMORA_LANGUAGE names over the system's; Qt's own texts in the same one.
#include "window_common/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace window_common {

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    qunsetenv(kLanguageVariable);
    UseLanguage(QLocale(QLocale::English));
  }

  // Testing plan: each shipped language by its own name, a country's variant of one (de_AT) and
  // a language of which only another variant ships (pt_PT, zh_TW: Brazilian Portuguese and
  // Simplified Chinese are no translations for them), one that does not ship, and English.
  void TakesTheFirstLanguageShipped_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    for (const QString& shipped : ShippedLanguages()) {
      QTest::newRow(qPrintable(shipped)) << shipped << shipped;
    }
    QTest::newRow("Austrian German") << "de_AT"
                                     << "de";
    QTest::newRow("Portuguese of Portugal") << "pt_PT"
                                            << "en";
    QTest::newRow("Traditional Chinese") << "zh_TW"
                                         << "en";
    QTest::newRow("Japanese") << "ja_JP"
                              << "en";
    QTest::newRow("English") << "en_US"
                             << "en";
  }
  void TakesTheFirstLanguageShipped() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QCOMPARE(UseLanguage(QLocale(locale)), language);
  }

  // English has its plural forms from its own file, the source having "%n error(s)" alone.
  void EnglishCountsInItsOwnWords() {
    UseLanguage(QLocale(QLocale::English));
    QCOMPARE(QCoreApplication::translate("ProblemWords", "%n error(s)", nullptr, 1),
             QString("1 error"));
    QCOMPARE(QCoreApplication::translate("ProblemWords", "%n error(s)", nullptr, 2),
             QString("2 errors"));
  }

  // Russian's three forms: one (1, 21), few (2 to 4, 22), many (5, 11 to 14).
  void RussianCountsInItsThreeForms_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1 << "1 ошибка";
    QTest::newRow("3") << 3 << "3 ошибки";
    QTest::newRow("5") << 5 << "5 ошибок";
    QTest::newRow("12") << 12 << "12 ошибок";
    QTest::newRow("21") << 21 << "21 ошибка";
    QTest::newRow("22") << 22 << "22 ошибки";
  }
  void RussianCountsInItsThreeForms() {
    QFETCH(int, count);
    QFETCH(QString, text);
    UseLanguage(QLocale(QLocale::Russian));
    QCOMPARE(QCoreApplication::translate("ProblemWords", "%n error(s)", nullptr, count), text);
  }

  void VariableChoosesOverTheSystem() {
    qputenv(kLanguageVariable, "pt_BR");
    QCOMPARE(ChosenLocale().name(), QString("pt_BR"));
    QCOMPARE(UseLanguage(ChosenLocale()), QString("pt_BR"));
    qunsetenv(kLanguageVariable);
    QCOMPARE(ChosenLocale(), QLocale::system());
  }

  // The setting that both programs share, under the organisation's name: over the system's
  // language, under the variable's.
  void SettingChoosesOverTheSystem() {
    const QTemporaryDir folder;
    // Where the settings are files (not Windows' registry), in the test's own folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QCoreApplication::setOrganizationName("Plumora tools language test");
    QSettings(QSettings::UserScope, QCoreApplication::organizationName())
        .setValue(QString::fromUtf8(kLanguageSetting), "pl");
    qunsetenv(kLanguageVariable);
    QCOMPARE(ChosenLocale().language(), QLocale::Polish);
    qputenv(kLanguageVariable, "de");
    QCOMPARE(ChosenLocale().language(), QLocale::German);
    QSettings(QSettings::UserScope, QCoreApplication::organizationName()).clear();
    QCoreApplication::setOrganizationName(QString());
  }
};

}  // namespace window_common

QTEST_MAIN(window_common::LanguageTest)
#include "language_test.moc"
