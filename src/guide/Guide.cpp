/*
 * Gives the Qt resource paths and qrc URLs of the guide, lecturer-notes and worksheet pages,
 * taking a page's translation when the resources hold one for the language.
 */
#include "Guide.h"

#include <QFile>
#include <QString>
#include <QUrl>

namespace tessaly {

namespace {

using namespace Qt::StringLiterals;

// ":/guide/<page>.<language>.html" when the resources hold it, else ":/guide/<page>.html".
QString pagePath(const char* page, const QString& language)
{
    const QString translated = u":/guide/%1.%2.html"_s.arg(QLatin1String(page), language);
    // An empty language never looks for a translation; for "de", "guide.de.html" is used only if
    // it exists.
    if (!language.isEmpty() && QFile::exists(translated))
        return translated;
    return u":/guide/%1.html"_s.arg(QLatin1String(page));
}

QUrl urlOf(const QString& resourcePath)
{
    // For example, ":/guide/guide.html" becomes "qrc:/guide/guide.html".
    return QUrl(u"qrc"_s + resourcePath);
}

}  // namespace

QString guideResourcePath(const QString& language)
{
    return pagePath("guide", language);
}

QString lecturerNotesResourcePath(const QString& language)
{
    return pagePath("lecturer-notes", language);
}

QString worksheetResourcePath(const QString& language)
{
    return pagePath("worksheet", language);
}

QUrl lecturerNotesUrl(const QString& language)
{
    return urlOf(lecturerNotesResourcePath(language));
}

QUrl guideUrl(const QString& topic, const QString& language)
{
    QUrl url = urlOf(guideResourcePath(language));
    // An empty topic leaves the URL without a fragment.
    if (!topic.isEmpty())
        url.setFragment(topic);
    return url;
}

}  // namespace tessaly
