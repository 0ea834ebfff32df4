// Pinned curves of the PSTH and experiment plots, as the window draws and keeps them (PinBar.h).
// Pin and Clear pins are no undo steps: they change how the results are looked at, not a
// parameter, so undo and redo leave the pins as they are and draw them on what they put back.
#include "MainWindow.h"

#include "Model.h"
#include "OutputImage.h"
#include "PictureExport.h"
#include "PinBar.h"
#include "SpikePanel.h"

#include <QStatusBar>
#include <QTabWidget>

namespace tessaly {

void MainWindow::createPinBar(QWidget* page, Page plot, int height)
{
    auto* bar = new PinBar(page, plot, height);
    (plot == Page::PSTH ? psthPins_ : experimentPins_) = bar;
    connect(bar, &PinBar::pinClicked, this, [this, plot] { pinClick(plot); });
    connect(bar, &PinBar::clearClicked, this, [this, plot] { clearPinsClick(plot); });
    updatePinButtons();
}

std::span<const Pin> MainWindow::pinsOf(Page page) const
{
    switch (page) {
    case Page::PSTH:
        return psthPins_->pins();
    case Page::Experiment:
        return experimentPins_->pins();
    case Page::ReceptiveField:
    case Page::Stimulus:
        break;
    }
    return {};
}

QImage MainWindow::pictureOf(Page page) const
{
    return pictureImage(*model_, page, pinsOf(page), rasterOf(page), spikes_->msPerUnit());
}

void MainWindow::pinClick(Page plot)
{
    if (experimentRunning())
        return;
    // A pin keeps what the editors hold now, as an export would: a stale PSTH is computed
    // first.
    if (plot == Page::PSTH && !bringPlotUpToDate(Page::PSTH))
        return;
    const std::optional<PlotCurve>& curve =
        plot == Page::PSTH ? model_->drawnFrom.psth : model_->drawnFrom.experiment;
    if (!curve)
        return;
    PinBar* bar = plot == Page::PSTH ? psthPins_ : experimentPins_;
    if (const std::optional<QString> replaced = bar->pin(*curve))
        statusBar()->showMessage(*replaced, 10000);
    else
        statusBar()->clearMessage();
    if (pageControl_->currentWidget() == page(plot))
        showBitmap(plot);
    updatePinButtons();
    markSessionChanged();
}

void MainWindow::clearPinsClick(Page plot)
{
    if (experimentRunning())
        return;
    (plot == Page::PSTH ? psthPins_ : experimentPins_)->clear();
    statusBar()->clearMessage();
    if (pageControl_->currentWidget() == page(plot))
        showBitmap(plot);
    updatePinButtons();
    markSessionChanged();
}

void MainWindow::updatePinButtons()
{
    // A PSTH that is stale is computed when it is pinned; a blank one that is up to date has
    // no curve. The experiment has one once a run has ended.
    const bool idle = !experimentRunning();
    if (psthPins_)
        psthPins_->updateButtons(startupDone_ && (model_->drawnFrom.psth || model_->PSTHStale),
                                 idle);
    if (experimentPins_)
        experimentPins_->updateButtons(startupDone_ && model_->drawnFrom.experiment.has_value(),
                                       idle);
}

}  // namespace tessaly
