/*
 * Turns result vectors into the texts the program exports. The PSTH and experiment data files and
 * clipboard texts come from the shared number-text helpers. The lab table is built here, row by
 * row, and is followed by an optional section of fitted values. One builder serves both CSV and
 * the clipboard; the two differ only in the separator, a comma or a tab.
 */
#include "ExportText.h"

#include "DataText.h"
#include "NumberText.h"

#include <algorithm>
#include <initializer_list>

namespace tessaly {

namespace {

// One row: the swept value as given, then every column's value at index i.
void appendRow(QByteArray& text, const QByteArray& swept, std::initializer_list<const std::vector<double>*> columns,
               size_t i, char separator)
{
    // The swept value arrives already as text, so the caller chooses its format; i must lie within
    // every column given.
    text += swept;
    for (const std::vector<double>* column : columns) {
        text += separator;
        text += shortestNumberText((*column)[i]);
    }
    text += '\n';
}

// A text field, quoted when it holds the separator, a quote or a line end.
QByteArray field(const std::string& text, char separator)
{
    QByteArray bytes = QByteArray::fromStdString(text);
    if (!bytes.contains(separator) && !bytes.contains('"') && !bytes.contains('\n'))
        return bytes;
    // Quotes inside the field are doubled within the surrounding quotes, so a"b becomes "a""b".
    return '"' + bytes.replace("\"", "\"\"") + '"';
}

// The fit's numbers after the data rows: a blank line, the heading "fit,key,value" (with
// ",ci_low,ci_high" when there were intervals), one row per fitted value; a failed fit's row
// holds its reason as the value.
void appendFitSection(QByteArray& text, const std::vector<LabFitValue>& fitValues, char separator)
{
    if (fitValues.empty())
        return;
    // If any one fitted value has an interval, every row gets the two interval columns, and rows
    // without an interval get two empty fields so the columns stay aligned.
    const bool intervals = std::any_of(fitValues.begin(), fitValues.end(),
                                       [](const LabFitValue& value) { return value.interval.has_value(); });
    // The leading line end leaves a blank line between the last data row and the fit heading.
    text += QByteArray("\nfit") + separator + "key" + separator + "value";
    if (intervals)
        text += QByteArray(1, separator) + "ci_low" + separator + "ci_high";
    text += '\n';
    for (const LabFitValue& value : fitValues) {
        text += field(value.fit, separator) + separator + field(value.key, separator) + separator;
        // A failed fit puts its reason, quoted when needed, in the value column in place of a
        // number.
        text += value.failure.empty() ? shortestNumberText(value.value) : field(value.failure, separator);
        if (value.interval)
            text += separator + shortestNumberText(value.interval->first) + separator
                + shortestNumberText(value.interval->second);
        else if (intervals)
            text += QByteArray(2, separator);
        text += '\n';
    }
}

QByteArray labTable(const LabCurve& lab, const std::vector<double>& values, char separator)
{
    // The trial columns appear only when standard errors are present.
    const bool trials = !lab.sem.empty();
    QByteArray text = QByteArray::fromStdString(lab.csvKey) + separator + "average_spike_frequency";
    if (trials)
        text += QByteArray(1, separator) + "trial_mean" + separator + "trial_sem";
    text += '\n';
    // Rows stop at the shorter of the swept values and the averages, so an unmatched tail yields
    // no row.
    for (size_t i = 0; i < std::min(lab.x.size(), values.size()); ++i) {
        if (trials)
            appendRow(text, shortestNumberText(lab.x[i]), {&values, &lab.trialMean, &lab.sem}, i, separator);
        else
            appendRow(text, shortestNumberText(lab.x[i]), {&values}, i, separator);
    }
    appendFitSection(text, lab.fitValues, separator);
    return text;
}

}  // namespace

QByteArray psthDataFileText(const std::vector<double>& values)
{
    return QByteArray::fromStdString(numberedLinesText(values, ", "));
}

QString psthClipboardText(const std::vector<double>& values)
{
    return QString::fromStdString(numberedLinesText(values, "\t ")) + QString(3, QChar(u'\0'));
}

QByteArray experimentDataFileText(const std::vector<double>& values)
{
    return psthDataFileText(values);
}

QByteArray experimentCsvText(const std::vector<double>& values, double fieldRadius)
{
    return QByteArray::fromStdString(experimentTableText(values, fieldRadius, ','));
}

QString experimentClipboardTable(const std::vector<double>& values, double fieldRadius)
{
    return QString::fromStdString(experimentTableText(values, fieldRadius, '\t'));
}

QByteArray labCsvText(const LabCurve& lab, const std::vector<double>& values)
{
    return labTable(lab, values, ',');
}

QString labClipboardTable(const LabCurve& lab, const std::vector<double>& values)
{
    return QString::fromLatin1(labTable(lab, values, '\t'));
}

}  // namespace tessaly
