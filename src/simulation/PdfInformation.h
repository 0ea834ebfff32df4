#pragma once

#include <QByteArray>
#include <QString>

namespace tessaly {

// The entries of a PDF's document information that a viewer shows under its properties.
struct PdfInformation {
    QString title;
    QString creator;
    QString subject;
    QString keywords;
};

// The PDF with an incremental update appended whose document information holds these entries
// in place of the writer's own title and creator; the writer's other entries (its producer,
// its date) stay. The bytes before the update are the writer's, unchanged. A file without a
// trailer to follow is returned as it is.
QByteArray withPdfInformation(const QByteArray& pdf, const PdfInformation& information);

}  // namespace tessaly
