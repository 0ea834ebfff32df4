// How far the optimised core is ahead of the plain reference implementation, measured in the
// same run on the same machine:
//   (a) one PSTH right after a neuron parameter changed (nothing reusable),
//   (b) one PSTH after only the stimulus changed,
//   (c) the whole default variable-radius experiment,
//   (d) one PSTH on a field of radius above 200 at TimeScale 0.001, after the time scale
//       changed (the neuron's work stands; the response runs over 1023 bins),
//   (d') the same after a neuron change, for the record (no target).
// Run with --benchmark_repetitions=N on a busy machine: the ratios use the fastest repetition.
// Before timing anything, each case's core result is checked against the reference; the option
// --skip_check leaves that out (for a profiler that should see the timed code only).

#include "Experiment.h"
#include "LiteralAlgorithm.h"
#include "Model.h"
#include "HeadlessView.h"
#include "Psth.h"

#include <QGuiApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

// Shows nothing; the benchmarks only need the numbers.
class SilentView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

// One case: how to set up the parameters and what changes between two computations.
struct Case {
    std::string key;          // "a" .. "d"
    std::string description;  // for the ratio line
    double target;            // the ratio the core is meant to reach
    std::function<void(Parameters&)> setUp;
    std::function<void(Parameters&, bool alternate)> change;  // empty for the experiment
};

// A field of radius 248 under a centred spot of radius 200, 1023 bins computed.
void largeFieldAtFineTimeScale(Parameters& p)
{
    p.DistanceToSoma = 0.0;
    p.Parameter1 = 22.0;
    p.Parameter2 = 15.0;
    p.RadiusOfStimulus = 200.0;
    p.StimulusYOffset = 0.0;
    p.TimeScale = 0.001;
}

const std::vector<Case>& cases()
{
    static const std::vector<Case> table{
        {"a", "neuron changed", 8.0, [](Parameters&) {},
         [](Parameters& p, bool alternate) { p.Parameter2 = alternate ? 12.5 : 13.0; }},
        {"b", "stimulus changed", 25.0, [](Parameters&) {},
         [](Parameters& p, bool alternate) { p.RadiusOfStimulus = alternate ? 37.0 : 36.0; }},
        {"c", "default experiment", 40.0, [](Parameters&) {}, nullptr},
        {"d", "time scale 0.001, field radius 248", 80.0, largeFieldAtFineTimeScale,
         [](Parameters& p, bool alternate) { p.TimeScale = alternate ? 0.0011 : 0.001; }},
        {"d'", "as (d) after a neuron change", 0.0, largeFieldAtFineTimeScale,
         [](Parameters& p, bool alternate) { p.Parameter2 = alternate ? 14.9 : 15.0; }},
    };
    return table;
}

Parameters parametersOf(const Case& c)
{
    Parameters p;
    c.setUp(p);
    return p;
}

// --- The timed bodies -------------------------------------------------------------------------

void coreComputation(benchmark::State& state, const Case& c)
{
    auto model = std::make_unique<Model>();
    SilentView view;
    model->parameters = parametersOf(c);
    computePSTH(*model, view);  // warm: the first timed computation then sees only the change
    bool alternate = false;
    for (auto _ : state) {
        alternate = !alternate;
        c.change(model->parameters, alternate);
        computePSTH(*model, view);
        benchmark::DoNotOptimize(model->PSTHValues.data());
    }
}

void literalComputation(benchmark::State& state, const Case& c)
{
    auto model = std::make_unique<literal::LiteralModel>();
    model->parameters = parametersOf(c);
    bool alternate = false;
    for (auto _ : state) {
        alternate = !alternate;
        c.change(model->parameters, alternate);
        literal::computePSTH(*model);
        benchmark::DoNotOptimize(model->PSTHValues.data());
    }
}

// The experiment starts each time from a model as the program starts it: nothing cached.
void coreExperiment(benchmark::State& state, const Case& c)
{
    auto model = std::make_unique<Model>();
    SilentView view;
    for (auto _ : state) {
        state.PauseTiming();
        resetModel(*model);
        model->parameters = parametersOf(c);
        state.ResumeTiming();
        HeadlessRadiusBar radiusBar(*model);
        runVariableRadiusExperiment(*model, view, radiusBar);
        benchmark::DoNotOptimize(model->ExperimentValues.data());
    }
}

void literalExperiment(benchmark::State& state, const Case& c)
{
    auto model = std::make_unique<literal::LiteralModel>();
    for (auto _ : state) {
        model->parameters = parametersOf(c);
        literal::runVariableRadiusExperiment(*model);
        benchmark::DoNotOptimize(model->ExperimentValues.data());
    }
}

// --- The core's results against the reference, before anything is timed ---------------------

bool close(double a, double b)
{
    if (a == b || (std::isnan(a) && std::isnan(b)))
        return true;
    return std::abs(a - b) <= 1e-9 * std::max(std::abs(a), std::abs(b));
}

bool sameValues(const std::vector<double>& core, const std::vector<double>& reference,
                const std::string& what)
{
    for (size_t i = 0; i < core.size(); ++i) {
        if (!close(core[i], reference[i])) {
            std::fprintf(stderr, "error: %s differs at %zu: core %.17g, literal %.17g\n",
                         what.c_str(), i, core[i], reference[i]);
            return false;
        }
    }
    return true;
}

bool coreMatchesLiteral(const Case& c)
{
    auto core = std::make_unique<Model>();
    auto reference = std::make_unique<literal::LiteralModel>();
    SilentView view;
    const std::string label = "(" + c.key + ") " + c.description;
    if (!c.change) {
        core->parameters = reference->parameters = parametersOf(c);
        HeadlessRadiusBar radiusBar(*core);
        runVariableRadiusExperiment(*core, view, radiusBar);
        literal::runVariableRadiusExperiment(*reference);
        return sameValues(core->ExperimentValues, reference->ExperimentValues,
                          label + ": ExperimentValues");
    }
    core->parameters = parametersOf(c);
    computePSTH(*core, view);
    for (bool alternate : {true, false}) {
        c.change(core->parameters, alternate);
        computePSTH(*core, view);
        reference->parameters = parametersOf(c);
        c.change(reference->parameters, alternate);
        literal::computePSTH(*reference);
        if (!sameValues(core->PSTHValues, reference->PSTHValues, label + ": PSTHValues"))
            return false;
    }
    return true;
}

// --- Reporting -------------------------------------------------------------------------------

// Prints as the console reporter does and keeps each benchmark's mean real time.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.iterations <= 0 || run.error_occurred)
                continue;
            const auto iterations = static_cast<double>(run.iterations);
            const double real = run.real_accumulated_time * 1000.0 / iterations;
            const double cpu = run.cpu_accumulated_time * 1000.0 / iterations;
            // With --benchmark_repetitions the fastest repetition counts: on a shared machine
            // the others mostly measure the neighbours.
            const auto [entry, first] = measured.try_emplace(run.run_name.function_name, Times{real, cpu});
            if (!first) {
                entry->second.real = std::min(entry->second.real, real);
                entry->second.cpu = std::min(entry->second.cpu, cpu);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    struct Times {
        double real = 0.0;  // milliseconds per iteration, wall clock
        double cpu = 0.0;   // milliseconds per iteration, process CPU time
    };
    std::map<std::string, Times> measured;
};

std::string benchmarkName(const Case& c, const char* implementation)
{
    return c.key + "/" + implementation;
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv)
{
    using namespace tessaly;
    benchmark::Initialize(&argc, argv);
    bool check = true;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--skip_check")
            check = false;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);  // the PSTH plot draws text

    bool allMatch = true;
    for (const Case& c : check ? cases() : std::vector<Case>{})
        allMatch = coreMatchesLiteral(c) && allMatch;
    if (!allMatch)
        return 1;

    for (const Case& c : cases()) {
        const bool experiment = !c.change;
        auto* literalRun = benchmark::RegisterBenchmark(
            benchmarkName(c, "literal").c_str(),
            [&c, experiment](benchmark::State& s) {
                experiment ? literalExperiment(s, c) : literalComputation(s, c);
            });
        auto* coreRun = benchmark::RegisterBenchmark(
            benchmarkName(c, "core").c_str(), [&c, experiment](benchmark::State& s) {
                experiment ? coreExperiment(s, c) : coreComputation(s, c);
            });
        for (auto* run : {literalRun, coreRun})
            run->Unit(benchmark::kMillisecond)->UseRealTime();
    }

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n");  // the console reporter ends on a colour reset, not a new line
    for (const Case& c : cases()) {
        const auto literal = reporter.measured.find(benchmarkName(c, "literal"));
        const auto core = reporter.measured.find(benchmarkName(c, "core"));
        if (literal == reporter.measured.end() || core == reporter.measured.end())
            continue;  // filtered out
        const double ratio = literal->second.real / core->second.real;
        const double cpuRatio = literal->second.cpu / core->second.cpu;
        const std::string verdict =
            c.target > 0 ? "  [target " + std::to_string(static_cast<int>(c.target)) + " x: "
                               + (ratio >= c.target ? "met" : "MISSED") + "]"
                         : std::string();
        std::printf("ratio (%s) %s: literal %.3f ms / core %.3f ms = %.1f x%s"
                    "  (CPU time: %.3f ms / %.3f ms = %.1f x)\n",
                    c.key.c_str(), c.description.c_str(), literal->second.real, core->second.real,
                    ratio, verdict.c_str(), literal->second.cpu, core->second.cpu, cpuRatio);
    }
    return 0;
}
