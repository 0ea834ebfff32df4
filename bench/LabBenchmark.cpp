// How far each lab protocol, run on the core with the neuron's work reused from point to point,
// is ahead of the plain per-point computation: one literal PSTH of each point's stimulus,
// averaged over the same range. Default neuron, on a model that has shown its PSTH (as the
// window's has); "cold" runs start from a new model instead, for the record. The ratios use the fastest repetition
// (--benchmark_repetitions=N on a busy machine). Before timing, a few points of each protocol
// are checked against the literal results.

#include "FastestTimes.h"
#include "HeadlessView.h"
#include "LiteralAlgorithm.h"
#include "ModelState.h"
#include "ParameterLimits.h"
#include "Protocol.h"
#include "Psth.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

constexpr double TargetRatio = 50.0;

class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

struct LabCase {
    std::string name;
    ProtocolSettings settings;
};

const std::vector<LabCase>& labCases()
{
    static const std::vector<LabCase> table{
        {"area-summation", {.protocol = Protocol::AreaSummation}},
        {"annulus", {.protocol = Protocol::Annulus}},
        {"position", {.protocol = Protocol::PositionScan}},
        {"spatial-frequency", {.protocol = Protocol::SpatialFrequency}},
        {"orientation", {.protocol = Protocol::Orientation}},
    };
    return table;
}

// The points' stimuli, taken once from a model of the default neuron.
std::vector<Parameters> pointStimuli(const ProtocolSettings& settings)
{
    auto model = std::make_unique<ModelState>();
    std::vector<Parameters> stimuli;
    for (double value : protocolValues(*model, settings))
        stimuli.push_back(protocolStimulus(model->parameters, settings, value));
    return stimuli;
}

double literalPoint(literal::LiteralModel& model, const Parameters& stimulus)
{
    model.parameters = stimulus;
    model.StimulusRotationRadians = literal::rotationRadians(stimulus.StimulusRotationAngle);
    literal::computePSTH(model);
    return literal::averagingRangeMean(model);
}

void literalProtocol(benchmark::State& state, const ProtocolSettings& settings)
{
    const std::vector<Parameters> stimuli = pointStimuli(settings);
    auto model = std::make_unique<literal::LiteralModel>();
    for (auto _ : state)
        for (const Parameters& stimulus : stimuli)
            benchmark::DoNotOptimize(literalPoint(*model, stimulus));
}

// As in the window: the model has computed the PSTH on show, so its neuron is built. With
// `cold`, a new model each time, its neuron build timed too (for the record, no target).
void coreProtocol(benchmark::State& state, const ProtocolSettings& settings, bool cold)
{
    QuietView view;
    auto model = std::make_unique<ModelState>();
    computePSTH(*model, view);
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            model = std::make_unique<ModelState>();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(runProtocol(*model, settings).points.data());
    }
}

// Relative, since the literal algorithm orders equal delays its own way.
bool coreMatchesLiteral(const LabCase& c)
{
    auto model = std::make_unique<ModelState>();
    const ProtocolCurve curve = runProtocol(*model, c.settings);
    const std::vector<Parameters> stimuli = pointStimuli(c.settings);
    auto reference = std::make_unique<literal::LiteralModel>();
    for (size_t i = 0; i < stimuli.size(); i += std::max<size_t>(1, stimuli.size() / 4)) {
        const double expected = literalPoint(*reference, stimuli[i]);
        const double got = curve.points[i].response;
        if (std::abs(got - expected) > 1e-9 * std::max(std::abs(got), std::abs(expected))) {
            std::fprintf(stderr, "error: %s point %zu: core %.17g, literal %.17g\n", c.name.c_str(),
                         i, got, expected);
            return false;
        }
    }
    return true;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv)
{
    using namespace tessaly;
    benchmark::Initialize(&argc, argv);
    for (const LabCase& c : labCases())
        if (!coreMatchesLiteral(c))
            return 1;
    for (const LabCase& c : labCases()) {
        registerWallTime(c.name + "/literal", [&c](benchmark::State& s) { literalProtocol(s, c.settings); }, true);
        for (const bool cold : {false, true})
            registerWallTime(c.name + (cold ? "/core-cold" : "/core"),
                             [&c, cold](benchmark::State& s) { coreProtocol(s, c.settings, cold); });
    }
    FastestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");
    for (const LabCase& c : labCases()) {
        const auto literal = reporter.fastest.find(c.name + "/literal");
        const auto core = reporter.fastest.find(c.name + "/core");
        if (literal == reporter.fastest.end() || core == reporter.fastest.end())
            continue;  // filtered out
        const double ratio = literal->second / core->second;
        std::printf("ratio %s: literal %.1f ms / core %.2f ms = %.1f x  [target %.0f x: %s]\n",
                    c.name.c_str(), literal->second, core->second, ratio, TargetRatio,
                    ratio >= TargetRatio ? "met" : "MISSED");
        const auto cold = reporter.fastest.find(c.name + "/core-cold");
        if (cold != reporter.fastest.end())
            std::printf("  cold, neuron build included: core %.2f ms = %.1f x (no target)\n",
                        cold->second, literal->second / cold->second);
    }
    return 0;
}
