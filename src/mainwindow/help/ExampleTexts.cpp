/*
 * Translates an example's stored English title and description in the "Example" context, using the
 * English text's UTF-8 bytes as the lookup key.
 */
#include "ExampleTexts.h"

#include "Examples.h"

#include <QCoreApplication>

namespace tessaly {

namespace {

QString translated(const QString& english)
{
    return QCoreApplication::translate("Example", english.toUtf8().constData());
}

}  // namespace

QString shownTitle(const Example& example)
{
    return translated(example.title);
}

QString shownDescription(const Example& example)
{
    return translated(example.description);
}

}  // namespace tessaly
