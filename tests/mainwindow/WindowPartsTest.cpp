// The window's smaller parts on their own: the value tables, the output image's drawings and
// the About text.
#include "AboutText.h"
#include "Model.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "ValueTable.h"

#include <QRegularExpression>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

TEST(ValueTable, FillsTheRowsAskedForAndFormatsOnDemand)
{
    ValueTable table(u"Time"_s, u"Spike frequency"_s, 1024);
    EXPECT_EQ(table.rowCount(), 1024);
    EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), u"Spike frequency"_s);

    std::vector<double> values(1024);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = 30.0 + 0.25 * static_cast<double>(i);
    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    table.fill(values, 1, 1023);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(table.cellText(0, 0), u"Time"_s);
    EXPECT_EQ(table.cellText(1, 0), u"1"_s);
    EXPECT_EQ(table.cellText(1, 1), u"30.25"_s);
    EXPECT_EQ(table.cellText(1023, 1), formatNumber(values[1023]));
    EXPECT_TRUE(table.cellText(1024, 0).isEmpty());
    // The view reads data row 7 at model row 6.
    EXPECT_EQ(table.data(table.index(6, 1)).toString(), formatNumber(values[7]));

    // A later change of the source does not reach the table: it shows its snapshot.
    values[5] = -1.0;
    EXPECT_EQ(table.cellText(5, 1), u"31.25"_s);

    table.clear();
    EXPECT_TRUE(table.cellText(1, 0).isEmpty());
    EXPECT_FALSE(table.data(table.index(0, 1)).isValid());
    EXPECT_EQ(table.cellText(0, 1), u"Spike frequency"_s);
}

TEST(OutputImage, ShowsACopyThatDrawingLeavesTheBitmapAlone)
{
    OutputImage image;
    QImage field(Model::FieldWidth, Model::FieldHeight, QImage::Format_BGR888);
    field.fill(Qt::black);
    const QImage original = field.copy();

    // A disc of radius 20 around (250 + 100, 250 - 50): the Y offset points up.
    image.showStimulusPreview(field, 100.0, 50.0, 20.0);
    EXPECT_EQ(field, original);
    const QImage& shown = image.picture();
    EXPECT_EQ(shown.pixelColor(350, 200), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(350, 300), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(372, 200), QColor(Qt::black));
    EXPECT_EQ(image.penWidth(), 1);

    // A radius of 600 covers the whole field; huge or NaN values draw without harm.
    image.showStimulusPreview(field, 0.0, 0.0, 600.0);
    EXPECT_EQ(image.picture().pixelColor(0, 0), QColor(Qt::white));
    image.showStimulusPreview(field, 1e300, std::nan(""), 1e300);

    QImage plot(Model::FieldWidth, Model::FieldHeight, QImage::Format_BGR888);
    plot.fill(Qt::white);
    image.showRangeMarkers(plot, 10, 40);
    EXPECT_EQ(image.picture().pixelColor(Model::PlotOrigin + 10, 100), QColor(Qt::black));
    EXPECT_EQ(image.picture().pixelColor(Model::PlotOrigin + 40, 499), QColor(Qt::black));
    EXPECT_EQ(image.picture().pixelColor(Model::PlotOrigin + 25, 100), QColor(Qt::white));
    EXPECT_EQ(image.penWidth(), 2);  // later previews are outlined 2 pixels wide
}

TEST(AboutText, HasTwentyLinesWithTheBuildAndTheSettingsPath)
{
    const QStringList lines =
        aboutLines(u"1.2.3"_s, buildLine(u"2026/01/02"_s, u"09:05"_s), u"/opt/t/tessaly.ini"_s);
    ASSERT_EQ(lines.size(), 20);
    EXPECT_EQ(lines[0], u"Tessaly v. 1.2.3"_s);
    EXPECT_EQ(lines[13], u"Tessaly compiled for Linux 64-bit, compilation date: 2026/01/02, time: 09:05"_s);
    EXPECT_EQ(lines[15],
              u"Please check out official \"Orlavine\" site which is available at the address:"_s);
    // Each address line ends the sentence begun on the line above it.
    EXPECT_EQ(lines[10] + u' ' + lines[11],
              u"Full description is available at the address: Help > Guide (F1) in Tessaly "
              "itself, and README.md that comes with its sources."_s);
    EXPECT_EQ(lines[15] + u' ' + lines[16],
              u"Please check out official \"Orlavine\" site which is available at the address: "
              "none yet, as the site has not opened; until it does, README.md has everything."_s);
    EXPECT_EQ(lines[18], u"INI file location:"_s);
    EXPECT_EQ(lines[19], u"/opt/t/tessaly.ini"_s);
    for (int empty : {1, 3, 7, 8, 9, 12, 14, 17})
        EXPECT_TRUE(lines[empty].isEmpty()) << empty;

    // This build's own line: a dotted three-part version and a two-digit hour and minute.
    const QStringList own = aboutLinesForThisBuild(u"x"_s);
    EXPECT_TRUE(QRegularExpression(u"^Tessaly v\\. \\d+\\.\\d+\\.\\d+$"_s).match(own[0]).hasMatch());
    EXPECT_TRUE(QRegularExpression(u"date: \\d{4}/\\d{2}/\\d{2}, time: \\d{2}:\\d{2}$"_s)
                    .match(own[13]).hasMatch());
}

}  // namespace
}  // namespace tessaly
