// The View menu: the colours the pictures and the colour key are drawn in, and the arrival
// times marked on the PSTH plot.
#include "MainWindow.h"

#include "ColourLegend.h"
#include "LabWindow.h"
#include "Model.h"
#include "OutputImage.h"
#include "Palette.h"
#include "WindowHelp.h"

#include <QAction>
#include <QMenu>

namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::createViewMenu()
{
    QMenu* view = addMenu(tr("&View"), "ViewMenu");
    colourBlindAction_ = view->addAction(tr("&Colour-blind safe colours"));
    colourBlindAction_->setObjectName(u"MenuColourBlindSafeColours"_s);
    colourBlindAction_->setCheckable(true);
    connect(colourBlindAction_, &QAction::toggled, this, &MainWindow::usePalette);
    // The first and last arrival and the switch-off on the PSTH plot: where the response
    // still builds up, and where the lab window begins and ends.
    arrivalTimesAction_ = view->addAction(tr("Show &arrival times"));
    arrivalTimesAction_->setObjectName(u"MenuShowArrivalTimes"_s);
    arrivalTimesAction_->setCheckable(true);
    connect(arrivalTimesAction_, &QAction::toggled, this, [this] {
        if (startupDone_)
            showOutput(OutputPicture(shown_));
    });
}

void MainWindow::markArrivalTimes()
{
    const Model& m = *model_;
    const double timeScale = m.parameters.TimeScale;
    if (!arrivalTimesAction_ || !arrivalTimesAction_->isChecked() || m.PSTHStale || !(timeScale > 0.0))
        return;
    const double origin = Model::PlotOrigin;
    outputImage_->markTimes({origin + firstArrivalTime(m) / timeScale, origin + lastArrivalTime(m) / timeScale,
                             origin + m.TurnOffTime / timeScale});
}

bool MainWindow::colourBlindColours() const { return model_->palette == &ColourBlindPalette; }

void MainWindow::usePalette(bool colourBlind)
{
    const Palette* palette = colourBlind ? &ColourBlindPalette : &DefaultPalette;
    {
        const QSignalBlocker blocker(colourBlindAction_);
        colourBlindAction_->setChecked(colourBlind);
    }
    if (model_->palette == palette)
        return;
    model_->palette = palette;
    legend_->showPalette(*palette);
    applyControlHelp(*this, colourBlind);
    // Nothing is computed again: each picture is drawn afresh from what it showed, and the
    // output image shows again what it showed, pins and markers included.
    repaintInPalette(*model_);
    if (!startupDone_)
        return;  // the deferred start-up step shows the first picture
    const OutputPicture shown = shown_;
    showOutput(shown);
}

}  // namespace tessaly
