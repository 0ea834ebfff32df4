#include "ExportText.h"

#include "Experiment.h"
#include "NumberText.h"

#include <algorithm>

namespace tessaly {

namespace {

QString numberedLines(const std::vector<double>& values, QLatin1String separator)
{
    QString text;
    text.reserve(qsizetype(values.size()) * 24);
    for (size_t i = 0; i < values.size(); ++i) {
        text += QString::number(i);
        text += separator;
        text += formatNumber(values[i]);
        text += QLatin1String("\r\n");
    }
    return text;
}

QByteArray experimentTable(const std::vector<double>& values, double fieldRadius, char separator)
{
    QByteArray text = QByteArray("radius") + separator + "average_spike_frequency\n";
    const int last = std::min(lastTabulatedRadius(fieldRadius), static_cast<int>(values.size()) - 1);
    for (int radius = 1; radius <= last; ++radius) {
        text += QByteArray::number(radius);
        text += separator;
        text += shortestNumberText(values[static_cast<size_t>(radius)]);
        text += '\n';
    }
    return text;
}

}  // namespace

QByteArray psthDataFileText(const std::vector<double>& values)
{
    return numberedLines(values, QLatin1String(", ")).toLatin1();
}

QString psthClipboardText(const std::vector<double>& values)
{
    return numberedLines(values, QLatin1String("\t ")) + QString(3, QChar(u'\0'));
}

QByteArray experimentDataFileText(const std::vector<double>& values)
{
    return psthDataFileText(values);
}

QByteArray experimentCsvText(const std::vector<double>& values, double fieldRadius)
{
    return experimentTable(values, fieldRadius, ',');
}

QString experimentClipboardTable(const std::vector<double>& values, double fieldRadius)
{
    return QString::fromLatin1(experimentTable(values, fieldRadius, '\t'));
}

}  // namespace tessaly
