/*
 * These tests check the text that the export functions produce. PSTH data files write one "index,
 * value" line per bin with CRLF endings, and the experiment data file uses the same layout. The
 * PSTH clipboard text separates the fields with a tab and a space and ends with three NUL
 * characters. The experiment CSV and its clipboard table list the average for each radius under a
 * header, with only the radii inside the field radius. `readRows` parses those tables back so the
 * tests can compare the doubles bit for bit with the input.
 */
#include "ExportText.h"

#include <gtest/gtest.h>

#include <QList>

#include <bit>
#include <cstdint>
#include <charconv>
#include <limits>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

// These values cover zero, an integer, a short fraction, a negative exponent written with a
// capital E ("-2.5E-7") and a value with several decimals.
const std::vector<double> Values{0.0, 30.0, 0.05, -2.5e-7, 12345.678};

TEST(ExportText, PsthDataFileLines)
{
    // The bin index starts at 0 and is followed by a comma, a space and the value, then CRLF.
    const QByteArray expected = "0, 0\r\n1, 30\r\n2, 0.05\r\n3, -2.5E-7\r\n4, 12345.678\r\n";
    EXPECT_EQ(psthDataFileText(Values), expected);
    EXPECT_EQ(experimentDataFileText(Values), expected);
    // An empty input gives empty text, so there is no header line.
    EXPECT_EQ(psthDataFileText({}), QByteArray());
}

TEST(ExportText, PsthDataFileHasOneLinePerBin)
{
    // 1024 bins give 1024 lines, and the last index is 1023.
    const QByteArray text = psthDataFileText(std::vector<double>(1024, 1.5));
    EXPECT_EQ(text.count("\r\n"), 1024);
    EXPECT_TRUE(text.startsWith("0, 1.5\r\n"));
    EXPECT_TRUE(text.endsWith("\r\n1023, 1.5\r\n"));
}

TEST(ExportText, ClipboardTextEndsWithThreeNuls)
{
    // Each line is the index, a tab, a space and the value; the three NULs are appended even when
    // there are no bins.
    const QString text = psthClipboardText(Values);
    EXPECT_EQ(text, u"0\t 0\r\n1\t 30\r\n2\t 0.05\r\n3\t -2.5E-7\r\n4\t 12345.678\r\n"_s
                        + QString(3, QChar(u'\0')));
    EXPECT_EQ(psthClipboardText({}), QString(3, QChar(u'\0')));
}

// Averages by radius that a short text could round: radius r holds Tricky[r].
const std::vector<double> Tricky{
    99.0, 0.1 + 0.2, 1.0 / 3.0, -2.5e-7, 123456789.12345679, 5e-324, 1.7976931348623157e308,
    -0.0, 30.0, 2.0 / 3.0 * 1e-5, 7.0};

// Reads "radius<separator>average" rows after the header back into numbers, as a
// spreadsheet or strtod in the C locale would (from_chars: whatever the process locale).
std::vector<std::pair<int, double>> readRows(const QByteArray& text, char separator)
{
    // Splitting on '\n' leaves an empty last piece when the text ends with a line end, and the
    // loop relies on that.
    std::vector<std::pair<int, double>> rows;
    const QList<QByteArray> lines = text.split('\n');
    EXPECT_EQ(lines.first(), QByteArray("radius") + separator + "average_spike_frequency");
    EXPECT_TRUE(lines.last().isEmpty()) << "the last row ends with a line end";
    // Starting at 1 skips the header, and stopping before the last piece skips the empty remainder
    // after the final line end.
    for (qsizetype i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split(separator);
        EXPECT_EQ(fields.size(), 2) << lines[i].toStdString();
        double value = 0.0;
        // from_chars must consume the whole field; a partial parse or an error fails the
        // expectation for that row.
        const auto [end, error] = std::from_chars(fields[1].cbegin(), fields[1].cend(), value);
        EXPECT_TRUE(error == std::errc() && end == fields[1].cend()) << fields[1].toStdString();
        rows.emplace_back(fields[0].toInt(), value);
    }
    return rows;
}

TEST(ExportText, ExperimentCsvReadsBackToTheSameDoubles)
{
    // A field of radius 10 shows radii 1 .. 9; radius 0 and radius 10 are not rows.
    const QByteArray csv = experimentCsvText(Tricky, 10.0);
    // With a field radius of 10, the values Tricky[1] to Tricky[9] appear; Tricky[0] (99) and
    // Tricky[10] (7) are left out.
    const std::vector<std::pair<int, double>> rows = readRows(csv, ',');
    ASSERT_EQ(rows.size(), 9u);
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(rows[size_t(r - 1)].first, r);
        // Comparing bit patterns makes the round trip exact, so -0.0 must not come back as 0.0,
        // and 5e-324 and the largest double must keep every bit.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(rows[size_t(r - 1)].second),
                  std::bit_cast<std::uint64_t>(Tricky[size_t(r)]))
            << r;
    }
    // The shortest text that round-trips is expected, so 0.1 + 0.2 needs 17 significant digits.
    EXPECT_TRUE(csv.startsWith("radius,average_spike_frequency\n1,0.30000000000000004\n2,0.3333333333333333\n"));
    EXPECT_TRUE(csv.contains("\n5,5e-324\n"));
    // An integral average is written without a decimal point.
    EXPECT_TRUE(csv.contains("\n8,30\n"));
}

TEST(ExportText, ExperimentClipboardUsesTabs)
{
    const QString text = experimentClipboardTable(Tricky, 10.0);
    // The clipboard table must match the CSV byte for byte, with tabs in place of the commas.
    EXPECT_EQ(text.toLatin1(), experimentCsvText(Tricky, 10.0).replace(',', '\t'));
    EXPECT_EQ(readRows(text.toLatin1(), '\t').size(), 9u);
}

TEST(ExportText, ExperimentRowsFollowTheTable)
{
    struct Case {
        double fieldRadius;
        size_t rows;
    };
    // Rows 1 .. floor(R) - 1, never beyond the recorded values.
    for (const Case c : {Case{0.0, 0}, Case{1.0, 0}, Case{2.0, 1}, Case{5.9, 4}, Case{1e9, 10},
                         Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
        EXPECT_EQ(readRows(experimentCsvText(Tricky, c.fieldRadius), ',').size(), c.rows)
            << c.fieldRadius;
    }
}

}  // namespace
}  // namespace tessaly
