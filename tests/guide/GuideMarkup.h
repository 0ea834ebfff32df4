#pragma once

#include <QString>
#include <QStringList>

namespace tessaly::test {

// A resource's text as UTF-8; empty when it is missing.
QString resourceText(const QString& path);

// What a guide page's markup names: anchors, links within the page and figures.
struct GuideMarkup {
    QStringList anchors;
    QStringList internalLinks;
    QStringList pageLinks;  // to another page beside this one: "page.html" or "page.html#anchor"
    QStringList figures;
    QString error;          // where the page is not well-formed XML; empty when it is
};

GuideMarkup readMarkup(const QString& html);

}  // namespace tessaly::test
