/*
 * Keeps the recent-session list in a settings document, under keys numbered from 1.
 * readRecentSessions returns at most MostRecentSessions paths and skips missing or empty keys.
 * withRecentSession builds the new list, and writeRecentSessions stores that list back under the
 * same keys.
 */
#include "RecentSessions.h"

#include "IniDocument.h"

namespace tessaly {

namespace {

const QString Section = QStringLiteral("RecentSessions");

QString keyOf(int index)
{
    // Index 0 gives Session1 and index 4 gives Session5.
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
    // The list only grows, up to its length, so every key written stays in use.
    for (int i = 0; i < paths.size() && i < MostRecentSessions; ++i)
        document.setValue(Section, keyOf(i), paths[i]);
}

QStringList withRecentSession(QStringList paths, const QString& path)
{
    // Removing before prepending keeps each path once: [a, b, c] with b gives [b, a, c].
    paths.removeAll(path);
    paths.prepend(path);
    while (paths.size() > MostRecentSessions)
        paths.removeLast();
    return paths;
}

}  // namespace tessaly
