#include "RecentSessions.h"

#include "IniDocument.h"

namespace tessaly {

namespace {

const QString Section = QStringLiteral("RecentSessions");

QString keyOf(int index)
{
    return QStringLiteral("Session%1").arg(index + 1);
}

}  // namespace

QStringList readRecentSessions(const IniDocument& document)
{
    QStringList paths;
    for (int i = 0; i < MostRecentSessions; ++i)
        if (const std::optional<QString> path = document.value(Section, keyOf(i)); path && !path->isEmpty())
            paths.append(*path);
    return paths;
}

void writeRecentSessions(IniDocument& document, const QStringList& paths)
{
    if (paths.isEmpty() && !document.contains(Section, keyOf(0)))
        return;
    // Every key, so that a shorter list leaves no older entry behind.
    for (int i = 0; i < MostRecentSessions; ++i)
        document.setValue(Section, keyOf(i), i < paths.size() ? paths[i] : QString());
}

QStringList withRecentSession(QStringList paths, const QString& path)
{
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > MostRecentSessions)
        paths.removeLast();
    return paths;
}

}  // namespace tessaly
