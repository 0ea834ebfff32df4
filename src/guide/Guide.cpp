#include "Guide.h"

#include <QString>
#include <QUrl>

namespace tessaly {

QString guideResourcePath()
{
    return QStringLiteral(":/guide/guide.html");
}

QUrl guideUrl(const QString& topic)
{
    QUrl url(QStringLiteral("qrc:/guide/guide.html"));
    if (!topic.isEmpty())
        url.setFragment(topic);
    return url;
}

}  // namespace tessaly
