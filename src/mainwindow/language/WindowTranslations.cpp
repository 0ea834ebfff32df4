/*
 * Loads the embedded window translation and Qt's own translation for one language, and installs
 * both on the application for as long as the object lives.
 */
#include "WindowTranslations.h"

#include "WindowLanguages.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace tessaly {

QString windowTranslationPath(const QString& language)
{
    return QStringLiteral(":/translations/tessaly_%1.qm").arg(language);
}

WindowTranslations::WindowTranslations(const QString& language)
    : language_(QString::fromLatin1(EnglishLanguage))
{
    // This runs before any early return, so English also gets the C locale and its "." separator.
    QLocale::setDefault(QLocale::c());
    // An English request or a missing embedded file leaves language_ at English.
    if (language == language_ || !window_.load(windowTranslationPath(language)))
        return;
    language_ = language;
    QCoreApplication::installTranslator(&window_);
    // Missing when the package is not installed: the standard dialogs then stay English.
    if (qt_.load(QStringLiteral("qtbase_") + language,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

WindowTranslations::~WindowTranslations()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&window_);
}

}  // namespace tessaly
