/*
 * Replaces a PDF's document information by appending an incremental update rather than editing the
 * writer's bytes. withPdfInformation reads the last trailer for the object count, the root, any
 * existing information dictionary and the previous cross-reference offset. It copies the writer's
 * entries it does not replace, then appends one object, a one-entry cross-reference section and a
 * trailer that links back through /Prev.
 */
#include "PdfInformation.h"

#include <QList>
#include <QRegularExpression>

namespace tessaly {

namespace {

// A PDF text string: literal for ASCII, with its delimiters escaped; otherwise UTF-16 with
// its byte order mark, in hex.
QByteArray pdfString(const QString& text)
{
    bool ascii = true;
    for (QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (!ascii) {
        // Big-endian UTF-16 behind the FE FF mark, each QChar as its high byte then its low byte,
        // so "é" is written <feff00e9>.
        QByteArray utf16("\xfe\xff");
        for (QChar c : text) {
            utf16.append(static_cast<char>(c.unicode() >> 8));
            utf16.append(static_cast<char>(c.unicode() & 0xff));
        }
        return '<' + utf16.toHex() + '>';
    }
    QByteArray literal = "(";
    for (char c : text.toLatin1()) {
        // Parentheses and backslashes get a backslash and a line feed becomes \n, so "a(b" is
        // written (a\(b).
        if (c == '(' || c == ')' || c == '\\')
            literal += '\\';
        if (c == '\n')
            literal += "\\n";
        else
            literal += c;
    }
    return literal + ')';
}

QByteArray offsetField(qsizetype offset)
{
    // Cross-reference offsets take exactly ten digits: 1234 becomes 0000001234.
    return QByteArray::number(offset).rightJustified(10, '0');
}

}  // namespace

QByteArray withPdfInformation(const QByteArray& pdf, const PdfInformation& information)
{
    // The last trailer describes the newest revision, so a file that was already updated is
    // chained onto again.
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (trailerAt < 0)
        return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(trailerAt));
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("/Size (\\d+)")).match(trailer);
    const QRegularExpressionMatch root = QRegularExpression(QStringLiteral("/Root (\\d+ \\d+ R)")).match(trailer);
    const QRegularExpressionMatch info = QRegularExpression(QStringLiteral("/Info (\\d+) (\\d+) R")).match(trailer);
    const QRegularExpressionMatch previous = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(trailer);
    if (!size.hasMatch() || !root.hasMatch() || !previous.hasMatch())
        return pdf;

    // The writer's own dictionary, one entry a line, kept but for the entries replaced here.
    int object = size.captured(1).toInt();
    int generation = 0;
    // Without /Info the new object takes the next free number: /Size 12 makes it object 12,
    // generation 0, and the new /Size 13.
    int objectCount = object + 1;
    QList<QByteArray> kept;
    if (info.hasMatch()) {
        // With /Info the same number and generation are reused, so the new object supersedes the
        // old dictionary and the object count stays.
        object = info.captured(1).toInt();
        generation = info.captured(2).toInt();
        objectCount = size.captured(1).toInt();
        const QByteArray header = QByteArray::number(object) + ' ' + QByteArray::number(generation) + " obj";
        // The leading line feed keeps "12 0 obj" from matching inside "112 0 obj".
        const qsizetype start = pdf.indexOf("\n" + header);
        const qsizetype open = start < 0 ? -1 : pdf.indexOf("<<", start);
        const qsizetype close = open < 0 ? -1 : pdf.indexOf(">>", open);
        if (close > open)
            for (const QByteArray& line : pdf.mid(open + 2, close - open - 2).split('\n'))
                if (line.startsWith('/') && !line.startsWith("/Title") && !line.startsWith("/Creator")
                    && !line.startsWith("/Subject") && !line.startsWith("/Keywords"))
                    kept.append(line);
    }

    // A line feed is added only when the file lacks a final one, and objectOffset counts it so
    // that the cross-reference points at the object header.
    QByteArray update = pdf.endsWith('\n') ? QByteArray() : QByteArray("\n");
    const qsizetype objectOffset = pdf.size() + update.size();
    update += QByteArray::number(object) + ' ' + QByteArray::number(generation) + " obj\n<<\n";
    update += "/Title " + pdfString(information.title) + '\n';
    update += "/Creator " + pdfString(information.creator) + '\n';
    update += "/Subject " + pdfString(information.subject) + '\n';
    update += "/Keywords " + pdfString(information.keywords) + '\n';
    for (const QByteArray& line : kept)
        update += line + '\n';
    update += ">>\nendobj\n";
    const qsizetype xrefOffset = pdf.size() + update.size();
    // One subsection for the single object. Its entry is the ten-digit offset, the five-digit
    // generation and "n" followed by a space and a line feed, 20 bytes in all.
    update += "xref\n" + QByteArray::number(object) + " 1\n" + offsetField(objectOffset) + ' '
            + QByteArray::number(generation).rightJustified(5, '0') + " n \n";
    // /Prev links to the writer's cross-reference and startxref to the new one, so a reader finds
    // both revisions.
    update += "trailer\n<<\n/Size " + QByteArray::number(objectCount) + "\n/Root " + root.captured(1).toLatin1()
            + "\n/Info " + QByteArray::number(object) + ' ' + QByteArray::number(generation) + " R\n/Prev "
            + previous.captured(1).toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return pdf + update;
}

}  // namespace tessaly
