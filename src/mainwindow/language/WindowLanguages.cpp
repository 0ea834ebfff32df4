/*
 * Holds the table of window languages and maps locale names and the gettext-style environment
 * variables onto one of its codes. languageOfLocale cuts a locale name down to language and
 * territory and matches the result against the table. languageFromEnvironment applies it to each
 * LANGUAGE entry in turn, or else to LC_ALL or LANG. startLanguage prefers the stored choice and
 * falls back to the environment.
 */
#include "WindowLanguages.h"

#include <QStringList>
#include <QtGlobal>

namespace tessaly {

namespace {

using namespace Qt::StringLiterals;

// English must stay first, as windowLanguages promises; the ampersand in each native name marks
// its mnemonic.
constexpr WindowLanguage Languages[] = {
    {EnglishLanguage, "&English", QT_TRANSLATE_NOOP("Language", "English")},
    {"de", "&Deutsch", QT_TRANSLATE_NOOP("Language", "German")},
    {"fr", "&Fran\u00e7ais", QT_TRANSLATE_NOOP("Language", "French")},
    {"es", "E&spa\u00f1ol", QT_TRANSLATE_NOOP("Language", "Spanish")},
    {"pt_BR", "&Portugu\u00eas (Brasil)", QT_TRANSLATE_NOOP("Language", "Brazilian Portuguese")},
};

}  // namespace

std::span<const WindowLanguage> windowLanguages()
{
    return Languages;
}

// A linear search with exact matches, so "pt" and "de_DE" are not window languages themselves.
bool isWindowLanguage(const QString& code)
{
    for (const WindowLanguage& language : Languages)
        if (code == QLatin1String(language.code))
            return true;
    return false;
}

QString languageOfLocale(const QString& localeName)
{
    // language[_TERRITORY][.encoding][@modifier]
    QString name = localeName.section(u'.', 0, 0).section(u'@', 0, 0).trimmed();
    // Example: "de-AT.UTF-8@euro" becomes "de_AT", giving language "de" and territory "AT";
    // "de_AT" is not in the table, so "de" is returned. "C" gives "c", which matches nothing, so
    // the result is empty.
    name.replace(u'-', u'_');
    const QString language = name.section(u'_', 0, 0).toLower();
    const QString territory = name.section(u'_', 1, 1).toUpper();
    if (language.isEmpty())
        return {};
    // Any Portuguese, "pt_PT" included, goes to the one Portuguese translation before the
    // territory is looked at.
    if (language == u"pt"_s)
        return u"pt_BR"_s;
    // The whole name is tried first, so a territory with an entry of its own wins over its
    // language.
    const QString whole = territory.isEmpty() ? language : language + u'_' + territory;
    if (isWindowLanguage(whole))
        return whole;
    return isWindowLanguage(language) ? language : QString();
}

QString languageFromEnvironment(const QString& languageList, const QString& lcAll,
                                const QString& lang)
{
    const QString english = QString::fromLatin1(EnglishLanguage);
    // A list of preferences: the first that the window speaks; English when it speaks none.
    const QStringList preferences = languageList.split(u':', Qt::SkipEmptyParts);
    // Once LANGUAGE names anything, LC_ALL and LANG are never consulted, even when none of its
    // entries is a window language.
    if (!preferences.isEmpty()) {
        for (const QString& name : preferences)
            if (const QString language = languageOfLocale(name); !language.isEmpty())
                return language;
        return english;
    }
    // An empty LC_ALL counts as unset.
    const QString locale = !lcAll.isEmpty() ? lcAll : lang;
    const QString language = languageOfLocale(locale);
    return language.isEmpty() ? english : language;
}

QString startLanguage(const QString& chosen)
{
    if (isWindowLanguage(chosen))
        return chosen;
    return languageFromEnvironment(qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                   qEnvironmentVariable("LANG"));
}

}  // namespace tessaly
