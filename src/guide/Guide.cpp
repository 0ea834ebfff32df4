#include "Guide.h"

#include <QString>
#include <QUrl>

namespace tessaly {

QString guideResourcePath()
{
    return QStringLiteral(":/guide/guide.html");
}

QString lecturerNotesResourcePath()
{
    return QStringLiteral(":/guide/lecturer-notes.html");
}

QString worksheetResourcePath()
{
    return QStringLiteral(":/guide/worksheet.html");
}

QUrl lecturerNotesUrl()
{
    return QUrl(QStringLiteral("qrc:/guide/lecturer-notes.html"));
}

QUrl guideUrl(const QString& topic)
{
    QUrl url(QStringLiteral("qrc:/guide/guide.html"));
    if (!topic.isEmpty())
        url.setFragment(topic);
    return url;
}

}  // namespace tessaly
