#pragma once

#include "Result.h"
#include "Session.h"

#include <QByteArray>
#include <QString>

namespace tessaly {

// A session file: JSON, an object with "format": "tessaly-session" and "version" beside the
// session's own keys (SessionWriter.cpp lists them). Larger files are no session; they are
// refused before they are read whole.
inline constexpr qint64 SessionFileSizeLimit = 16 * 1024 * 1024;
inline constexpr int SessionFormatVersion = 1;
inline constexpr char SessionFormatName[] = "tessaly-session";

// The file's text: indented JSON, every number as a JSON number.
QByteArray sessionFileText(const Session& session);

// Writes the session through writeFileAtomically, unless parseSessionFile would refuse its
// text (a value out of its range): then nothing is written and the error says why.
Result<void> saveSessionFile(const QString& path, const Session& session);

// The session a file's text holds. A missing key takes its default and an unknown one is
// ignored; text that is no JSON, a value of the wrong type or out of its range, and a newer
// version are refused with a message naming the file (path) and the problem.
Result<Session> parseSessionFile(const QByteArray& text, const QString& path);

// The file read (at most SessionFileSizeLimit bytes) and parsed.
Result<Session> readSessionFile(const QString& path);

// Whether the file begins as a session does, with a JSON object, rather than as a parameter
// file; only its first bytes are read. False for a file that cannot be read.
bool holdsSession(const QString& path);

}  // namespace tessaly
