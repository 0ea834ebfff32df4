#pragma once

#include "AreaSummation.h"
#include "PictureFormats.h"
#include "Protocol.h"
#include "ProtocolFitter.h"
#include "Result.h"
#include "SpikeTrains.h"
#include "SweepGrid.h"

#include <QtCore/qcontainerfwd.h>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tessaly {

// One "--set KEY=VALUE": applied in command-line order after the parameter file is read.
struct ParameterOverride {
    QString key;
    QString value;
    bool operator==(const ParameterOverride&) const = default;
};

// The output file name that stands for standard output.
inline constexpr QLatin1String StandardOutputName{"-"};

// "--shard K/N": only the sets whose index is K modulo N.
struct ShardOption {
    int index = 0;
    int count = 1;
    bool operator==(const ShardOption&) const = default;
};

// "--mystery-answers FROM:TO": the mystery neurons of seeds FROM .. TO.
struct SeedRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
    bool operator==(const SeedRange&) const = default;
};
// More lines than a lecturer's class needs would only keep the machine busy.
inline constexpr std::uint64_t MaximumMysterySeeds = 100000;

// "--protocol NAME" and its settings: one of the lab's sweeps in place of the variable-radius
// experiment. The range is in the unit of the file's first column.
struct ProtocolRangeOption {
    double from = 0.0, to = 0.0, step = 1.0;
    bool operator==(const ProtocolRangeOption&) const = default;
};
struct ProtocolOption {
    Protocol protocol = Protocol::AreaSummation;
    std::optional<ProtocolRangeOption> range{};
    double spotSize = 3.0;
    double angleDegrees = 0.0;
    std::optional<double> gratingSize{};
    bool operator==(const ProtocolOption&) const = default;
};

// The file type of the images: "--format png|svg|pdf".
using ImageFormat = PictureFormat;

// The ending of an image file of this type, with its dot: ".png", ".svg", ".pdf".
QLatin1String imageExtension(ImageFormat format);

// What the command line asks for. An empty output name means that output is not wanted.
struct BatchOptions {
    std::optional<QString> parameterFile;  // none: every parameter at its start-up default
    std::optional<QString> example;        // a bundled example in place of a parameter file
    std::vector<ParameterOverride> overrides;
    QString psthFile;
    QString experimentFile;
    QString imageDirectory;
    ImageFormat imageFormat = ImageFormat::Png;
    // "--palette colour-blind|default": the colours of every image written.
    bool colourBlindColours = false;
    bool summary = false;
    // Spike trains drawn from the PSTH: every spike as CSV, the clicks as a WAV sound.
    QString spikesFile;
    QString wavFile;
    int trials = DefaultTrials;
    std::uint64_t seed = DefaultSpikeSeed;
    double msPerUnit = DefaultMsPerUnit;
    bool spikeTrains = false;  // one of the five given; with --images also the raster picture
    // The lab: a protocol for --experiment, the fit of its curve, and with --trials each
    // point's single trials (protocolTrials is --trials when given with a protocol, else 0).
    std::optional<ProtocolOption> protocol;
    std::optional<FitModel> fit;
    int protocolTrials = 0;
    int resamples = 1000;
    bool help = false;
    bool version = false;
    bool listExamples = false;
    // A sweep: the table of every parameter set of the grid ("-": standard output).
    std::vector<SweepAxis> sweeps;
    QString tableFile;
    bool experimentMetrics = false;
    // "--lab-window FROM:TO" (or "--metrics-window") in model time units: the window of the
    // metrics and the protocols; none: each neuron's sustained phase.
    std::optional<TimeWindow> labWindow;
    // The answer sheet of the mystery neurons, instead of any computation.
    std::optional<SeedRange> mysteryAnswers;
    int jobs = 0;  // 0: one worker per processor core
    ShardOption shard;
    // "--manifest FILE": a JSON record of the run, written when it has succeeded.
    QString manifestFile;
    // "--merge OUT PART...": the tables of a sharded sweep's parts, named by their manifests,
    // checked and merged into OUT, instead of any computation.
    QString mergeFile;
    QStringList mergeParts;
    bool operator==(const BatchOptions&) const = default;
};

// Reads the arguments after the program name. Options take their value as the next argument
// or after "=" (--psth=out.txt); "--" ends the options. Every --set is checked here (key known,
// value a number of the key's type), so that a bad command line fails before any work.
// At most one of the outputs (--psth -, --experiment -, --spikes -, --wav -, --table -,
// --summary) may write to standard output.
// "--help", "--version" and "--list-examples" win over everything after them. "--example"
// names a bundled example, which takes the place of a parameter file. A failure says in one
// line what is wrong with the command line.
Result<BatchOptions> parseBatchOptions(const QStringList& arguments);

// The --help text: every option with an example.
QString batchUsageText();

// The --list-examples text: one line "name<TAB>title<TAB>description" per example.
QString exampleListText();

}  // namespace tessaly
