#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

// An INI text held line by line, so that a rewrite changes only the values it sets: unknown
// sections, keys, comments and lines that are neither keep their bytes and their order.
// Section and key names match without regard to case and values are read trimmed, as the
// classic INI readers do. Lines holding a NUL byte or no "=" are kept but never read, so a
// binary file simply has no keys.
class IniDocument {
public:
    static IniDocument fromText(const QByteArray& text);

    // Every line followed by LF; an empty document gives empty text.
    QByteArray toText() const;

    // The first occurrence of the key in the first section of that name holding it.
    std::optional<QString> value(const QString& section, const QString& key) const;
    bool contains(const QString& section, const QString& key) const;

    // Replaces the value of an existing key (a line already holding this value is left as
    // it is), or adds "key=value" after the last entry of the section, or adds the section
    // at the end of the document, after an empty line.
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    enum class LineKind { Blank, Comment, Section, Entry, Other };

    struct Line {
        QByteArray text;
        LineKind kind = LineKind::Other;
        QString name;              // section name or key, trimmed
        qsizetype separator = -1;  // index of "=" in an entry
    };

    static Line parseLine(const QByteArray& text);
    static Line entryLine(const QString& key, const QString& value);
    static QString entryValue(const Line& line);

    // Index of the entry line, or -1.
    qsizetype findEntry(const QString& section, const QString& key) const;

    QByteArray m_byteOrderMark;  // kept in front of the first line when the file had one
    std::vector<Line> m_lines;
};

}  // namespace tessaly
