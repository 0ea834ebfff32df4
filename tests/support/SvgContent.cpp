/*
 * Walks the XML's start elements, counting each by name and collecting text elements' contents
 * including nested children; a parse error ends the walk, keeping the counts so far plus the error
 * string.
 */
#include "SvgContent.h"

#include <QXmlStreamReader>

namespace tessaly::test {

SvgContent readSvg(const QByteArray& svg)
{
    SvgContent content;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        ++content.elements[name];
        if (name == u"text")
            content.texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    if (reader.hasError())
        content.error = reader.errorString();
    return content;
}

}  // namespace tessaly::test
