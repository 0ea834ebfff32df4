#pragma once

#include <QString>

#include <span>

namespace tessaly {

// The languages the window speaks: English, the language of its sources, and the ones it is
// translated into. Every file the program writes, and the batch tool, stay English.
struct WindowLanguage {
    const char* code;          // "de", "pt_BR": the name of its translation file and guide pages
    const char* nativeName;    // the menu item, in its own language, with its mnemonic (UTF-8)
    const char* englishName;   // translated into the running language for the menu's tool tip
};

std::span<const WindowLanguage> windowLanguages();  // English first
inline constexpr char EnglishLanguage[] = "en";

bool isWindowLanguage(const QString& code);

// The window language a locale name stands for, or an empty text for none: its encoding and
// modifier are ignored, a country that has no translation of its own takes its language's
// ("de_AT.UTF-8" -> "de", "fr_CA" -> "fr"), and Portuguese from anywhere takes Brazilian
// Portuguese, closer to a Portuguese reader than English. "C" and "POSIX" stand for none.
QString languageOfLocale(const QString& localeName);

// The system's language as gettext looks for it: LANGUAGE, a colon list of preferences, when
// set (its first entry that is a window language, else English); otherwise LC_ALL, else LANG
// (English when it is no window language).
QString languageFromEnvironment(const QString& languageList, const QString& lcAll,
                                const QString& lang);

// The language the window starts in: the one chosen under Help > Language when it is a window
// language, else the system's (from this process's environment).
QString startLanguage(const QString& chosen);

}  // namespace tessaly
