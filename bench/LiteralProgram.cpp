// The plain reference algorithm as a whole program, the yardstick for whole tessaly-batch
// processes: the same command line for the same work, no Qt, every stage recomputed.
//
//   tessaly_literal_program [--set KEY=VALUE]... [--summary] [--psth FILE] [--experiment FILE]
//
// KEY is one of the floating-point parameters below; the outputs are written as the batch tool
// writes them ("bin, value" lines, CRLF).

#include "LiteralAlgorithm.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using tessaly::Parameters;
using tessaly::literal::LiteralModel;

// Pairs a command-line key with a pointer to the matching double member of Parameters, so one
// table drives the whole parser.
struct FloatKey {
    const char* name;
    double Parameters::*member;
};

// Only these nine members can be set from the command line; any other key makes setParameter
// return false.
constexpr FloatKey FloatKeys[] = {
    {"DistanceToSoma", &Parameters::DistanceToSoma},
    {"ExponentialDecay", &Parameters::ExponentialDecay},
    {"Parameter1", &Parameters::Parameter1},
    {"Parameter2", &Parameters::Parameter2},
    {"RadiusOfStimulus", &Parameters::RadiusOfStimulus},
    {"StimulusXOffset", &Parameters::StimulusXOffset},
    {"StimulusYOffset", &Parameters::StimulusYOffset},
    {"SpontaneousActivity", &Parameters::SpontaneousActivity},
    {"TimeScale", &Parameters::TimeScale},
};

// Returns false, leaving the parameters untouched, when the assignment has no '=' or its key
// matches no table entry exactly (the match is case-sensitive).
bool setParameter(Parameters& parameters, const std::string& assignment)
{
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        return false;
    const std::string key = assignment.substr(0, equals);
    for (const FloatKey& entry : FloatKeys) {
        if (key == entry.name) {
            // The value is everything after the first '=', so "TimeScale=0.4" writes 0.4 through
            // the member pointer.
            parameters.*entry.member = std::strtod(assignment.c_str() + equals + 1, nullptr);
            return true;
        }
    }
    return false;
}

// Each line is "index, value" with the index counted from 0, e.g. "0, 12.5\r\n"; binary mode keeps
// the CRLF unchanged on every platform. Returns false if the file cannot be opened or closing it
// fails.
bool writeLines(const char* path, const std::vector<double>& values)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file)
        return false;
    for (size_t i = 0; i < values.size(); ++i)
        std::fprintf(file, "%zu, %.15g\r\n", i, values[i]);
    return std::fclose(file) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Parameters parameters;
    bool summary = false;
    const char* psthFile = nullptr;
    const char* experimentFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        // Guards the read of argv[i + 1]: an option that needs a value but comes last falls
        // through to the error branch.
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--summary") == 0) {
            summary = true;
        } else if (std::strcmp(argv[i], "--set") == 0 && hasValue && setParameter(parameters, argv[i + 1])) {
            ++i;
        } else if (std::strcmp(argv[i], "--psth") == 0 && hasValue) {
            psthFile = argv[++i];
        } else if (std::strcmp(argv[i], "--experiment") == 0 && hasValue) {
            experimentFile = argv[++i];
        } else {
            std::fprintf(stderr, "tessaly_literal_program: cannot use \"%s\"\n", argv[i]);
            return 2;
        }
    }

    LiteralModel model;
    model.parameters = parameters;
    // The PSTH is computed whatever options were given, before any output, so the summary below
    // reads its results.
    tessaly::literal::computePSTH(model);
    // A failed write exits with 1 at once, so the summary and the experiment are skipped.
    if (psthFile && !writeLines(psthFile, model.PSTHValues))
        return 1;
    if (summary) {
        const Parameters& p = model.parameters;
        std::printf("RadiusOfReceptiveField: %.15g\nMaximumArrivalDelay: %.15g\nTurnOffTime: %.15g\n"
                    "ResponseDuration: %.15g\nturn_off_signal_PSTH_response: %d\n"
                    "ComputedBinCount: %d\n",
                    p.RadiusOfReceptiveField, model.MaximumArrivalDelay, model.TurnOffTime,
                    model.ResponseDuration, p.turn_off_signal_PSTH_response, model.ComputedBinCount);
    }
    if (experimentFile) {
        tessaly::literal::runVariableRadiusExperiment(model);
        if (!writeLines(experimentFile, model.ExperimentValues))
            return 1;
    }
    return 0;
}
