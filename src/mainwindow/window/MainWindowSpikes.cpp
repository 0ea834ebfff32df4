// The spike trains behind the PSTH as the window uses them (SpikePanel.h): the raster over the
// window's copy of the PSTH plot (and so over its image saves and copies), the trials played as
// clicks, and the clicks saved as a WAV file.
#include "MainWindow.h"

#include "AtomicFile.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "Model.h"
#include "Reporter.h"
#include "SaveCommand.h"
#include "SpikePanel.h"
#include "SpikeSound.h"
#include "WaveFile.h"

#include <QTabWidget>

namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::createSpikePanel(QWidget* page, SoundOutput* soundOutput)
{
    spikes_ = new SpikePanel(page, *model_, soundOutput);
    connect(spikes_, &SpikePanel::rasterChanged, this, &MainWindow::spikeRasterChanged);
    connect(spikes_, &SpikePanel::rasterChanged, this, &MainWindow::markSessionChanged);
    connect(spikes_, &SpikePanel::playClicked, this, &MainWindow::playSpikesButtonClick);
}

std::vector<SpikeTrain> MainWindow::rasterOf(Page page) const
{
    return spikes_->rasterOf(page);
}

void MainWindow::spikeRasterChanged()
{
    // Only the PSTH page shows the PSTH plot by itself; the experiment page's range markers
    // stand on the plain plot.
    if (pageControl_->currentWidget() == page(Page::PSTH))
        showBitmap(Page::PSTH);
}

void MainWindow::playSpikesButtonClick()
{
    if (spikes_->playing()) {
        spikes_->stop();
        return;
    }
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    guarded([this] {
        if (const Result<void> started = spikes_->play(); !started)
            throw HandlerError(started.error());
    });
}

void MainWindow::menuSaveSpikesAsSoundClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    guarded([this] {
        Result<std::vector<std::int16_t>> sound = spikes_->sound();
        if (!sound)
            throw HandlerError(sound.error());
        const std::vector<std::int16_t> samples = std::move(sound).value();
        const std::optional<ChosenFile> chosen =
            fileDialogs_->askSave(fileFilter(tr("WAV sound (*.wav)"), u".wav"));
        if (!chosen)
            return;
        const QString path = withExtension(chosen->fileName, u".wav"_s);
        saveFile(*fileDialogs_, path,
                 [&] { return writeFileAtomically(path, waveFileBytes(samples, SoundSampleRate)); });
    });
}

}  // namespace tessaly
