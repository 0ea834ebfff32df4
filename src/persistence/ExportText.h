#pragma once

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

}  // namespace tessaly
