#pragma once

#include "LabCurve.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace tessaly {

// "i, value\r\n" for every value, i counting from 0; nothing before the first line and
// nothing after the last line end.
QByteArray psthDataFileText(const std::vector<double>& values);

// "i\t value\r\n" for every value, then three NUL characters, for the clipboard.
QString psthClipboardText(const std::vector<double>& values);

// The experiment's averages by radius, in the layout of the PSTH data file.
QByteArray experimentDataFileText(const std::vector<double>& values);

// The experiment's results as a spreadsheet reads them: the header row
// "radius,average_spike_frequency", then one row "radius,average" for each radius the
// experiment's table shows for a field of this radius (1 .. floor(fieldRadius) - 1), each
// average in the shortest text that reads back as the same double, "." as decimal separator.
QByteArray experimentCsvText(const std::vector<double>& values, double fieldRadius);

// The same rows with a tab between the columns, for the clipboard: spreadsheets paste them
// into two columns.
QString experimentClipboardTable(const std::vector<double>& values, double fieldRadius);

// A lab protocol's table: the swept quantity under its stimulus key, the averaged response,
// and with trials their mean and standard error; as CSV and with tabs for the clipboard. With a
// fit, after the data rows: a blank line, the heading "fit,key,value" (",ci_low,ci_high" added
// with trials' intervals) and a row per fitted value, keys as the batch tool's --fit prints them;
// a failed fit is the row "fit,fit_failed,reason".
QByteArray labCsvText(const LabCurve& lab, const std::vector<double>& values);
QString labClipboardTable(const LabCurve& lab, const std::vector<double>& values);

}  // namespace tessaly
