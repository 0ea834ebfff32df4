// The window's own start-up work against a bare Qt window, the change step of a stimulus
// geometry bar (the drag preview), and bringing a stale PSTH page up to date.
// Runs on the offscreen platform; measure in a Release build.
#include "MainWindow.h"
#include "ReadyWindow.h"
#include "Model.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "Reporter.h"
#include "TrackBar.h"

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tessaly;
using namespace Qt::StringLiterals;

// A settings file as a returning user leaves it: another page, a grating, moved bars.
struct SettingsFolder {
    SettingsFolder()
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write("[TessalyDemo]\nActivePage=3\n[ReceptiveField]\nDistanceToSoma=20\n"
                       "Parameter1=12\n[Stimulus]\nStimulusType=2\nStimulusRotationAngle=30\n"
                       "RadiusOfStimulus=50\n[PSTH]\nTimeScale=0.4\n");
    }
    QString path() const { return folder.filePath(u"tessaly.ini"_s); }
    QTemporaryDir folder;
};

std::unique_ptr<MainWindow> makeWindow(const SettingsFolder& settings, SilentReporter& reporter)
{
    MainWindowOptions options;
    options.settingsFilePath = settings.path();
    options.reporter = &reporter;
    return std::make_unique<MainWindow>(options);
}

// Window creation with the settings read, shown, as the program's start does it.
void BM_WindowCreation(benchmark::State& state)
{
    SettingsFolder settings;
    SilentReporter reporter;
    for (auto _ : state) {
        auto window = makeWindow(settings, reporter);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowCreation)->Unit(benchmark::kMillisecond);

// The deferred start-up step: the settings into every control, nested handlers, the chain.
void BM_ApplySettingsToControls(benchmark::State& state)
{
    SettingsFolder settings;
    SilentReporter reporter;
    for (auto _ : state) {
        state.PauseTiming();
        auto window = makeWindow(settings, reporter);
        window->show();
        QApplication::processEvents();
        state.ResumeTiming();
        window->runDeferredStartup();
        QApplication::processEvents();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplySettingsToControls)->Unit(benchmark::kMillisecond);

// For comparison: an empty main window of the same size, shown.
void BM_BareMainWindowCreation(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<QMainWindow>();
        window->resize(1035, 640);
        window->show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareMainWindowCreation)->Unit(benchmark::kMillisecond);

// One intermediate position of a drag of the X offset bar: the parameter, the edit and the
// preview disc over a copy of the field, painted.
void BM_GeometryBarChangeStep(benchmark::State& state)
{
    SettingsFolder settings;
    SilentReporter reporter;
    auto window = makeWindow(settings, reporter);
    window->show();
    window->runDeferredStartup();
    window->pageControl()->setCurrentWidget(window->page(Page::Stimulus));
    TrackBar* bar = window->findChild<TrackBar*>(u"StimulusXOffsetTrackBar"_s);
    int position = 0;
    for (auto _ : state) {
        position = position == 40 ? -40 : position + 1;
        bar->setPosition(position);
        window->outputImage()->repaint();
    }
}
BENCHMARK(BM_GeometryBarChangeStep)->Unit(benchmark::kMicrosecond);

// Selecting the PSTH page after a neuron parameter changed, at the default parameters: the
// page change rebuilds the stimulus, orders the delays anew and computes the response.
void BM_SwitchToStalePsthPage(benchmark::State& state)
{
    ReadyWindow ready;
    MainWindow& window = ready.window;
    TrackBar* period = window.findChild<TrackBar*>(u"PeriodTrackBar"_s);
    int next = 12;
    for (auto _ : state) {
        state.PauseTiming();
        window.pageControl()->setCurrentWidget(window.page(Page::ReceptiveField));
        period->setPosition(next);
        Q_EMIT period->mouseReleased();  // rebuilds the field; stimulus and PSTH go stale
        next = next == 12 ? 13 : 12;
        state.ResumeTiming();
        window.pageControl()->setCurrentWidget(window.page(Page::PSTH));
        benchmark::DoNotOptimize(window.model().PSTHValues.data());
    }
}
BENCHMARK(BM_SwitchToStalePsthPage)->Unit(benchmark::kMillisecond);

}  // namespace
