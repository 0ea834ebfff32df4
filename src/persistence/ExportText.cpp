#include "ExportText.h"

#include "NumberText.h"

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

}  // namespace tessaly
