// One step of a pointer drag on the output image: the move event with the left button held,
// the preview disc over a fresh copy of the field, and the image painted. A drag should redraw
// within one frame (16 ms). Runs on the offscreen platform; measure in a Release build.
#include "MainWindow.h"
#include "ReadyWindow.h"
#include "Model.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "TrackBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace tessaly;
using namespace Qt::StringLiterals;

void sendMove(QWidget* image, int x, int y, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, QPointF(x, y), image->mapToGlobal(QPointF(x, y)),
                      Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(image, &event);
}

// Moving the stimulus: the drag starts over its centre; the argument is its radius (36 is the
// default, 600 a disc larger than the whole field).
void BM_MoveDragStep(benchmark::State& state)
{
    ReadyWindow ready;
    MainWindow& window = ready.window;
    window.pageControl()->setCurrentWidget(window.page(Page::Stimulus));
    TrackBar* size = window.findChild<TrackBar*>(u"RadiusOfStimulusTrackBar"_s);
    size->setPosition(static_cast<int>(state.range(0)));
    OutputImage* image = window.outputImage();
    QApplication::processEvents();

    // The default stimulus centre is (250, 220).
    sendMove(image, 250, 220, Qt::NoButton);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(250, 220),
                      image->mapToGlobal(QPointF(250, 220)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(image, &press);

    int step = 0;
    for (auto _ : state) {
        step = (step + 1) % 100;
        sendMove(image, 200 + step, 170 + step, Qt::LeftButton);
        image->repaint();
    }
    if (!window.stimulusPointer().moving())
        state.SkipWithError("the drag drew no move preview");
}
BENCHMARK(BM_MoveDragStep)->Arg(36)->Arg(600)->Unit(benchmark::kMicrosecond);

}  // namespace
