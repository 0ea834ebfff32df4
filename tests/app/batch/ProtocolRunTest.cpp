// The lab's protocols from the command line: every row of a protocol's file against a single
// run of that row's stimulus given with --set, on neurons that reach each path (ON and OFF
// centres, a field at the view's edge); the fit's lines against the fit of the file's rows;
// the trial columns against the single run's trials; and the sweep's fit columns against a
// single run's fit over the same window.

#include "BatchOptions.h"
#include "CsvRows.h"
#include "BatchRun.h"
#include "FieldFits.h"
#include "HeadlessView.h"
#include "ModelState.h"
#include "NumberText.h"
#include "ParameterLimits.h"
#include "ProtocolRun.h"
#include "Psth.h"
#include "SweepRun.h"
#include "TrialNoise.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

// Every report from the model is dropped, so runs inside the tests print nothing through this
// view; all other behaviour is HeadlessView's own.
class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

// Decodes each literal as UTF-8 and keeps the given order, so the test tables can list command
// lines as plain string literals.
QStringList args(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* argument : list)
        result.append(QString::fromUtf8(argument));
    return result;
}

// A single run of the command line in this process: its standard-output text, with the file
// it wrote as --experiment.
struct SingleRun {
    // The text runBatch returned, left empty when the run failed.
    QString printed;
    // The bytes of the experiment file, left empty when no path was given.
    QByteArray experiment;
    // The parsed options and limited parameters are kept so a test can rebuild the stimulus of any
    // row with protocolStimulus.
    BatchOptions options;
    Parameters parameters;
};

// The path goes last, after the caller's own arguments. Each step's failure is a non-fatal
// expectation; a parse failure returns at once with default fields, since every later step needs
// the options.
SingleRun runLine(QStringList arguments, const QString& experimentPath = {})
{
    if (!experimentPath.isEmpty())
        arguments << QStringLiteral("--experiment") << experimentPath;
    SingleRun run;
    const Result<BatchOptions> parsed = parseBatchOptions(arguments);
    EXPECT_TRUE(parsed) << parsed.error().toStdString();
    if (!parsed)
        return run;
    run.options = *parsed;
    const Result<Parameters> loaded = loadBatchParameters(run.options);
    EXPECT_TRUE(loaded) << loaded.error().toStdString();
    run.parameters = *loaded;
    // The limits are applied to the stored copy, so stimuli rebuilt from run.parameters start from
    // the values the run itself used.
    limitLoadedParameters(run.parameters);
    auto model = std::make_unique<ModelState>();
    QuietView view;
    const BatchResult result = runBatch(run.options, run.parameters, view, *model, nullptr);
    EXPECT_TRUE(result) << result.error().toStdString();
    run.printed = result ? *result : QString();
    // The file is read only when a path was given; a failed open leaves experiment empty and fails
    // the expectation.
    if (!experimentPath.isEmpty()) {
        QFile file(experimentPath);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        run.experiment = file.readAll();
    }
    return run;
}


// "key: value" lines as a map.
std::map<std::string, std::string> keyValues(const QString& text)
{
    std::map<std::string, std::string> values;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts)) {
        // Each line splits at its first ": ". A line without one gives -1, so left returns the
        // whole line as the key and mid(1) the text from its second character; a repeated key
        // keeps the last value.
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        values[line.left(colon).toStdString()] = line.mid(colon + 2).toStdString();
    }
    return values;
}

// The neuron's own --set options and a single run of one stimulus from them, every stimulus
// key the protocol sets given with --set as a user would type it.
double singleRunResponse(const QStringList& neuron, const Parameters& stimulus, std::unique_ptr<ModelState>& model)
{
    // The neuron's own options come first and the stimulus keys follow them, each written as the
    // text shortestNumberText gives for the protocol's double.
    QStringList arguments = neuron;
    auto set = [&arguments](const char* key, double value) {
        arguments << QStringLiteral("--set")
                  << QString::fromLatin1(key) + u'=' + QString::fromLatin1(shortestNumberText(value));
    };
    set("StimulusType", stimulus.StimulusType);
    set("InvertedStimulus", stimulus.InvertedStimulus);
    set("RadiusOfStimulus", stimulus.RadiusOfStimulus);
    set("StimulusXOffset", stimulus.StimulusXOffset);
    set("StimulusYOffset", stimulus.StimulusYOffset);
    set("StimulusRotationAngle", stimulus.StimulusRotationAngle);
    arguments << QStringLiteral("--summary");
    const Result<BatchOptions> parsed = parseBatchOptions(arguments);
    EXPECT_TRUE(parsed) << parsed.error().toStdString();
    Parameters parameters = *loadBatchParameters(*parsed);
    limitLoadedParameters(parameters);
    // The model is replaced on every call and left holding this run, so the caller can read trials
    // from it afterwards.
    model = std::make_unique<ModelState>();
    QuietView view;
    computeDisplayPSTH(*model, parameters, view);
    // The lab's rate: the sustained phase of this single run, each bin below 0 counted as 0.
    double longest = 0.0;
    for (double delay : model->ArrivalDelay)
        longest = std::max(longest, delay);
    // begin is the first bin whose start time reaches the longest arrival delay; with a delay of
    // 8.0 and TimeScale 0.3, bin 26 starts at 7.8 and bin 27 at 8.1, so begin is 27.
    int begin = 0;
    while (begin * parameters.TimeScale < longest)
        ++begin;
    // The end bin is exclusive and comes from the model's own copy of the parameters; an empty or
    // reversed window gives a rate of 0.
    const int end = model->parameters.turn_off_signal_PSTH_response;
    double sum = 0.0;
    for (int j = begin; j < end; ++j)
        sum += std::max(0.0, model->PSTHValues[static_cast<size_t>(j)]);
    return end > begin ? sum / (end - begin) : 0.0;
}

// The name goes into the test names; sets are the --set options put before every command line of
// that neuron.
struct Neuron {
    const char* name;
    QStringList sets;
};

const std::vector<Neuron>& neurons()
{
    // OnCentre has no options of its own, so it runs on the loaded parameters unchanged.
    static const std::vector<Neuron> table{
        {"OnCentre", {}},
        // An OFF centre, field radius 169.
        {"OffCentre", args({"--set", "DistanceToSoma=60"})},
        // Field radius 248: the scan's spots and the gratings reach the view's edge.
        {"FieldAtViewEdge",
         args({"--set", "DistanceToSoma=0", "--set", "Parameter1=22", "--set", "Parameter2=15"})},
    };
    return table;
}

// column is the header the protocol's file must carry in its first column.
struct ProtocolLine {
    const char* name;
    QStringList arguments;
    const char* column;
};

const std::vector<ProtocolLine>& protocolLines()
{
    // The entries with their own range, spot, angle or size check that those options reach the
    // swept values.
    static const std::vector<ProtocolLine> table{
        {"Annulus", args({"--protocol", "annulus"}), "inner_radius"},
        {"AnnulusOwnRange", args({"--protocol", "annulus", "--protocol-range", "3:40:7"}), "inner_radius"},
        {"PositionScan", args({"--protocol", "position"}), "offset"},
        {"PositionScanSpot5At30Degrees",
         args({"--protocol", "position", "--protocol-spot", "5", "--protocol-angle", "30"}), "offset"},
        {"SpatialFrequency", args({"--protocol", "spatial-frequency"}), "stripe_width"},
        {"SpatialFrequencyOwnStripes",
         args({"--protocol", "spatial-frequency", "--protocol-range", "3:41:2"}), "stripe_width"},
        {"Orientation", args({"--protocol", "orientation", "--protocol-size", "12", "--protocol-range",
                              "0:180:15"}),
         "rotation_degrees"},
        {"AreaSummationOwnRange", args({"--protocol", "area-summation", "--protocol-range", "0:60:6"}),
         "radius"},
    };
    return table;
}

using ProtocolFileRows = testing::TestWithParam<std::tuple<Neuron, ProtocolLine>>;

TEST_P(ProtocolFileRows, EachRowEqualsASingleRunOfItsStimulus)
{
    const auto& [neuron, line] = GetParam();
    QTemporaryDir folder;
    // The neuron's options come before the protocol's, and the file goes to a folder removed when
    // the test ends.
    const SingleRun run = runLine(neuron.sets + line.arguments, folder.filePath(QStringLiteral("e.csv")));
    const auto rows = csvRows(run.experiment);
    // A header and at least five data rows, each with six fields.
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[0].join(','), QByteArray(line.column)
                                     + ",average_spike_frequency,average_spike_frequency_raw,window_from,"
                                       "window_to,window_ends_early");
    const ProtocolSettings settings = protocolSettingsOf(run.options);
    // A spatial-frequency row's value is halved before it becomes a stimulus: a row of 6 is run as
    // 3.
    const bool stripes = settings.protocol == Protocol::SpatialFrequency;

    // About a dozen rows from first to last: each single run rebuilds the whole neuron.
    const size_t last = rows.size() - 1;
    // With 40 data rows the stride is 3 and rows 1, 4, …, 37, 40 are run; with fewer than 12 the
    // stride is 1 and every row is run.
    const size_t stride = std::max<size_t>(1, last / 12);
    std::unique_ptr<ModelState> model;
    // When the next stride would pass the end, i jumps to the last row, so it is always checked;
    // after the last row i passes it and the loop stops.
    for (size_t i = 1; i <= last; i = (i + stride <= last || i == last) ? i + stride : last) {
        ASSERT_EQ(rows[i].size(), 6);
        const double swept = rows[i][0].toDouble();
        const Parameters stimulus = protocolStimulus(run.parameters, settings, stripes ? swept / 2.0 : swept);
        EXPECT_DOUBLE_EQ(rows[i][1].toDouble(), singleRunResponse(neuron.sets, stimulus, model))
            << "row " << i << ", " << line.column << " " << swept;
        // Field 5 is window_ends_early.
        EXPECT_EQ(rows[i][5], "0") << "the sustained phase holds every arrival";
    }
}

// Every neuron is run with every protocol line, 24 cases, named as in OffCentre_Annulus.
INSTANTIATE_TEST_SUITE_P(Protocols, ProtocolFileRows,
                         testing::Combine(testing::ValuesIn(neurons()), testing::ValuesIn(protocolLines())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_"
                                 + std::get<1>(info.param).name;
                         });

// A plain run and a named area-summation run without range or trials must write byte for byte the
// same file; the non-empty check keeps two empty files from passing.
TEST(ProtocolFile, AreaSummationWithoutRangeOrTrialsIsTheExperimentsOwnFile)
{
    QTemporaryDir folder;
    const QByteArray plain = runLine({}, folder.filePath(QStringLiteral("plain.txt"))).experiment;
    const QByteArray named =
        runLine(args({"--protocol", "area-summation"}), folder.filePath(QStringLiteral("named.txt"))).experiment;
    ASSERT_FALSE(plain.isEmpty());
    EXPECT_EQ(named, plain);
}

struct FitLine {
    const char* name;
    QStringList arguments;
    AreaModel model;
};

// Each file's first two columns are fitted again here, and each line the run printed must be the
// shortest text of the matching fitted value.
TEST(ProtocolFit, LinesAreTheFitOfTheFilesRows)
{
    const FitLine lines[] = {
        {"AreaSummationDog", args({"--protocol", "area-summation", "--protocol-range", "0:105:1", "--fit", "dog"}),
         AreaModel::DifferenceOfGaussians},
        {"AnnulusRog", args({"--protocol", "annulus", "--fit", "rog"}), AreaModel::RatioOfGaussians},
    };
    for (const FitLine& line : lines) {
        QTemporaryDir folder;
        const SingleRun run = runLine(line.arguments, folder.filePath(QStringLiteral("e.csv")));
        std::vector<double> x, y;
        const auto rows = csvRows(run.experiment);
        for (size_t i = 1; i < rows.size(); ++i) {
            x.push_back(rows[i][0].toDouble());
            y.push_back(rows[i][1].toDouble());
        }
        // The annulus flag is passed only for the annulus protocol, as the run itself chooses it.
        const CurveFit fit = fitAreaSummation(line.model, x, y, run.options.protocol->protocol == Protocol::Annulus);
        ASSERT_TRUE(fit.ok()) << line.name << ": " << fit.error;
        const auto printed = keyValues(run.printed);
        // Equal counts mean the run printed no line beyond the fitted values.
        ASSERT_EQ(printed.size(), fit.values.size()) << line.name;
        for (const FittedValue& value : fit.values)
            EXPECT_EQ(printed.at(value.key), shortestNumberText(value.value).toStdString())
                << line.name << " " << value.key;
    }
}

TEST(ProtocolFit, AFailedFitSaysWhyInWords)
{
    // Three radii cannot fix five parameters.
    const SingleRun run = runLine(args({"--protocol", "annulus", "--protocol-range", "0:2:1", "--fit", "dog"}));
    // The message must begin with the key, hold more than the key itself and end on a single line.
    EXPECT_TRUE(run.printed.startsWith(QStringLiteral("fit_failed: "))) << run.printed.toStdString();
    EXPECT_GT(run.printed.size(), 30);
    EXPECT_EQ(run.printed.count(u'\n'), 1);
}

TEST(ProtocolTrials, ColumnsAreTheSingleRunsTrialsAndIntervalsFollowTheSeed)
{
    // The range -30:30:3 gives 21 offsets, so the file has 22 rows with its header.
    const QStringList line = args({"--protocol", "position", "--protocol-range", "-30:30:3", "--fit", "dog",
                                   "--trials", "12", "--seed", "9", "--resamples", "100"});
    QTemporaryDir folder;
    const SingleRun run = runLine(line, folder.filePath(QStringLiteral("e.csv")));
    const auto rows = csvRows(run.experiment);
    ASSERT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows[0].join(','), "offset,average_spike_frequency,trial_mean,trial_sem,average_spike_frequency_raw,"
                                 "window_from,window_to,window_ends_early,window_from_ms,window_to_ms");
    const ProtocolSettings settings = protocolSettingsOf(run.options);
    std::unique_ptr<ModelState> model;
    // The first row, two middle rows and the last row are run again singly.
    for (size_t i : {1u, 8u, 11u, 21u}) {
        const Parameters stimulus = protocolStimulus(run.parameters, settings, rows[i][0].toDouble());
        EXPECT_DOUBLE_EQ(rows[i][1].toDouble(), singleRunResponse({}, stimulus, model));
        // The default neuron's sustained phase, bins 33 to 195 of 3 ms each at 10 ms per unit.
        EXPECT_DOUBLE_EQ(rows[i][8].toDouble(), 33 * 0.3 * 10.0);
        EXPECT_DOUBLE_EQ(rows[i][9].toDouble(), 195 * 0.3 * 10.0);
        // The trials are drawn from the model the single run just left, with the same 12 trials
        // and seed 9; EXPECT_EQ asks for the very same doubles, not nearly equal ones.
        const TrialSummary expected = summarizeTrials(trialRates(*model, 12, 9, DefaultMsPerUnit));
        EXPECT_EQ(rows[i][2].toDouble(), expected.mean) << "row " << i;
        EXPECT_EQ(rows[i][3].toDouble(), expected.sem) << "row " << i;
    }

    // Every fitted value with its interval; the same seed gives the same text.
    const auto printed = keyValues(run.printed);
    for (const char* key : {"baseline", "centre_gain", "centre_width", "surround_gain", "surround_width",
                            "r_squared", "rmse"}) {
        // Each key must be printed both on its own and with both bounds of its interval.
        ASSERT_TRUE(printed.count(key)) << key;
        const double low = std::stod(printed.at(std::string(key) + "_ci_low"));
        const double high = std::stod(printed.at(std::string(key) + "_ci_high"));
        EXPECT_LE(low, high) << key;
    }
    // A second run without the file must print the same text; swapping seed 9 for 10 must change
    // it.
    EXPECT_EQ(runLine(line).printed, run.printed);
    QStringList otherSeed = line;
    // indexOf finds the argument that is exactly "9", which is the seed's value.
    otherSeed[otherSeed.indexOf(QStringLiteral("9"))] = QStringLiteral("10");
    EXPECT_NE(runLine(otherSeed).printed, run.printed);
}

TEST(SweepFit, ColumnsAreASingleRunsFitOverTheLabWindow)
{
    QTemporaryDir folder;
    // Parameter1 10:11:1 gives two sets, so the table holds a header and two rows.
    const QString table = folder.filePath(QStringLiteral("t.csv"));
    const Result<BatchOptions> parsed = parseBatchOptions(
        args({"--sweep", "Parameter1=10:11:1", "--experiment-metrics", "--lab-window", "0:9", "--fit", "dog",
              "--table"}) << table);
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    SweepStreams streams;
    // The sweep's messages go to a temporary file closed at the end.
    streams.messages = std::tmpfile();
    // The table is checked once with one job and once with two; each must match the single runs.
    for (int jobs : {1, 2}) {
        BatchOptions options = *parsed;
        options.jobs = jobs;
        ASSERT_TRUE(runSweep(options, DefaultParameters, streams));
        QFile file(table);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const auto rows = csvRows(file.readAll());
        ASSERT_EQ(rows.size(), 3u);
        // The fit's columns begin at baseline, which must come after at least one other column,
        // and fit_failure must close the row.
        const qsizetype first = rows[0].indexOf("baseline");
        ASSERT_GT(first, 0);
        EXPECT_EQ(rows[0].last(), "fit_failure");

        // The same window for the single run's area summation, light on the ON centre.
        for (size_t set = 1; set < rows.size(); ++set) {
            // Field 1 is taken as the set's Parameter1 value and passed back as text, unchanged.
            const QByteArray parameter1 = rows[set][1];
            const SingleRun single = runLine(
                args({"--fit", "dog", "--protocol", "area-summation", "--lab-window", "0:9", "--set",
                      "InvertedStimulus=0", "--set"})
                << QStringLiteral("Parameter1=") + QString::fromLatin1(parameter1));
            const auto printed = keyValues(single.printed);
            qsizetype column = first;
            // The fit's keys are read in areaFitKeys order, one column each, from baseline on.
            for (const char* key : areaFitKeys())
                EXPECT_EQ(rows[set][column++].toStdString(), printed.at(key)) << key << ", jobs " << jobs;
            // An empty fit_failure field marks a fit that succeeded.
            EXPECT_EQ(rows[set].last(), "");
        }
    }
    std::fclose(streams.messages);
}

}  // namespace
}  // namespace tessaly
