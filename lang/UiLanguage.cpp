/*
 * Picks a language code from the arguments or the desktop's list and switches the process to it.
 * SpeakChosenLanguage passes both lists to ChooseUiLanguage and hands the result to SpeakLanguage,
 * which swaps the translators and keeps the code in Spoken. SpeaksDesignedTexts and
 * SpokenLanguageName read Spoken, so they answer for English until SpeakLanguage has run.
 */
#include "UiLanguage.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "DisplayText.h"
#include "TranslatedLanguages.h"

namespace {
const QString English = QStringLiteral("en");
const QString LanguageOption = QStringLiteral("--lang");
// Install marks its translators with this name, so that SpeakLanguage can find and delete them
// without touching others the application holds.
const QString TranslatorName = QStringLiteral("UiLanguageTranslator");
QString Spoken = English;

// The code given with --lang, or an empty string.
QString RequestedLanguage(const QStringList& arguments) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // A "--lang" that comes last has no value and is passed over.
    if (argument == LanguageOption && i + 1 < arguments.size()) return arguments[i + 1];
    // "--lang=de" is cut after 7 characters, giving "de"; a bare "--lang=" gives an empty string,
    // which counts as no request.
    if (argument.startsWith(LanguageOption + QLatin1Char('='))) return argument.mid(LanguageOption.size() + 1);
  }
  return {};
}

// "de-DE", "de_DE.UTF-8" and "de" all give "de"; "en" gives "en"; the rest nothing.
QString TranslationFor(const QString& name) {
  // "de_DE.UTF-8" is first cut at its "-" to "de_DE.UTF", then at "_" to "de".
  const QString code = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
  if (code == English || TranslatedLanguages().contains(code)) return code;
  return {};
}

void Install(QCoreApplication& application, const QString& qmFile) {
  auto* translator = new QTranslator(&application);
  translator->setObjectName(TranslatorName);
  if (translator->load(qmFile, QStringLiteral(":/i18n")))
    QCoreApplication::installTranslator(translator);
  else
    delete translator;
}
}  // namespace

bool SpeaksDesignedTexts() { return Spoken == English; }

QString SpokenLanguageName() { return QLocale(Spoken).nativeLanguageName(); }

QStringList TranslatedLanguages() {
  QStringList codes;
  for (const char* code : TranslatedLanguageCodes) codes.append(QLatin1String(code));
  return codes;
}

QString TranslatedLanguageList() {
  //: Between two language codes in the help's list of them (ko, es, fr).
  return TranslatedLanguages().join(QCoreApplication::translate("UiLanguage", ", "));
}

QString ChooseUiLanguage(const QStringList& arguments, const QStringList& desktopLanguages) {
  const QString requested = RequestedLanguage(arguments);
  if (!requested.isEmpty()) {
    const QString language = TranslationFor(requested);
    // A requested language without a translation gives English, not the desktop's choice.
    return language.isEmpty() ? English : language;
  }
  for (const QString& desktopLanguage : desktopLanguages) {
    const QString language = TranslationFor(desktopLanguage);
    // English counts as a match here: "en-US" before "de" gives "en".
    if (!language.isEmpty()) return language;
  }
  return English;
}

QString SpeakChosenLanguage(QCoreApplication& application) {
  const QString language = ChooseUiLanguage(QCoreApplication::arguments(), QLocale::system().uiLanguages());
  SpeakLanguage(application, language);
  return language;
}

void SpeakLanguage(QCoreApplication& application, const QString& language) {
  // A translator leaves the application's list as it goes.
  qDeleteAll(application.findChildren<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly));
  Spoken = language;
  // English keeps the designed number format whatever the desktop's locale.
  if (language == English) {
    QLocale::setDefault(QLocale::system());
    GroupNumbersAs(std::nullopt);
    return;
  }
  const QLocale locale(language);
  QLocale::setDefault(locale);
  GroupNumbersAs(locale);
  Install(application, QStringLiteral("qtbase_") + language);
  // Qt asks the translator installed last first, so these texts win over Qt's own.
  Install(application, QStringLiteral("quillmere_") + language);
}
