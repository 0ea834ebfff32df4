#pragma once

#include "Result.h"
#include "SweepGrid.h"

#include <QtCore/qcontainerfwd.h>
#include <QString>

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

// What the command line asks for. An empty output name means that output is not wanted.
struct BatchOptions {
    std::optional<QString> parameterFile;  // none: every parameter at its start-up default
    std::optional<QString> example;        // a bundled example in place of a parameter file
    std::vector<ParameterOverride> overrides;
    QString psthFile;
    QString experimentFile;
    QString imageDirectory;
    bool summary = false;
    bool help = false;
    bool version = false;
    bool listExamples = false;
    // A sweep: the table of every parameter set of the grid ("-": standard output).
    std::vector<SweepAxis> sweeps;
    QString tableFile;
    bool experimentMetrics = false;
    int jobs = 0;  // 0: one worker per processor core
    ShardOption shard;
    bool operator==(const BatchOptions&) const = default;
};

// Reads the arguments after the program name. Options take their value as the next argument
// or after "=" (--psth=out.txt); "--" ends the options. Every --set is checked here (key known,
// value a number of the key's type), so that a bad command line fails before any work.
// At most one of --psth -, --experiment - and --summary may write to standard output.
// "--help", "--version" and "--list-examples" win over everything after them. "--example"
// names a bundled example, which takes the place of a parameter file. A failure says in one
// line what is wrong with the command line.
Result<BatchOptions> parseBatchOptions(const QStringList& arguments);

// The --help text: every option with an example.
QString batchUsageText();

// The --list-examples text: one line "name<TAB>title<TAB>description" per example.
QString exampleListText();

}  // namespace tessaly
