// Sweeps: the grid's values, the table against separate single runs, row order under several
// workers and shards that split the index set.

#include "BatchOptions.h"
#include "CsvRows.h"
#include "BatchRun.h"
#include "Model.h"
#include "ParameterKeys.h"
#include "ParameterLimits.h"
#include "RecordingView.h"
#include "SetMeasures.h"
#include "SweepGrid.h"
#include "SweepRun.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace tessaly {
namespace {

QString q(const char* text) { return QString::fromUtf8(text); }

SweepAxis axis(const char* text)
{
    const Result<SweepAxis> parsed = parseSweepAxis(q(text));
    EXPECT_TRUE(parsed) << text << ": " << parsed.error().toStdString();
    return parsed ? *parsed : SweepAxis();
}

QStringList valuesOf(const SweepAxis& a)
{
    QStringList values;
    for (std::int64_t i = 0; i < a.count; ++i)
        values.append(a.valueText(i));
    return values;
}

struct AxisCase {
    const char* name;
    const char* text;
    QStringList values;
};

void PrintTo(const AxisCase& c, std::ostream* out) { *out << c.name; }

class SweepAxisValues : public ::testing::TestWithParam<AxisCase> {};

TEST_P(SweepAxisValues, StepExactlyAsTyped)
{
    EXPECT_EQ(valuesOf(axis(GetParam().text)), GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Sweep, SweepAxisValues,
    ::testing::Values(
        AxisCase{"TenthsWithoutDrift", "TimeScale=0:0.5:0.1",
                 {q("0.0"), q("0.1"), q("0.2"), q("0.3"), q("0.4"), q("0.5")}},
        AxisCase{"LastValueBeyondToIsNotTaken", "Parameter2=10:11:0.3",
                 {q("10.0"), q("10.3"), q("10.6"), q("10.9")}},
        AxisCase{"NegativeStep", "DistanceToSoma=20:5:-5", {q("20"), q("15"), q("10"), q("5")}},
        AxisCase{"FromEqualsTo", "Parameter1=11:11:3", {q("11")}},
        AxisCase{"StepLargerThanTheRange", "Parameter1=11:12:3", {q("11")}},
        AxisCase{"ExponentsAndSigns", "StimulusXOffset=-1e1:+2.5E1:1.25e1",
                 {q("-10.0"), q("2.5"), q("15.0")}},
        AxisCase{"SmallFractions", "TimeScale=0.001:0.003:0.001", {q("0.001"), q("0.002"), q("0.003")}},
        AxisCase{"IntegerKeyAnyCase", "stimulustype=1:2:1", {q("1"), q("2")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Sweep, TheFirstAxisVariesSlowest)
{
    const SweepGrid grid({axis("Parameter2=10:12:1"), axis("StimulusType=1:2:1")});
    ASSERT_EQ(grid.size(), 6);
    const std::vector<std::vector<QString>> expected{
        {q("10"), q("1")}, {q("10"), q("2")}, {q("11"), q("1")},
        {q("11"), q("2")}, {q("12"), q("1")}, {q("12"), q("2")}};
    for (std::int64_t i = 0; i < grid.size(); ++i)
        EXPECT_EQ(grid.valueTexts(i), expected[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(SweepGrid({}).size(), 1);
}

TEST(Sweep, ASetHoldsTheValuesThatSetGives)
{
    Parameters base;
    base.TimeScale = 0.5;
    const SweepGrid grid({axis("TimeScale=0:0.3:0.1")});
    for (std::int64_t i = 0; i < grid.size(); ++i) {
        Parameters viaSet = base;
        ASSERT_TRUE(setParameter(viaSet, q("TimeScale"), grid.valueTexts(i)[0]));
        EXPECT_EQ(grid.parametersOf(base, i).TimeScale, viaSet.TimeScale) << i;
    }
    EXPECT_EQ(grid.parametersOf(base, 3).TimeScale, 0.3);  // the double nearest 0.3, not 3 * 0.1
}

// --- Whole sweeps ------------------------------------------------------------------------------


class SweepTable : public ::testing::Test {
protected:
    // Runs the sweep of the command line in this process; the table goes to a file.
    QByteArray sweep(QStringList arguments)
    {
        arguments << q("--table") << folder.filePath(q("table.csv"));
        const Result<BatchOptions> parsed = parseBatchOptions(arguments);
        EXPECT_TRUE(parsed) << parsed.error().toStdString();
        const Result<Parameters> base = loadBatchParameters(*parsed);
        EXPECT_TRUE(base) << base.error().toStdString();
        SweepStreams streams;
        streams.messages = messages;
        const Result<void> swept = runSweep(*parsed, *base, streams);
        EXPECT_TRUE(swept) << swept.error().toStdString();
        QFile file(folder.filePath(q("table.csv")));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    void TearDown() override { std::fclose(messages); }

    QTemporaryDir folder;
    std::FILE* messages = std::tmpfile();
};

double number(const QByteArray& field)
{
    // strtod reads the shortest text back to the very same double.
    return std::strtod(field.constData(), nullptr);
}

// A neuron change, a stimulus change and an inverted stimulus in one grid, so that the
// workers' reused models see every kind of change from one set to the next.
const QStringList mixedGrid{q("--set"), q("TimeScale=0.5"), q("--sweep"), q("Parameter2=12:13:1"),
                            q("--sweep"), q("RadiusOfStimulus=20:60:40"), q("--sweep"),
                            q("InvertedStimulus=0:1:1")};

TEST_F(SweepTable, EveryRowEqualsASeparateSingleRunToTheLastBit)
{
    const QByteArray table = sweep(QStringList(mixedGrid) << q("--experiment-metrics") << q("--jobs") << q("3"));
    const auto rows = csvRows(table);
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows[0].join(','),
              "index,Parameter2,RadiusOfStimulus,InvertedStimulus,RadiusOfReceptiveField,"
              "turn_off_signal_PSTH_response,ComputedBinCount,PSTHPeak,PSTHPeakBin,PSTHTrough,"
              "PSTHTroughBin,Polarity,OptimalRadius,OptimalRate,LargestRadiusRate,SuppressionIndex,"
              "OptimalRateRaw,LargestRadiusRateRaw,OptimalRateAboveSpontaneous,"
              "LargestRadiusRateAboveSpontaneous,SuppressionIndexEvoked,LabWindowFrom,LabWindowTo,"
              "window_ends_early,empty_reason");

    for (size_t r = 1; r < rows.size(); ++r) {
        const QList<QByteArray>& row = rows[r];
        SCOPED_TRACE(row.join(',').toStdString());
        ASSERT_EQ(row.size(), 25);
        // The single run, as tessaly-batch --set ... --experiment computes it, on a fresh model.
        Parameters parameters;
        parameters.TimeScale = 0.5;
        parameters.Parameter2 = number(row[1]);
        parameters.RadiusOfStimulus = number(row[2]);
        parameters.InvertedStimulus = row[3].toInt();
        limitLoadedParameters(parameters);
        auto model = std::make_unique<Model>();
        RecordingView view;
        computeDisplayPSTH(*model, parameters, view);

        EXPECT_EQ(row[0].toInt(), static_cast<int>(r - 1));
        EXPECT_EQ(number(row[4]), model->parameters.RadiusOfReceptiveField);
        EXPECT_EQ(row[5].toInt(), model->parameters.turn_off_signal_PSTH_response);
        EXPECT_EQ(row[6].toInt(), model->ComputedBinCount);
        const auto first = model->PSTHValues.begin() + 1;
        const auto end = model->PSTHValues.begin() + model->ComputedBinCount;
        const auto peak = std::max_element(first, end);
        const auto trough = std::min_element(first, end);
        EXPECT_EQ(number(row[7]), *peak);
        EXPECT_EQ(row[8].toLong(), peak - model->PSTHValues.begin());
        EXPECT_EQ(number(row[9]), *trough);
        EXPECT_EQ(row[10].toLong(), trough - model->PSTHValues.begin());

        // The metrics' experiment over the lab window, by default the sustained phase: from the
        // first bin whose time reaches the longest delay to the switch-off. There every bin
        // holds the same value, so a rate is max(0, the experiment's average over those bins).
        // The default neuron's centre is ON, so a spot of light whatever the set's inversion.
        EXPECT_EQ(row[11], "ON");
        const double longest = *std::max_element(model->ArrivalDelay.begin(), model->ArrivalDelay.end());
        int lastArrival = 0;
        while (lastArrival * 0.5 < longest)
            ++lastArrival;
        const int switchOff = model->parameters.turn_off_signal_PSTH_response;
        model->parameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment = lastArrival;
        model->parameters.end_PSTH_circular_stimulus_of_variable_radius_experiment = switchOff;
        model->parameters.InvertedStimulus = 0;
        runExperiment(*model, view);
        const auto radii = static_cast<long>(model->parameters.RadiusOfReceptiveField);
        std::vector<double> rates(static_cast<size_t>(radii));
        for (long radius = 0; radius < radii; ++radius)
            rates[static_cast<size_t>(radius)] = std::max(0.0, model->ExperimentValues[static_cast<size_t>(radius)]);
        const auto optimal = std::max_element(rates.begin(), rates.end());
        ASSERT_GT(*optimal, 30.0);
        const double largestRaw = model->ExperimentValues[static_cast<size_t>(radii - 1)];
        const double largest = std::max(0.0, largestRaw);
        EXPECT_EQ(row[12].toLong(), optimal - rates.begin());
        EXPECT_EQ(number(row[13]), *optimal);
        EXPECT_EQ(number(row[14]), largest);
        EXPECT_EQ(number(row[15]), (*optimal - largest) / *optimal);
        EXPECT_EQ(number(row[16]), *optimal);
        EXPECT_EQ(number(row[17]), largestRaw);
        EXPECT_EQ(number(row[18]), *optimal - 30.0);
        EXPECT_EQ(number(row[19]), largestRaw - 30.0);
        EXPECT_EQ(number(row[20]), (*optimal - largest) / (*optimal - 30.0));
        EXPECT_EQ(number(row[21]), lastArrival * 0.5);
        EXPECT_EQ(number(row[22]), switchOff * 0.5);
        EXPECT_EQ(row[23], "0");
        EXPECT_EQ(row[24], "");
    }
}

// The metrics of an ON centre at two time scales: the window's bounds fall on bins, so the same
// neuron gives the same measures within the discretisation of its bins.
TEST_F(SweepTable, MetricsDoNotChangeWithTheTimeScale)
{
    const auto rows = csvRows(sweep({q("--sweep"), q("TimeScale=0.15:0.3:0.15"), q("--experiment-metrics")}));
    ASSERT_EQ(rows.size(), 3u);
    const QList<QByteArray>& fine = rows[1];
    const QList<QByteArray>& coarse = rows[2];
    for (const QList<QByteArray>& row : {fine, coarse}) {
        EXPECT_EQ(row[9], "ON");
        EXPECT_GT(row[10].toInt(), 0) << "an optimal radius inside the field";
        EXPECT_LT(row[10].toDouble(), number(row[2]) - 1.0);
        EXPECT_GT(number(row[11]), 30.0) << "the optimum fires above the spontaneous rate";
        EXPECT_GE(number(row[13]), 0.0);
        EXPECT_LE(number(row[13]), 1.0);
    }
    EXPECT_NEAR(fine[10].toInt(), coarse[10].toInt(), 1);
    EXPECT_NEAR(number(fine[13]), number(coarse[13]), 0.02);
}

// What the lab window does to a table: an OFF centre's measures stay empty with the reason, and
// a window ending before the last arrival is flagged, whichever option name sets it.
TEST_F(SweepTable, WindowColumnsSayWhatTheNumbersMean)
{
    struct Case {
        const char* name;
        QStringList arguments;
        const char* polarity;
        double windowFrom, windowTo;  // time units
        const char* endsEarly;
    };
    // At TimeScale 0.3 the default neuron's last arrival lies in bin 33 (9.77 / 0.3 = 32.6),
    // its switch-off in bin 195; the OFF example's in bins 55 (16.32 / 0.3) and 326.
    const Case cases[] = {
        {"OnCentreSustained", {}, "ON", 33 * 0.3, 195 * 0.3, "0"},
        {"OnCentreOldWindow", {q("--lab-window"), q("0:9")}, "ON", 0.0, 9.0, "1"},
        {"OnCentreOldName", {q("--metrics-window"), q("0:9.9")}, "ON", 0.0, 33 * 0.3, "1"},
        {"OnCentreHoldingTheLastArrival", {q("--lab-window"), q("0:10.2")}, "ON", 0.0, 34 * 0.3, "0"},
        {"OffCentre", {q("--example"), q("off-centre")}, "OFF", 55 * 0.3, 326 * 0.3, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto rows = csvRows(sweep(QStringList(c.arguments) << q("--sweep") << q("TimeScale=0.3:0.3:0.3")
                                                                 << q("--experiment-metrics")));
        ASSERT_EQ(rows.size(), 2u);
        const QList<QByteArray>& row = rows[1];
        ASSERT_EQ(row.size(), 23);
        const bool on = std::string(c.polarity) == "ON";
        EXPECT_EQ(row[9], c.polarity);
        for (int column = 10; column <= 18; ++column)
            EXPECT_EQ(row[column].isEmpty(), !on) << column;
        EXPECT_DOUBLE_EQ(number(row[19]), c.windowFrom);
        EXPECT_DOUBLE_EQ(number(row[20]), c.windowTo);
        EXPECT_EQ(row[21], c.endsEarly);
        EXPECT_EQ(row[22], on ? QByteArray() : QByteArray(OffCentreNotMeasured));
    }
}

TEST_F(SweepTable, RowsComeInIndexOrderWhateverTheNumberOfWorkers)
{
    const QByteArray oneWorker = sweep(QStringList(mixedGrid) << q("--jobs") << q("1"));
    for (const char* jobs : {"2", "5", "16"})
        EXPECT_EQ(sweep(QStringList(mixedGrid) << q("--jobs") << q(jobs)), oneWorker) << jobs;
    const auto rows = csvRows(oneWorker);
    for (size_t r = 1; r < rows.size(); ++r)
        EXPECT_EQ(rows[r][0].toInt(), static_cast<int>(r - 1));
}

TEST_F(SweepTable, ShardsSplitTheIndexSetIntoDisjointParts)
{
    const auto whole = csvRows(sweep(QStringList(mixedGrid)));
    for (int shards : {1, 3, 5, 11}) {
        std::set<int> seen;
        for (int shard = 0; shard < shards; ++shard) {
            const QString option = QStringLiteral("%1/%2").arg(shard).arg(shards);
            const auto part = csvRows(sweep(QStringList(mixedGrid) << q("--shard") << option));
            ASSERT_FALSE(part.empty());
            EXPECT_EQ(part[0], whole[0]) << "every part has the header";
            for (size_t r = 1; r < part.size(); ++r) {
                const int index = part[r][0].toInt();
                EXPECT_EQ(index % shards, shard);
                EXPECT_TRUE(seen.insert(index).second) << index << " in two shards";
                EXPECT_EQ(part[r], whole[static_cast<size_t>(index) + 1]);
            }
        }
        EXPECT_EQ(seen.size(), whole.size() - 1) << shards << " shards";
    }
}

TEST_F(SweepTable, MeasuresWithoutValuesStayEmpty)
{
    // No bin is computed at a time scale of 1000, and a field of radius 0 sweeps no radius;
    // the window, holding no bin, ends before the last arrival.
    const auto rows = csvRows(sweep({q("--sweep"), q("TimeScale=1000:1000:1"), q("--sweep"),
                                     q("Parameter2=1000:1000:1"), q("--experiment-metrics")}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].join(','), "0,1000,1000,0,0,0,,,,,ON,,,,,,,,,,0,0,1,no radius swept");
}

TEST_F(SweepTable, MessagesNameTheirSet)
{
    // Set 1 moves the spot off the field: its message goes to the message stream with its index.
    sweep({q("--set"), q("RadiusOfStimulus=2"), q("--sweep"), q("StimulusXOffset=0:240:240")});
    std::rewind(messages);
    char line[512] = {};
    ASSERT_TRUE(std::fgets(line, sizeof line, messages));
    EXPECT_STREQ(line, "set 1: Error: stimulus does not cover the receptive field of neuron. "
                       "Please create new stimulus which covers the receptive field of neuron.\n");
    EXPECT_FALSE(std::fgets(line, sizeof line, messages));
}

}  // namespace
}  // namespace tessaly
