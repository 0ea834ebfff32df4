/*
 * Checks parseBatchOptions against whole command lines. Each good line must parse to exactly the
 * expected BatchOptions, and each bad line must fail with one line of text that contains a given
 * fragment. Good cases start from a default BatchOptions, set only the fields the line should
 * change and push a copy; bad cases pair the arguments with part of the message. Together the
 * cases fix the reading order: left to right, stopping at --help, --version or --list-examples.
 * They also fix the two value forms (next argument or after '='), case rules and which options
 * depend on others, and the usage text must name every option and output column.
 */
#include "BatchOptions.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

namespace tessaly {

// Readable failures: gtest would otherwise print the options as raw bytes.
void PrintTo(const BatchOptions& o, std::ostream* out)
{
    *out << "{file=" << (o.parameterFile ? o.parameterFile->toStdString() : "<none>")
         << " example=" << (o.example ? o.example->toStdString() : "<none>") << " set=[";
    // Overrides print in stored order, so a wrong order or a lost duplicate shows in the failure
    // text.
    for (const ParameterOverride& s : o.overrides)
        *out << s.key.toStdString() << '=' << s.value.toStdString() << ' ';
    *out << "] psth=" << o.psthFile.toStdString() << " experiment=" << o.experimentFile.toStdString()
         << " images=" << o.imageDirectory.toStdString() << " format=" << static_cast<int>(o.imageFormat)
         << " colourBlind=" << o.colourBlindColours
         << " summary=" << o.summary << " help=" << o.help << " version=" << o.version
         << " list=" << o.listExamples << " sweeps=" << o.sweeps.size() << " table=" << o.tableFile.toStdString()
         << " metrics=" << o.experimentMetrics << " jobs=" << o.jobs << " shard=" << o.shard.index << '/'
         << o.shard.count << " spikes=" << o.spikesFile.toStdString() << " wav=" << o.wavFile.toStdString()
         << " trials=" << o.trials << " seed=" << o.seed << " spikeTrains=" << o.spikeTrains << '}';
}

namespace {

// Converts UTF-8 literals to the QStringList the parser receives, keeping their order.
QStringList args(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* argument : list)
        result.append(QString::fromUtf8(argument));
    return result;
}

QString q(const char* text) { return QString::fromUtf8(text); }

// One accepted command line: name becomes the gtest case suffix, and expected is compared whole
// with the parse result.
struct GoodLine {
    const char* name;
    QStringList arguments;
    BatchOptions expected;
};

// Many lines add --summary only to give the line some work; a line that computes nothing, even one
// naming a parameter file, fails with "nothing to do".
BatchOptions summaryOnly()
{
    BatchOptions options;
    options.summary = true;
    return options;
}

// Several blocks reuse one BatchOptions and change it between push_back calls; each push_back
// copies it, so every entry keeps the fields as they stood at that moment.
std::vector<GoodLine> goodLines()
{
    std::vector<GoodLine> lines;
    // --summary alone is enough work, and needs no parameter file.
    lines.push_back({"SummaryOnly", args({"--summary"}), summaryOnly()});
    {
        BatchOptions o;
        o.parameterFile = q("neuron.txt");
        o.psthFile = q("psth.txt");
        // A bare argument is the parameter file, and --psth takes its value from the next
        // argument.
        lines.push_back({"FileThenOutput", args({"neuron.txt", "--psth", "psth.txt"}), o});
    }
    {
        BatchOptions o;
        o.parameterFile = q("neuron.txt");
        o.psthFile = q("p.txt");
        o.experimentFile = q("e.txt");
        o.imageDirectory = q("plots");
        o.summary = true;
        // The bare file may come last; --psth=p.txt and "--experiment e.txt" show the two value
        // forms filling their fields alike.
        lines.push_back({"EveryOutputFileLast",
                         args({"--psth=p.txt", "--experiment", "e.txt", "--images", "plots",
                               "--summary", "neuron.txt"}),
                         o});
    }
    {
        BatchOptions o;
        o.imageDirectory = q("plots");
        o.imageFormat = ImageFormat::Svg;
        // png, svg and pdf each map to an ImageFormat.
        lines.push_back({"VectorImages", args({"--images", "plots", "--format", "svg"}), o});
        o.imageFormat = ImageFormat::Pdf;
        // --format may come before --images and its name is matched in any case (PDF), so the
        // dependency on --images is judged over the whole line rather than when --format is met.
        lines.push_back({"FormatFirstInAnyCase", args({"--format=PDF", "--images", "plots"}), o});
        o.imageFormat = ImageFormat::Png;
        lines.push_back({"PngByName", args({"--images", "plots", "--format", "png"}), o});
        // This line gives no --format yet expects Png, so the parsed default format must compare
        // equal to Png; --palette default leaves colourBlindColours false.
        lines.push_back({"DefaultPaletteByName", args({"--images", "plots", "--palette", "default"}), o});
        o.colourBlindColours = true;
        // colour-blind sets the flag; the hyphen is required, since colourblind is rejected among
        // the bad lines.
        lines.push_back({"ColourBlindPalette", args({"--palette=colour-blind", "--images", "plots"}), o});
    }
    {
        BatchOptions o = summaryOnly();
        // Overrides keep their order and duplicates (TimeScale twice), keep the key as typed
        // (stimulustype in lower case), and are not split apart by the --summary between them.
        o.overrides = {{q("TimeScale"), q("0.01")}, {q("stimulustype"), q("2")},
                       {q("TimeScale"), q("0.5")}};
        lines.push_back({"OverridesKeepTheirOrder",
                         args({"--set", "TimeScale=0.01", "--summary", "--set", "stimulustype=2",
                               "--set", "TimeScale=0.5"}),
                         o});
    }
    {
        BatchOptions o = summaryOnly();
        o.overrides = {{q("DistanceToSoma"), q("5")}};
        // Only the first '=' separates the option from its value, so the override text is
        // DistanceToSoma=5, split into key and value at its own '='.
        lines.push_back({"SetWithEquals", args({"--set=DistanceToSoma=5", "--summary"}), o});
    }
    {
        BatchOptions o = summaryOnly();
        // After --, an argument is no longer read as an option, so --odd-name.txt becomes the
        // parameter file.
        o.parameterFile = q("--odd-name.txt");
        lines.push_back({"DoubleDashEndsOptions", args({"--summary", "--", "--odd-name.txt"}), o});
    }
    {
        BatchOptions o;
        o.tableFile = q("-");
        o.experimentMetrics = true;
        o.jobs = 3;
        // --shard 2/5 gives index 2 of count 5; K must stay below N, so 3/3 and 0/0 are rejected.
        o.shard = {2, 5};
        // The expected axes come from parseSweepAxis itself, so this case checks how sweeps are
        // collected and ordered, not how an axis is parsed; EXPECT_TRUE reports a failed parse.
        const Result<SweepAxis> slow = parseSweepAxis(q("Parameter2=10:16:1"));
        // A negative step is accepted here because it moves from 60 toward 10; a step pointing
        // away from TO is rejected.
        const Result<SweepAxis> fast = parseSweepAxis(q("RadiusOfStimulus=60:10:-10"));
        EXPECT_TRUE(slow && fast);
        // Axes keep command-line order, Parameter2 first, whichever value form each used.
        o.sweeps = {slow.value(), fast.value()};
        o.overrides = {{q("TimeScale"), q("0.5")}};
        lines.push_back({"SweepWithEveryOption",
                         args({"--sweep", "Parameter2=10:16:1", "--set", "TimeScale=0.5",
                               "--sweep=RadiusOfStimulus=60:10:-10", "--table", "-",
                               "--experiment-metrics", "--jobs", "3", "--shard", "2/5"}),
                         o});
        BatchOptions table;
        table.tableFile = q("t.csv");
        // --table needs no --sweep; without one it covers a single parameter set.
        lines.push_back({"TableOfOneSet", args({"--table", "t.csv"}), table});
    }
    {
        // A part named before --merge is a part as well, not a parameter file.
        BatchOptions merge;
        // The first argument after --merge is OUT; all other bare arguments, before or after it,
        // become parts in command-line order.
        merge.mergeFile = q("sweep.csv");
        merge.mergeParts = QStringList{q("p0.json"), q("p1.json"), q("p2.json")};
        lines.push_back({"MergeOfParts", args({"p0.json", "--merge", "sweep.csv", "p1.json", "p2.json"}), merge});
        BatchOptions recorded = summaryOnly();
        recorded.manifestFile = q("run.json");
        // --manifest may accompany other work, unlike --merge, which must stand alone.
        lines.push_back({"SummaryWithItsManifest", args({"--summary", "--manifest", "run.json"}), recorded});
    }
    {
        BatchOptions o;
        o.spikesFile = q("-");
        // --spikes alone turns on spikeTrains and leaves trials and seed at their BatchOptions
        // defaults.
        o.spikeTrains = true;
        lines.push_back({"SpikesWithDefaultTrialsAndSeed", args({"--spikes", "-"}), o});
        o.wavFile = q("s.wav");
        o.trials = 100;
        // The seed is read as a full unsigned 64-bit number: 18446744073709551615 is the largest,
        // and one more is rejected among the bad lines.
        o.seed = 18446744073709551615u;
        lines.push_back({"SpikesAndSoundWithTheLargestSeed",
                         args({"--trials", "100", "--spikes=-", "--seed", "18446744073709551615",
                               "--wav", "s.wav"}),
                         o});
        BatchOptions raster;
        raster.imageDirectory = q("plots");
        raster.trials = 1;
        raster.seed = 0;
        raster.spikeTrains = true;
        // --images with --trials also turns on spikeTrains, and 0 is an accepted seed.
        lines.push_back({"TrialsWithImagesDrawTheRaster",
                         args({"--images", "plots", "--trials", "1", "--seed", "0"}), raster});
        BatchOptions many;
        many.spikesFile = q("s.csv");
        many.trials = 100000;
        many.msPerUnit = 2.5;
        many.spikeTrains = true;
        // 100000 is the largest trial count accepted (100001 fails), and --ms-per-unit takes a
        // fraction in the '=' form.
        lines.push_back({"AHundredThousandTrialsOnAnotherClock",
                         args({"--trials", "100000", "--ms-per-unit=2.5", "--spikes", "s.csv"}), many});
    }
    {
        BatchOptions o;
        o.tableFile = q("t.csv");
        o.experimentMetrics = true;
        // 1.5:40 gives a TimeWindow from 1.5 to 40 time units; FROM must be at least 0 and below
        // TO, so 9:0 and 9:9 fail.
        o.labWindow = TimeWindow{1.5, 40.0};
        lines.push_back({"MetricsWindowInTimeUnits",
                         args({"--experiment-metrics", "--metrics-window", "1.5:40", "--table", "t.csv"}),
                         o});
        // --lab-window fills the same labWindow field as --metrics-window, so both spellings share
        // one expected value.
        lines.push_back({"LabWindowInTimeUnits",
                         args({"--experiment-metrics", "--lab-window", "1.5:40", "--table", "t.csv"}), o});
        BatchOptions last;
        // FROM equal to TO names one seed, accepted even at the largest 64-bit value.
        last.mysteryAnswers = SeedRange{18446744073709551615u, 18446744073709551615u};
        lines.push_back({"MysteryAnswersOfTheLargestSeed",
                         args({"--mystery-answers=18446744073709551615:18446744073709551615"}), last});
        BatchOptions few;
        few.mysteryAnswers = SeedRange{1, 30};
        // 1:30 covers thirty seeds; 0:100000 covers 100001 and is rejected, since at most 100000
        // are allowed.
        lines.push_back({"MysteryAnswers", args({"--mystery-answers", "1:30"}), few});
    }
    {
        BatchOptions o;
        o.help = true;
        lines.push_back({"Help", args({"--help"}), o});
        // -h means the same as --help.
        lines.push_back({"ShortHelp", args({"-h"}), o});
        BatchOptions later = o;
        later.psthFile = q("p.txt");
        // --psth given before --help still takes effect, and nothing after --help is read, so
        // --bogus raises no error; an unknown option before --help still fails.
        lines.push_back({"HelpStopsReading", args({"--psth", "p.txt", "--help", "--bogus"}), later});
    }
    {
        BatchOptions o;
        o.version = true;
        lines.push_back({"Version", args({"--version"}), o});
        BatchOptions later = summaryOnly();
        later.version = true;
        // --version stops reading the same way, keeping the --summary read before it.
        lines.push_back({"VersionStopsReading", args({"--summary", "--version", "--bogus"}), later});
    }
    {
        BatchOptions o = summaryOnly();
        o.example = q("off-centre");
        o.overrides = {{q("TimeScale"), q("0.1")}};
        lines.push_back({"ExampleWithSet",
                         args({"--set", "TimeScale=0.1", "--example", "off-centre", "--summary"}), o});
        // --example and --set combine in either order and either value form; example names must
        // match exactly, so Default fails.
        lines.push_back({"ExampleWithEquals",
                         args({"--example=off-centre", "--set=TimeScale=0.1", "--summary"}), o});
    }
    {
        BatchOptions o;
        o.listExamples = true;
        lines.push_back({"ListExamples", args({"--list-examples"}), o});
        BatchOptions later = summaryOnly();
        later.listExamples = true;
        // --list-examples stops reading as well, so the trailing --bogus is ignored.
        lines.push_back({"ListExamplesStopsReading",
                         args({"--summary", "--list-examples", "--bogus"}), later});
    }
    {
        // The lab: a protocol's settings in any order, its trials taken from the spike options.
        BatchOptions o;
        o.experimentFile = q("scan.csv");
        // Protocol settings may come before --protocol itself, so their fit with the chosen
        // protocol is judged over the whole line; -20:20:2 fills range in FROM:TO:STEP order.
        o.protocol = ProtocolOption{.protocol = Protocol::PositionScan,
                                    .range = ProtocolRangeOption{-20.0, 20.0, 2.0},
                                    .spotSize = 5.0,
                                    .angleDegrees = 90.0};
        lines.push_back({"PositionScanSettings",
                         args({"--protocol-spot", "5", "--protocol", "position", "--protocol-range",
                               "-20:20:2", "--protocol-angle=90", "--experiment", "scan.csv"}),
                         o});
        BatchOptions fit = o;
        // dog selects DifferenceOfGaussians and rog selects RatioOfGaussians.
        fit.fit = FitModel::DifferenceOfGaussians;
        fit.trials = 8;
        // One --trials 8 sets both trials and protocolTrials.
        fit.protocolTrials = 8;
        fit.seed = 4;
        // --resamples 200 is accepted because both --fit and --trials are present; the count must
        // lie from 10 to 100000.
        fit.resamples = 200;
        lines.push_back({"PositionScanTrialsAndFit",
                         args({"--protocol", "position", "--protocol-range", "-20:20:2", "--protocol-spot",
                               "5", "--protocol-angle", "90", "--experiment", "scan.csv", "--fit", "dog",
                               "--trials", "8", "--seed", "4", "--resamples", "200"}),
                         fit});
    }
    {
        BatchOptions o;
        o.fit = FitModel::RatioOfGaussians;
        o.protocol = ProtocolOption{};  // a fit alone fits the area summation
        lines.push_back({"FitAlone", args({"--fit", "rog"}), o});
        BatchOptions orientation;
        orientation.experimentFile = q("-");
        // --protocol-size fills gratingSize and applies only to the orientation protocol, which
        // has no fit.
        orientation.protocol = ProtocolOption{.protocol = Protocol::Orientation, .gratingSize = 12.0};
        lines.push_back({"OrientationGratingSize",
                         args({"--protocol", "orientation", "--protocol-size", "12", "--experiment", "-"}),
                         orientation});
    }
    {
        BatchOptions o;
        o.sweeps = {*parseSweepAxis(q("Parameter1=1:3:1"))};
        o.tableFile = q("t.csv");
        o.experimentMetrics = true;
        // A fit inside a sweep is accepted here only because --experiment-metrics is also given.
        o.fit = FitModel::DifferenceOfGaussians;
        lines.push_back({"SweepWithFit",
                         args({"--sweep", "Parameter1=1:3:1", "--experiment-metrics", "--fit", "dog",
                               "--table", "t.csv"}),
                         o});
    }
    // The list is built once when the suite is instantiated, so every name must be unique.
    return lines;
}

// Prints the case by name instead of as raw bytes.
void PrintTo(const GoodLine& line, std::ostream* out) { *out << line.name; }

class GoodCommandLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodCommandLine, GivesTheOptions)
{
    // ASSERT_TRUE ends the case on failure and prints the parser's message, so the comparison runs
    // only for a successful parse.
    const Result<BatchOptions> parsed = parseBatchOptions(GetParam().arguments);
    ASSERT_TRUE(parsed) << parsed.error().toStdString();
    EXPECT_EQ(*parsed, GetParam().expected);
}

// The lambda turns each case name into the test suffix, so names must be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BatchOptions, GoodCommandLine, ::testing::ValuesIn(goodLines()),
                         [](const auto& info) { return std::string(info.param.name); });

// One rejected command line, matched by part of its message so that the wording around the key
// phrase may change.
struct BadLine {
    const char* name;
    QStringList arguments;
    const char* error;  // a part of the message that tells the user what to fix
};

std::vector<BadLine> badLines()
{
    // The cases show these rules: a value may be neither empty nor the next option, a flag may not
    // take a value, and each output may be given once. --format and --palette need --images, sweep
    // options need --table, and --trials, --seed and --ms-per-unit need --spikes, --wav or
    // --images. Only one output may claim '-' for standard output. A sweep step must be nonzero,
    // even when written -0.0e3, and must move from FROM toward TO. Sweep keys match without case,
    // so TimeScale and timescale clash.
    return {
        {"NothingToDo", {}, "nothing to do"},
        {"OnlyAFile", args({"neuron.txt"}), "nothing to do"},
        {"UnknownLongOption", args({"--frobnicate", "--summary"}), "unknown option \"--frobnicate\""},
        {"UnknownOptionWithValue", args({"--colour=red", "--summary"}), "unknown option \"--colour\""},
        {"UnknownShortOption", args({"-x", "--summary"}), "unknown option \"-x\""},
        {"HelpAfterError", args({"--bogus", "--help"}), "unknown option \"--bogus\""},
        {"PsthWithoutFile", args({"--summary", "--psth"}), "--psth needs FILE"},
        {"PsthFollowedByOption", args({"--psth", "--summary"}), "--psth needs FILE"},
        {"PsthEmptyValue", args({"--psth=", "--summary"}), "--psth needs FILE"},
        {"ImagesWithoutFolder", args({"--images"}), "--images needs DIR"},
        {"UnknownFormat", args({"--images", "plots", "--format", "gif"}),
         "--format needs png, svg or pdf, got \"gif\""},
        {"FormatWithoutName", args({"--images", "plots", "--format"}), "--format needs png, svg or pdf"},
        {"FormatWithoutImages", args({"--format", "svg", "--psth", "p.txt"}), "--format needs --images DIR"},
        {"FormatTwice", args({"--images", "d", "--format", "svg", "--format", "pdf"}),
         "--format given more than once"},
        {"UnknownPalette", args({"--images", "plots", "--palette", "colourblind"}),
         "--palette needs default or colour-blind, got \"colourblind\""},
        {"PaletteWithoutImages", args({"--palette", "colour-blind", "--psth", "p.txt"}),
         "--palette needs --images DIR"},
        {"PaletteTwice", args({"--images", "d", "--palette", "default", "--palette", "colour-blind"}),
         "--palette given more than once"},
        {"ExperimentWithoutFile", args({"--experiment"}), "--experiment needs FILE"},
        {"SetWithoutValue", args({"--summary", "--set"}), "--set needs KEY=VALUE"},
        {"SetWithoutEquals", args({"--set", "TimeScale", "--summary"}),
         "--set needs KEY=VALUE, got \"TimeScale\""},
        {"SetWithoutKey", args({"--set", "=5", "--summary"}), "needs a key"},
        {"SetUnknownKey", args({"--set", "Bogus=1", "--summary"}), "Unknown parameter \"Bogus\""},
        {"SetNotANumber", args({"--set", "TimeScale=abc", "--summary"}),
         "\"abc\" is an invalid float"},
        {"SetDecimalComma", args({"--set", "TimeScale=0,05", "--summary"}),
         "\"0,05\" is an invalid float"},
        {"SetEmptyNumber", args({"--set", "TimeScale=", "--summary"}), "\"\" is an invalid float"},
        {"SetFractionIntoInteger", args({"--set", "StimulusType=1.5", "--summary"}),
         "\"1.5\" is an invalid integer"},
        {"FlagWithValue", args({"--summary=yes"}), "--summary takes no value"},
        {"TwoParameterFiles", args({"a.txt", "b.txt", "--summary"}), "only one parameter file"},
        {"OutputTwice", args({"--psth", "a.txt", "--psth", "b.txt"}), "--psth given more than once"},
        {"UnknownExample", args({"--example", "nope", "--summary"}),
         "unknown example \"nope\"; the examples are: default, small-field, large-field, "},
        {"ExampleNamesAreExact", args({"--example", "Default", "--summary"}),
         "unknown example \"Default\""},
        {"ExampleWithoutName", args({"--example", "--summary"}), "--example needs NAME"},
        {"ExampleTwice", args({"--example", "default", "--example", "off-centre", "--summary"}),
         "--example given more than once"},
        {"ExampleAndParameterFile", args({"neuron.txt", "--example", "default", "--summary"}),
         "--example takes the place of a parameter file"},
        {"ListExamplesWithValue", args({"--list-examples=all"}), "--list-examples takes no value"},
        // Sweeps.
        {"SweepWithoutTable", args({"--sweep", "TimeScale=0.1:0.5:0.1", "--summary"}),
         "--sweep needs --table FILE"},
        {"SweepAlone", args({"--sweep", "TimeScale=0.1:0.5:0.1"}), "--sweep needs --table FILE"},
        {"JobsWithoutTable", args({"--jobs", "2", "--psth", "p.txt"}), "--jobs needs --table FILE"},
        {"ShardAlone", args({"--shard", "0/2"}), "--shard needs --table FILE"},
        {"MetricsAlone", args({"--experiment-metrics"}), "--experiment-metrics needs --table FILE"},
        {"TableWithPsth", args({"--table", "t.csv", "--psth", "p.txt"}), "--table cannot be combined"},
        {"TableTwice", args({"--table", "a.csv", "--table", "b.csv"}), "--table given more than once"},
        {"SweepWithoutEquals", args({"--sweep", "TimeScale", "--table", "-"}),
         "--sweep needs KEY=FROM:TO:STEP, got \"TimeScale\""},
        {"SweepTwoNumbers", args({"--sweep", "TimeScale=0.1:0.5", "--table", "-"}),
         "--sweep needs KEY=FROM:TO:STEP"},
        {"SweepFourNumbers", args({"--sweep", "TimeScale=0.1:0.5:0.1:1", "--table", "-"}),
         "--sweep needs KEY=FROM:TO:STEP"},
        {"SweepUnknownKey", args({"--sweep", "Bogus=1:2:1", "--table", "-"}), "Unknown parameter \"Bogus\""},
        {"SweepNotANumber", args({"--sweep", "TimeScale=0.1:x:0.1", "--table", "-"}),
         "\"x\" is an invalid float"},
        {"SweepDecimalComma", args({"--sweep", "TimeScale=0,1:0,5:0,1", "--table", "-"}),
         "\"0,1\" is an invalid float"},
        {"SweepFractionOfAnInteger", args({"--sweep", "StimulusType=1:2:0.5", "--table", "-"}),
         "\"0.5\" is an invalid integer"},
        {"SweepZeroStep", args({"--sweep", "TimeScale=0.1:0.5:0", "--table", "-"}), "the step is 0"},
        {"SweepZeroStepWritten", args({"--sweep", "TimeScale=0.1:0.5:-0.0e3", "--table", "-"}),
         "the step is 0"},
        {"SweepStepAway", args({"--sweep", "TimeScale=0.5:0.1:0.1", "--table", "-"}),
         "a step of 0.1 never reaches 0.1 from 0.5"},
        {"SweepNegativeStepAway", args({"--sweep", "Parameter2=10:20:-1", "--table", "-"}),
         "a step of -1 never reaches 20 from 10"},
        {"SweepDerivedRadius", args({"--sweep", "RadiusOfReceptiveField=1:5:1", "--table", "-"}),
         "RadiusOfReceptiveField is recomputed by every run and cannot be swept"},
        {"SweepDerivedTurnOff", args({"--sweep", "turn_off_signal_PSTH_response=1:5:1", "--table", "-"}),
         "cannot be swept"},
        {"SweepSameKeyTwice", args({"--sweep", "TimeScale=0.1:0.5:0.1", "--sweep", "timescale=1:2:1",
                                    "--table", "-"}),
         "--sweep TimeScale given more than once"},
        {"SweepTooManyDigits", args({"--sweep", "TimeScale=0.1234567890123456789012345678901234567:1:1",
                                     "--table", "-"}),
         "too many digits"},
        {"SweepNumbersTooFarApart", args({"--sweep", "TimeScale=1e-30:1e30:1", "--table", "-"}),
         "too far apart"},
        {"SweepTooLarge", args({"--sweep", "TimeScale=0:1e9:1", "--sweep", "Parameter1=1:100:1",
                                "--table", "-"}),
         "more than 2147483647 parameter sets"},
        {"JobsZero", args({"--jobs", "0", "--table", "-"}), "--jobs needs a whole number of at least 1"},
        {"JobsNotANumber", args({"--jobs", "many", "--table", "-"}), "got \"many\""},
        {"ShardOutOfRange", args({"--shard", "3/3", "--table", "-"}), "K from 0 to N - 1, got \"3/3\""},
        {"ShardWithoutSlash", args({"--shard", "2", "--table", "-"}), "--shard needs K/N"},
        {"ShardOfNothing", args({"--shard", "0/0", "--table", "-"}), "--shard needs K/N"},
        // Spike trains.
        {"SpikesWithoutFile", args({"--spikes"}), "--spikes needs FILE"},
        {"WavTwice", args({"--wav", "a.wav", "--wav", "b.wav"}), "--wav given more than once"},
        {"NoTrials", args({"--trials", "0", "--spikes", "s.csv"}),
         "--trials needs a whole number from 1 to 100000, got \"0\""},
        {"TooManyTrials", args({"--trials", "100001", "--spikes", "s.csv"}), "got \"100001\""},
        {"NegativeClock", args({"--ms-per-unit", "-1", "--spikes", "s.csv"}),
         "--ms-per-unit needs a number above 0, got \"-1\""},
        {"ClockWithoutSpikes", args({"--ms-per-unit", "2", "--psth", "p.txt"}),
         "--ms-per-unit needs --spikes FILE, --wav FILE or --images DIR"},
        {"WindowWithoutMetrics", args({"--sweep", "TimeScale=0.1:0.2:0.1", "--metrics-window", "0:9",
                                       "--table", "t.csv"}),
         "--metrics-window needs --experiment-metrics"},
        {"WindowBackwards", args({"--experiment-metrics", "--metrics-window", "9:0", "--table", "t.csv"}),
         "--metrics-window needs FROM:TO in time units with 0 <= FROM < TO, got \"9:0\""},
        {"WindowNotNumbers", args({"--experiment-metrics", "--metrics-window", "a:b", "--table", "t.csv"}),
         "got \"a:b\""},
        {"LabWindowBackwards", args({"--experiment-metrics", "--lab-window", "9:9", "--table", "t.csv"}),
         "--lab-window needs FROM:TO in time units with 0 <= FROM < TO, got \"9:9\""},
        {"LabWindowWithoutLab", args({"--lab-window", "0:9", "--experiment", "e.txt"}),
         "--lab-window needs --experiment-metrics or --protocol"},
        {"AnswersBackwards", args({"--mystery-answers", "5:1"}),
         "--mystery-answers needs FROM:TO, two seeds with FROM <= TO and at most 100000 of them, "
         "got \"5:1\""},
        {"TooManyAnswers", args({"--mystery-answers", "0:100000"}), "got \"0:100000\""},
        {"AnswersWithOtherWork", args({"--mystery-answers", "1:3", "--summary"}),
         "--mystery-answers stands alone: it computes nothing else"},
        {"TrialsNotANumber", args({"--trials", "ten", "--spikes", "s.csv"}), "got \"ten\""},
        {"FractionOfATrial", args({"--trials", "2.5", "--wav", "s.wav"}), "got \"2.5\""},
        {"SeedNotANumber", args({"--seed", "abc", "--spikes", "s.csv"}),
         "--seed needs a whole number from 0 to 18446744073709551615, got \"abc\""},
        {"NegativeSeed", args({"--seed=-1", "--spikes", "s.csv"}), "got \"-1\""},
        {"SeedWithASign", args({"--seed", "+5", "--spikes", "s.csv"}), "got \"+5\""},
        {"FractionalSeed", args({"--seed", "1.5", "--spikes", "s.csv"}), "got \"1.5\""},
        {"SeedBeyond64Bits", args({"--seed", "18446744073709551616", "--spikes", "s.csv"}),
         "got \"18446744073709551616\""},
        {"TrialsAlone", args({"--trials", "5", "--summary"}),
         "--trials needs --spikes FILE, --wav FILE or --images DIR"},
        {"SeedAlone", args({"--seed", "5"}), "--seed needs --spikes FILE, --wav FILE or --images DIR"},
        {"SpikesWithTable", args({"--spikes", "s.csv", "--table", "t.csv"}), "--table cannot be combined"},
        {"SeedWithTable", args({"--seed", "3", "--table", "t.csv"}), "--table cannot be combined"},
        {"SpikesAndPsthOnStandardOutput", args({"--spikes", "-", "--psth", "-"}),
         "only one of --psth -, --experiment -, --spikes -, --wav -"},
        {"SoundAndSummaryOnStandardOutput", args({"--wav", "-", "--summary"}), "can write to standard output"},
        {"ManifestAndPsthOnStandardOutput", args({"--manifest", "-", "--psth", "-"}),
         "--manifest - needs standard output to itself"},
        {"MergeWithOtherWork", args({"--merge", "t.csv", "p0.json", "--summary"}),
         "--merge stands alone: it merges the parts and computes nothing"},
        {"MergeWithoutParts", args({"--merge", "t.csv"}), "--merge needs the manifests of the parts after OUT"},
        // The lab.
        {"UnknownProtocol", args({"--protocol", "bars", "--experiment", "e.csv"}),
         "--protocol needs area-summation, annulus, position, spatial-frequency or orientation, got \"bars\""},
        {"ProtocolTwice", args({"--protocol", "annulus", "--protocol", "position", "--experiment", "e.csv"}),
         "--protocol given more than once"},
        {"ProtocolWithNothingToWrite", args({"--protocol", "annulus"}),
         "--protocol needs --experiment FILE or --fit"},
        {"RangeWithoutProtocol", args({"--protocol-range", "0:10:1", "--experiment", "e.csv"}),
         "--protocol-range needs --protocol NAME"},
        {"RangeBackwards", args({"--protocol", "annulus", "--protocol-range", "10:0:1", "--experiment", "e.csv"}),
         "--protocol-range needs FROM:TO:STEP with FROM <= TO and STEP above 0, got \"10:0:1\""},
        {"RangeZeroStep", args({"--protocol", "annulus", "--protocol-range", "0:10:0", "--experiment", "e.csv"}),
         "got \"0:10:0\""},
        {"RangeTwoNumbers", args({"--protocol", "annulus", "--protocol-range", "0:10", "--experiment", "e.csv"}),
         "got \"0:10\""},
        {"SpotOfAnnulus", args({"--protocol", "annulus", "--protocol-spot", "4", "--experiment", "e.csv"}),
         "--protocol-spot and --protocol-angle apply to --protocol position"},
        {"SpotOfZero", args({"--protocol", "position", "--protocol-spot", "0", "--experiment", "e.csv"}),
         "--protocol-spot needs a number above 0, got \"0\""},
        {"AngleNotANumber", args({"--protocol", "position", "--protocol-angle", "up", "--experiment", "e.csv"}),
         "--protocol-angle needs a number, got \"up\""},
        {"SizeOfPositionScan", args({"--protocol", "position", "--protocol-size", "4", "--experiment", "e.csv"}),
         "--protocol-size applies to --protocol orientation"},
        {"UnknownFit", args({"--fit", "gabor"}), "--fit needs dog or rog, got \"gabor\""},
        {"FitOfOrientation", args({"--protocol", "orientation", "--fit", "dog"}),
         "the orientation protocol has no fit"},
        {"RatioOfPositionScan", args({"--protocol", "position", "--fit", "rog"}),
         "fits area summation and the annulus only"},
        {"FitInSweepWithoutMetrics", args({"--sweep", "Parameter1=1:3:1", "--fit", "dog", "--table", "t.csv"}),
         "--fit in a sweep needs --experiment-metrics"},
        {"ProtocolInSweep", args({"--protocol", "annulus", "--experiment-metrics", "--table", "t.csv"}),
         "--protocol applies to single runs"},
        {"ResamplesWithoutTrials", args({"--fit", "dog", "--resamples", "100"}),
         "--resamples needs --fit and --trials"},
        {"TooFewResamples", args({"--fit", "dog", "--trials", "5", "--resamples", "3"}),
         "--resamples needs a whole number from 10 to 100000, got \"3\""},
        {"FitAndTableOnStandardOutput", args({"--fit", "dog", "--experiment", "-"}),
         "can write to standard output"},
        {"ProtocolImagesWithoutTheExperiment",
         args({"--protocol", "annulus", "--experiment", "e.csv", "--images", "plots"}),
         "--images draws the variable-radius experiment"},
    };
}

// Prints the case by name in failure output.
void PrintTo(const BadLine& line, std::ostream* out) { *out << line.name; }

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

// Passing needs only two things: the message contains the fragment, and it has no newline, so
// every error fits on one line.
TEST_P(BadCommandLine, GivesOneLineSayingWhatIsWrong)
{
    const Result<BatchOptions> parsed = parseBatchOptions(GetParam().arguments);
    // ASSERT_FALSE ends the case before error() is read if the line was accepted.
    ASSERT_FALSE(parsed);
    EXPECT_TRUE(parsed.error().contains(QString::fromUtf8(GetParam().error)))
        << parsed.error().toStdString();
    EXPECT_FALSE(parsed.error().contains(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(BatchOptions, BadCommandLine, ::testing::ValuesIn(badLines()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each option, with its placeholder spelled as shown, and each named output column must appear
// verbatim in the usage text.
TEST(BatchUsage, ExplainsEveryOptionWithAnExample)
{
    const QString usage = batchUsageText();
    for (const char* option : {"PARAMFILE", "--set KEY=VALUE", "--psth FILE", "--experiment FILE",
                               "--images DIR", "--palette default|colour-blind", "--summary", "--help", "--version", "TimeScale",
                               "--example NAME", "--list-examples",
                               "--sweep KEY=FROM:TO:STEP", "--table FILE", "--experiment-metrics",
                               "--jobs N", "--shard K/N", "SuppressionIndex", "--spikes FILE",
                               "--wav FILE", "--trials N", "--seed S", "psth-raster.png",
                               "--ms-per-unit X", "--metrics-window FROM:TO", "--lab-window FROM:TO",
                               "SuppressionIndexEvoked", "window_ends_early", "empty_reason",
                               "--mystery-answers FROM:TO", "Polarity", "OptimalRadius",
                               "OptimalRate", "LargestRadiusRate", "OptimalRateRaw",
                               "LargestRadiusRateRaw", "OptimalRateAboveSpontaneous",
                               "LargestRadiusRateAboveSpontaneous", "Sceniak", "Cavanaugh",
                               "end_PSTH_circular_stimulus_of_variable_radius_experiment",
                               "--protocol NAME", "--protocol-range FROM:TO:STEP", "--protocol-spot N",
                               "--protocol-angle A", "--protocol-size N", "--fit dog|rog", "--resamples N",
                               "inner_radius", "offset", "stripe_width", "rotation_degrees",
                               "average_spike_frequency", "trial_mean", "trial_sem", "_ci_low", "_ci_high",
                               "centre_size", "zero_crossing", "peak_frequency", "band_pass_index",
                               "fit_failed", "fit_failure", "--merge OUT PART...",
                               "--manifest FILE", "wallSeconds"})
        EXPECT_TRUE(usage.contains(QString::fromUtf8(option))) << option;
    // QString::count counts every occurrence of the substring, so "Examples" counts too; the text
    // needs 17 or more.
    EXPECT_GE(usage.count(QStringLiteral("Example")), 17);
}

}  // namespace
}  // namespace tessaly
