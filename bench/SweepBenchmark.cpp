// A chunk of a large sweep with --experiment-metrics, as a sweep's worker computes it (one
// model reused from set to set), against the plain per-point computation it replaced: each
// set's variable-radius experiment with one whole PSTH per radius. The chunk is 40 sets spread
// evenly over the 10 400 of DistanceToSoma=1:50:1 x Parameter1=1:26:1 x Parameter2=5:12:1.
// Before timing, every set's measures are checked to be the same on both paths. The ratio uses
// the fastest repetition (--benchmark_repetitions=N on a busy machine).

#include "AreaSummation.h"
#include "BatchRun.h"
#include "Experiment.h"
#include "FastestTimes.h"
#include "FieldRadius.h"
#include "HeadlessView.h"
#include "ModelState.h"
#include "ParameterLimits.h"
#include "SweepGrid.h"
#include "SweepTable.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tessaly {
namespace {

constexpr int ChunkSets = 40;

class QuietView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

std::vector<Parameters> chunkParameters()
{
    std::vector<SweepAxis> axes;
    for (const char* text : {"DistanceToSoma=1:50:1", "Parameter1=1:26:1", "Parameter2=5:12:1"})
        axes.push_back(*parseSweepAxis(QString::fromLatin1(text)));
    const SweepGrid grid(axes);
    std::vector<Parameters> sets;
    for (int k = 0; k < ChunkSets; ++k) {
        Parameters parameters = grid.parametersOf(DefaultParameters, k * grid.size() / ChunkSets);
        limitLoadedParameters(parameters);
        sets.push_back(parameters);
    }
    return sets;
}

// The plain way: the display PSTH, then the whole experiment over the metrics window with
// the stimulus that drives the centre, one PSTH per radius.
std::optional<AreaSummation> plainMeasures(ModelState& model, const Parameters& parameters, ModelView& view)
{
    computeDisplayPSTH(model, parameters, view);
    Parameters& p = model.parameters;
    const BinWindow bins = binsOfWindow(DefaultMetricsWindow, p.TimeScale);
    p.begin_PSTH_circular_stimulus_of_variable_radius_experiment = bins.begin;
    p.end_PSTH_circular_stimulus_of_variable_radius_experiment = bins.end;
    p.InvertedStimulus = centreZoneIsOn(p.DistanceToSoma, p.Parameter1, p.Parameter2) ? 0 : 1;
    runExperiment(model, view);
    const int radii = lastTabulatedRadius(model.parameters.RadiusOfReceptiveField) + 1;
    return areaSummationOf(std::span<const double>(model.ExperimentValues).first(static_cast<size_t>(std::max(radii, 0))),
                           model.parameters.SpontaneousActivity);
}

void plainChunk(benchmark::State& state, const std::vector<Parameters>& sets)
{
    QuietView view;
    auto model = std::make_unique<ModelState>();
    for (auto _ : state)
        for (const Parameters& parameters : sets)
            benchmark::DoNotOptimize(plainMeasures(*model, parameters, view));
}

void sweepChunk(benchmark::State& state, const std::vector<Parameters>& sets)
{
    QuietView view;
    auto model = std::make_unique<ModelState>();
    for (auto _ : state)
        for (const Parameters& parameters : sets)
            benchmark::DoNotOptimize(measureSet(*model, parameters, MetricsRequest{DefaultMetricsWindow}, view).areaSummation);
}

bool sameMeasures(const std::vector<Parameters>& sets)
{
    QuietView view;
    auto plainModel = std::make_unique<ModelState>();
    auto sweepModel = std::make_unique<ModelState>();
    for (size_t i = 0; i < sets.size(); ++i) {
        const std::optional<AreaSummation> plain = plainMeasures(*plainModel, sets[i], view);
        const std::optional<AreaSummation> swept =
            measureSet(*sweepModel, sets[i], MetricsRequest{DefaultMetricsWindow}, view).areaSummation;
        const bool same = plain.has_value() == swept.has_value()
            && (!plain
                || (plain->optimalRadius == swept->optimalRadius && plain->optimalRateRaw == swept->optimalRateRaw
                    && plain->largestRadiusRateRaw == swept->largestRadiusRateRaw));
        if (!same) {
            std::fprintf(stderr, "error: set %zu of the chunk differs from the plain computation\n", i);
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
    const std::vector<Parameters> sets = chunkParameters();
    if (!sameMeasures(sets))
        return 1;
    registerWallTime("sweep-chunk/plain", [&sets](benchmark::State& s) { plainChunk(s, sets); }, true);
    registerWallTime("sweep-chunk/now", [&sets](benchmark::State& s) { sweepChunk(s, sets); });
    FastestTimes reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const auto plain = reporter.fastest.find("sweep-chunk/plain");
    const auto now = reporter.fastest.find("sweep-chunk/now");
    if (plain != reporter.fastest.end() && now != reporter.fastest.end())
        std::printf("\nratio sweep chunk (%d sets with --experiment-metrics): plain %.1f ms / now %.1f ms = "
                    "%.1f x; 10 400 sets on one core would take about %.0f s\n",
                    ChunkSets, plain->second, now->second, plain->second / now->second,
                    now->second * 10400.0 / ChunkSets / 1000.0);
    return 0;
}
