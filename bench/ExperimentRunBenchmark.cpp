// The variable-radius experiment at the default parameters, run from the window's page as the
// user's click runs it: the preview of every radius, one pause for the event loop per radius
// (with the repaint it brings), the table and the plot. Wall time, offscreen; measure in a
// Release build. The counters tell how many radii were swept and how often the output image
// was painted per radius.
#include "MainWindow.h"
#include "ReadyWindow.h"
#include "Model.h"
#include "OutputImage.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

#include <benchmark/benchmark.h>

namespace {

using namespace tessaly;
using namespace Qt::StringLiterals;

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    std::int64_t paints = 0;
};

void BM_DefaultExperimentFromTheWindow(benchmark::State& state)
{
    ReadyWindow ready;
    MainWindow& window = ready.window;
    window.pageControl()->setCurrentWidget(window.page(Page::Experiment));
    QApplication::processEvents();
    auto* run = window.findChild<QPushButton*>(u"CircularStimulusOfVariableRadiusExperimentButton"_s);
    PaintCounter counter;
    window.outputImage()->installEventFilter(&counter);

    for (auto _ : state) {
        run->click();
        benchmark::DoNotOptimize(window.model().ExperimentValues.data());
    }

    const auto radii = static_cast<double>(std::ceil(window.model().parameters.RadiusOfReceptiveField));
    state.counters["radii"] = radii;
    state.counters["paintsPerRadius"] =
        static_cast<double>(counter.paints) / (radii * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DefaultExperimentFromTheWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
