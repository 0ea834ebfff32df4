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
    for (const ParameterOverride& s : o.overrides)
        *out << s.key.toStdString() << '=' << s.value.toStdString() << ' ';
    *out << "] psth=" << o.psthFile.toStdString() << " experiment=" << o.experimentFile.toStdString()
         << " images=" << o.imageDirectory.toStdString() << " summary=" << o.summary
         << " help=" << o.help << " version=" << o.version << " list=" << o.listExamples << '}';
}

namespace {

QStringList args(std::initializer_list<const char*> list)
{
    QStringList result;
    for (const char* argument : list)
        result.append(QString::fromUtf8(argument));
    return result;
}

QString q(const char* text) { return QString::fromUtf8(text); }

struct GoodLine {
    const char* name;
    QStringList arguments;
    BatchOptions expected;
};

BatchOptions summaryOnly()
{
    BatchOptions options;
    options.summary = true;
    return options;
}

std::vector<GoodLine> goodLines()
{
    std::vector<GoodLine> lines;
    lines.push_back({"SummaryOnly", args({"--summary"}), summaryOnly()});
    {
        BatchOptions o;
        o.parameterFile = q("neuron.txt");
        o.psthFile = q("psth.txt");
        lines.push_back({"FileThenOutput", args({"neuron.txt", "--psth", "psth.txt"}), o});
    }
    {
        BatchOptions o;
        o.parameterFile = q("neuron.txt");
        o.psthFile = q("p.txt");
        o.experimentFile = q("e.txt");
        o.imageDirectory = q("plots");
        o.summary = true;
        lines.push_back({"EveryOutputFileLast",
                         args({"--psth=p.txt", "--experiment", "e.txt", "--images", "plots",
                               "--summary", "neuron.txt"}),
                         o});
    }
    {
        BatchOptions o = summaryOnly();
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
        lines.push_back({"SetWithEquals", args({"--set=DistanceToSoma=5", "--summary"}), o});
    }
    {
        BatchOptions o = summaryOnly();
        o.parameterFile = q("--odd-name.txt");
        lines.push_back({"DoubleDashEndsOptions", args({"--summary", "--", "--odd-name.txt"}), o});
    }
    {
        BatchOptions o;
        o.help = true;
        lines.push_back({"Help", args({"--help"}), o});
        lines.push_back({"ShortHelp", args({"-h"}), o});
        BatchOptions later = o;
        later.psthFile = q("p.txt");
        lines.push_back({"HelpStopsReading", args({"--psth", "p.txt", "--help", "--bogus"}), later});
    }
    {
        BatchOptions o;
        o.version = true;
        lines.push_back({"Version", args({"--version"}), o});
        BatchOptions later = summaryOnly();
        later.version = true;
        lines.push_back({"VersionStopsReading", args({"--summary", "--version", "--bogus"}), later});
    }
    {
        BatchOptions o = summaryOnly();
        o.example = q("off-centre");
        o.overrides = {{q("TimeScale"), q("0.1")}};
        lines.push_back({"ExampleWithSet",
                         args({"--set", "TimeScale=0.1", "--example", "off-centre", "--summary"}), o});
        lines.push_back({"ExampleWithEquals",
                         args({"--example=off-centre", "--set=TimeScale=0.1", "--summary"}), o});
    }
    {
        BatchOptions o;
        o.listExamples = true;
        lines.push_back({"ListExamples", args({"--list-examples"}), o});
        BatchOptions later = summaryOnly();
        later.listExamples = true;
        lines.push_back({"ListExamplesStopsReading",
                         args({"--summary", "--list-examples", "--bogus"}), later});
    }
    return lines;
}

void PrintTo(const GoodLine& line, std::ostream* out) { *out << line.name; }

class GoodCommandLine : public ::testing::TestWithParam<GoodLine> {};

TEST_P(GoodCommandLine, GivesTheOptions)
{
    const ParsedBatchOptions parsed = parseBatchOptions(GetParam().arguments);
    ASSERT_FALSE(parsed.error) << parsed.error->toStdString();
    EXPECT_EQ(parsed.options, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BatchOptions, GoodCommandLine, ::testing::ValuesIn(goodLines()),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadLine {
    const char* name;
    QStringList arguments;
    const char* error;  // a part of the message that tells the user what to fix
};

std::vector<BadLine> badLines()
{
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
    };
}

void PrintTo(const BadLine& line, std::ostream* out) { *out << line.name; }

class BadCommandLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadCommandLine, GivesOneLineSayingWhatIsWrong)
{
    const ParsedBatchOptions parsed = parseBatchOptions(GetParam().arguments);
    ASSERT_TRUE(parsed.error);
    EXPECT_TRUE(parsed.error->contains(QString::fromUtf8(GetParam().error)))
        << parsed.error->toStdString();
    EXPECT_FALSE(parsed.error->contains(u'\n'));
}

INSTANTIATE_TEST_SUITE_P(BatchOptions, BadCommandLine, ::testing::ValuesIn(badLines()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BatchUsage, ExplainsEveryOptionWithAnExample)
{
    const QString usage = batchUsageText();
    for (const char* option : {"PARAMFILE", "--set KEY=VALUE", "--psth FILE", "--experiment FILE",
                               "--images DIR", "--summary", "--help", "--version", "TimeScale",
                               "--example NAME", "--list-examples",
                               "end_PSTH_circular_stimulus_of_variable_radius_experiment"})
        EXPECT_TRUE(usage.contains(QString::fromUtf8(option))) << option;
    EXPECT_GE(usage.count(QStringLiteral("Example")), 8);
}

}  // namespace
}  // namespace tessaly
