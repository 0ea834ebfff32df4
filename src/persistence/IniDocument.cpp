/*
 * Parses INI text into one record per line and keeps each line's bytes, so that lookups and edits
 * work by scanning those records. fromText splits the text on LF, drops a trailing CR and sets
 * aside a leading UTF-8 byte order mark. toText writes the bytes back with LF line ends only.
 * findEntry tracks the current section as it walks the lines. setValue either rewrites the
 * matching entry line, inserts a new entry inside its section, or appends a new section.
 */
#include "IniDocument.h"

namespace tessaly {

namespace {

constexpr QByteArrayView Utf8ByteOrderMark("\xEF\xBB\xBF");

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

IniDocument IniDocument::fromText(const QByteArray& text)
{
    IniDocument document;
    qsizetype start = 0;
    // The mark is held apart from the lines so it neither spoils the first line's parse nor is
    // lost on write.
    if (text.startsWith(Utf8ByteOrderMark)) {
        document.m_byteOrderMark = Utf8ByteOrderMark.toByteArray();
        start = Utf8ByteOrderMark.size();
    }
    // A final LF makes no empty line: "a\n" gives one line and "a\n\n" gives two, and toText
    // writes back exactly those texts.
    while (start < text.size()) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        qsizetype lineEnd = end;
        if (lineEnd > start && text[lineEnd - 1] == '\r')
            --lineEnd;  // files edited elsewhere may end their lines with CR LF
        document.m_lines.push_back(parseLine(text.mid(start, lineEnd - start)));
        start = end + 1;
    }
    return document;
}

QByteArray IniDocument::toText() const
{
    QByteArray text = m_byteOrderMark;
    for (const Line& line : m_lines) {
        text += line.text;
        text += '\n';
    }
    return text;
}

IniDocument::Line IniDocument::parseLine(const QByteArray& text)
{
    Line line;
    line.text = text;
    const QByteArray trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        line.kind = LineKind::Blank;
        return line;
    }
    if (text.contains('\0'))
        return line;  // binary data: kept, never read
    if (trimmed.startsWith(';') || trimmed.startsWith('#')) {
        line.kind = LineKind::Comment;
        return line;
    }
    if (trimmed.startsWith('[')) {
        const qsizetype close = trimmed.indexOf(']');
        // Index 0 holds '[', so a found ']' is always past it; a line without ']' stays Other.
        if (close > 0) {
            line.kind = LineKind::Section;
            line.name = QString::fromUtf8(trimmed.mid(1, close - 1)).trimmed();
        }
        return line;
    }
    // The "=" is searched in the untrimmed text so its index fits line.text for entryValue; the
    // first "=" splits the line, and any later one belongs to the value.
    const qsizetype separator = text.indexOf('=');
    if (separator < 0)
        return line;
    const QString key = QString::fromUtf8(text.left(separator)).trimmed();
    if (key.isEmpty())
        return line;
    line.kind = LineKind::Entry;
    line.name = key;
    line.separator = separator;
    return line;
}

// Goes through parseLine so that the new line carries its kind, name and separator index just as a
// line read from a file would.
IniDocument::Line IniDocument::entryLine(const QString& key, const QString& value)
{
    return parseLine(key.toUtf8() + '=' + value.toUtf8());
}

QString IniDocument::entryValue(const Line& line)
{
    return QString::fromUtf8(line.text.mid(line.separator + 1)).trimmed();
}

qsizetype IniDocument::findEntry(const QString& section, const QString& key) const
{
    bool inSection = false;
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const Line& line = m_lines[size_t(i)];
        // Every section header resets inSection, so a later section with the same name is searched
        // too; the first matching entry wins.
        if (line.kind == LineKind::Section)
            inSection = sameName(line.name, section);
        else if (inSection && line.kind == LineKind::Entry && sameName(line.name, key))
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString& section, const QString& key) const
{
    const qsizetype index = findEntry(section, key);
    if (index < 0)
        return std::nullopt;
    return entryValue(m_lines[size_t(index)]);
}

bool IniDocument::contains(const QString& section, const QString& key) const
{
    return findEntry(section, key) >= 0;
}

void IniDocument::setValue(const QString& section, const QString& key, const QString& value)
{
    // A line break inside a value would split it into lines of its own.
    QString trimmedValue = value.trimmed();
    trimmedValue.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const qsizetype existing = findEntry(section, key);
    if (existing >= 0) {
        Line& line = m_lines[size_t(existing)];
        if (entryValue(line) != trimmedValue)
            line = entryLine(line.name, trimmedValue);  // keeps the file's spelling of the key
        return;
    }

    // Insert after the section's last line that is neither blank nor a comment, so that the
    // empty line and any comment in front of the next section stay in front of it.
    qsizetype insertAt = -1;
    bool inSection = false;
    for (qsizetype i = 0; i < qsizetype(m_lines.size()); ++i) {
        const Line& line = m_lines[size_t(i)];
        if (line.kind == LineKind::Section) {
            if (insertAt >= 0)
                break;  // a later section of the same name is not searched
            inSection = sameName(line.name, section);
            if (inSection)
                insertAt = i + 1;
        } else if (inSection && line.kind != LineKind::Blank && line.kind != LineKind::Comment) {
            insertAt = i + 1;
        }
    }
    if (insertAt >= 0) {
        m_lines.insert(m_lines.begin() + insertAt, entryLine(key, trimmedValue));
        return;
    }

    // A blank line is added only when the last line is not already blank. An empty document
    // therefore starts directly with the section header.
    if (!m_lines.empty() && m_lines.back().kind != LineKind::Blank)
        m_lines.push_back(parseLine(QByteArray()));
    m_lines.push_back(parseLine('[' + section.toUtf8() + ']'));
    m_lines.push_back(entryLine(key, trimmedValue));
}

}  // namespace tessaly
