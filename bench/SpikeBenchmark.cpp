// What the spike trains cost when a user asks for them: the trials, the sound a player gets and
// the raster over the plot, for the default neuron (390 bins of 0.3 ms) and for the longest
// response the editors allow (1024 bins of 1 ms at 1000 spikes per second). The window prepares
// these on its own thread or not depending on these times.

#include "HeadlessView.h"
#include "Model.h"
#include "Psth.h"
#include "SpikeRaster.h"
#include "SpikeSound.h"
#include "SpikeTrains.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace tessaly {
namespace {

class SilentView : public HeadlessView {
public:
    void report(const std::string&) override {}
};

// The default neuron's PSTH, or a long flat one at a high rate.
std::unique_ptr<Model> modelFor(bool longResponse)
{
    auto model = std::make_unique<Model>();
    SilentView view;
    computePSTH(*model, view);
    if (longResponse) {
        model->PSTHValues.assign(ModelState::PSTHLength, 1000.0);
        model->ComputedBinCount = ModelState::PSTHLength;
        model->parameters.TimeScale = 1.0;
    }
    return model;
}

void trains(benchmark::State& state)
{
    const auto model = modelFor(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(drawSpikeTrains(*model, MaximumTrials, DefaultSpikeSeed, DefaultMsPerUnit));
}

void sound(benchmark::State& state)
{
    const auto model = modelFor(state.range(0) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(spikeSoundSamples(*model, MaximumTrials, DefaultSpikeSeed, DefaultMsPerUnit));
}

void raster(benchmark::State& state)
{
    const auto model = modelFor(state.range(0) != 0);
    const std::vector<SpikeTrain> drawn = drawSpikeTrains(*model, MaximumTrials, DefaultSpikeSeed, DefaultMsPerUnit);
    for (auto _ : state)
        benchmark::DoNotOptimize(psthPlotWithRaster(model->PSTHBitmap, drawn,
                                                              model->parameters.TimeScale * DefaultMsPerUnit));
}

// Argument 0: the default neuron; 1: the long response. 100 trials each.
BENCHMARK(trains)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(sound)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(raster)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);  // the raster's label is text
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
