/*
 * Reads a guide page as XML and gathers what the tests check: anchors from <a name>, links within
 * the page (an href starting with '#', stored without it), links to other pages, and img sources.
 * Reading stops at the first XML error, which is kept as a message with its line number; elements
 * read before it are still listed.
 */
#include "GuideMarkup.h"

#include <QFile>
#include <QXmlStreamReader>

namespace tessaly::test {

using namespace Qt::StringLiterals;

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

GuideMarkup readMarkup(const QString& html)
{
    GuideMarkup markup;
    QXmlStreamReader reader(html);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == "a"_L1 && attributes.hasAttribute("name"_L1))
            markup.anchors.append(attributes.value("name"_L1).toString());
        const QString href = attributes.value("href"_L1).toString();
        // One <a> element with both a name and an href counts as an anchor and as a link.
        if (reader.name() == "a"_L1 && href.startsWith(u'#'))
            markup.internalLinks.append(href.mid(1));
        else if (reader.name() == "a"_L1 && !href.isEmpty())
            markup.pageLinks.append(href);
        if (reader.name() == "img"_L1)
            markup.figures.append(attributes.value("src"_L1).toString());
    }
    // Only an XML error fills error, so an empty error means the whole page was read.
    if (reader.hasError())
        markup.error = QStringLiteral("line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    return markup;
}

}  // namespace tessaly::test
