#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

namespace tessaly::test {

// What an SVG document is made of: how often each element occurs, the texts of its text
// elements in order, and the parser's complaint when it is not well-formed XML.
struct SvgContent {
    std::map<QString, int> elements;
    QStringList texts;
    QString error;  // empty: well-formed

    int count(const QString& element) const
    {
        const auto found = elements.find(element);
        return found == elements.end() ? 0 : found->second;
    }
};

SvgContent readSvg(const QByteArray& svg);

}  // namespace tessaly::test
