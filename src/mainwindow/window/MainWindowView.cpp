// The View menu: the colours the pictures and the colour key are drawn in.
#include "MainWindow.h"

#include "ColourLegend.h"
#include "Model.h"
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
