#pragma once

#include <QStringList>

namespace tessaly {

class IniDocument;

// File > Open recent: the last sessions opened or saved, newest first, in a section of the
// settings file of their own ("RecentSessions", keys Session1 .. Session5). A settings file
// stays as it was until the first session: only then is the section written.
inline constexpr int MostRecentSessions = 5;

QStringList readRecentSessions(const IniDocument& document);
void writeRecentSessions(IniDocument& document, const QStringList& paths);

// The list with path in front, once, and no more than MostRecentSessions entries.
QStringList withRecentSession(QStringList paths, const QString& path);

}  // namespace tessaly
