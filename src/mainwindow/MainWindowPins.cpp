// Pinned curves: "Pin" keeps the PSTH or the experiment curve as it stands, as a reference that
// is drawn behind the current curve until "Clear pins". Pins belong to the window, not to the
// model: the model's bitmaps never carry them, and they are gone at the next start.
// Pin and Clear pins are no undo steps: they change how the results are looked at, not a
// parameter, so undo and redo leave the pins as they are and draw them on what they put back.
#include "MainWindow.h"

#include "Model.h"
#include "OutputImage.h"
#include "PictureExport.h"
#include "QtText.h"
#include "SpikeControls.h"

#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// Right of the page's reset button, on its row and as high.
constexpr int PinButtonsLeft = 291;
constexpr int PinButtonsTop = 552;
constexpr int PinButtonWidth = 96;
constexpr int PinButtonGap = 6;

}  // namespace

void MainWindow::createPinButtons(QWidget* page, Page plot, int height)
{
    const QString pageName = plot == Page::PSTH ? u"PSTH"_s : u"Experiment"_s;
    PagePins& pins = pagePins(plot);
    pins.pinButton = new QPushButton(u"Pin"_s, page);
    pins.pinButton->setObjectName(u"Pin"_s + pageName + u"Button"_s);
    pins.pinButton->setGeometry(PinButtonsLeft, PinButtonsTop, PinButtonWidth, height);
    pins.clearButton = new QPushButton(u"Clear pins"_s, page);
    pins.clearButton->setObjectName(u"Clear"_s + pageName + u"PinsButton"_s);
    pins.clearButton->setGeometry(PinButtonsLeft + PinButtonWidth + PinButtonGap, PinButtonsTop,
                                  PinButtonWidth, height);
    connect(pins.pinButton, &QPushButton::clicked, this, [this, plot] { pinClick(plot); });
    connect(pins.clearButton, &QPushButton::clicked, this, [this, plot] { clearPinsClick(plot); });
    updatePinButtons();
}

MainWindow::PagePins& MainWindow::pagePins(Page plot)
{
    return plot == Page::PSTH ? psthPins_ : experimentPins_;
}

std::span<const Pin> MainWindow::pinsOf(Page page) const
{
    switch (page) {
    case Page::PSTH:
        return psthPins_.list.pins();
    case Page::Experiment:
        return experimentPins_.list.pins();
    case Page::ReceptiveField:
    case Page::Stimulus:
        break;
    }
    return {};
}

QImage MainWindow::pictureOf(Page page) const
{
    return pictureImage(*model_, page, pinsOf(page), rasterOf(page), spikeControls_->msPerUnit());
}

void MainWindow::pinClick(Page plot)
{
    if (experimentRunning_)
        return;
    // A pin keeps what the editors hold now, as an export would: a stale PSTH is computed
    // first.
    if (plot == Page::PSTH && !bringPlotUpToDate(Page::PSTH))
        return;
    const std::optional<PlotCurve>& curve =
        plot == Page::PSTH ? model_->drawnFrom.psth : model_->drawnFrom.experiment;
    if (!curve)
        return;
    if (const std::optional<std::string> replaced = pagePins(plot).list.add(*curve))
        statusBar()->showMessage(qtText(*replaced), 10000);
    else
        statusBar()->clearMessage();
    if (pageControl_->currentWidget() == page(plot))
        showBitmap(plot);
    updatePinButtons();
}

void MainWindow::clearPinsClick(Page plot)
{
    if (experimentRunning_)
        return;
    pagePins(plot).list.clear();
    statusBar()->clearMessage();
    if (pageControl_->currentWidget() == page(plot))
        showBitmap(plot);
    updatePinButtons();
}

void MainWindow::updatePinButtons()
{
    // A PSTH that is stale is computed when it is pinned; a blank one that is up to date has
    // no curve. The experiment has one once a run has ended.
    const bool psthCurve = model_->drawnFrom.psth || model_->PSTHStale;
    const bool experimentCurve = model_->drawnFrom.experiment.has_value();
    const std::pair<PagePins*, bool> pages[] = {{&psthPins_, psthCurve},
                                                {&experimentPins_, experimentCurve}};
    for (const auto& [pins, hasCurve] : pages) {
        if (!pins->pinButton)
            continue;
        pins->pinButton->setEnabled(!experimentRunning_ && startupDone_ && hasCurve);
        pins->clearButton->setEnabled(!experimentRunning_ && !pins->list.empty());
    }
}

}  // namespace tessaly
