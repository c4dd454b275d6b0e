#pragma once
// The language the programs speak, chosen once at start: --lang CODE, else the first of
// the desktop's languages that has a translation, else English, the designed texts.

#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages with a translation, by their codes ("ko"), as lang/CMakeLists.txt lists them.
QStringList TranslatedLanguages();
// Their codes as the help texts list them, in the spoken language: "ko, es, fr, de, ja".
QString TranslatedLanguageList();
// "en" or one of TranslatedLanguages(): --lang CODE (or --lang=CODE) in `arguments`
// wins; otherwise the first of `desktopLanguages` (as QLocale::uiLanguages() gives
// them, "de-DE", "fr") that has a translation.
QString ChooseUiLanguage(const QStringList& arguments, const QStringList& desktopLanguages);
// Chooses from the application's arguments and the desktop's languages, and installs
// that language's translations, ours and Qt's own, in `application`, which owns them.
// Gives the language chosen.
QString SpeakChosenLanguage(QCoreApplication& application);
// True while English, the designed texts, is spoken: layouts keep the designed geometry.
bool SpeaksDesignedTexts();
// The spoken language's name in its own letters ("한국어", "English"): a sample of the
// letters the window shows.
QString SpokenLanguageName();
// Installs one language's translations in `application` in place of any installed
// before, and makes its locale the default for numbers; "en" installs none.
void SpeakLanguage(QCoreApplication& application, const QString& language);
