// The spike trains behind the PSTH: the raster over the window's copy of the PSTH plot (and so
// over its image saves and copies), the trials played as clicks, and the clicks saved as a WAV
// file. The model's PSTHBitmap never carries the raster.
#include "MainWindow.h"

#include "AtomicFile.h"
#include "FileDialogs.h"
#include "FileNames.h"
#include "Model.h"
#include "OutputImage.h"
#include "PictureExport.h"
#include "QtText.h"
#include "Reporter.h"
#include "SaveCommand.h"
#include "SoundOutput.h"
#include "Psth.h"
#include "SpikeControls.h"
#include "SpikeCountText.h"
#include "SpikeSound.h"
#include "SpikeTrains.h"
#include "WaveFile.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

const auto WaveFileFilter = u"WAV sound (*.wav)|*.wav|"_s;
const auto PlayCaption = u"Play spikes"_s;
const auto StopCaption = u"Stop"_s;

// The clicks of the controls' trials, or why they cannot be made.
Result<std::vector<std::int16_t>> spikeSoundOf(const Model& model, const SpikeControls& controls)
{
    if (const std::optional<std::string> problem =
            spikeSoundProblem(model, controls.trials(), controls.msPerUnit()))
        return Failure{qtText(*problem)};
    return spikeSoundSamples(model, controls.trials(), controls.seed(), controls.msPerUnit());
}

// The value of a success; a failure ends the command with its message.
template <class T>
T valueOrThrow(Result<T> result)
{
    if (!result)
        throw HandlerError(result.error());
    return std::move(result).value();
}

}  // namespace

void MainWindow::createSpikeControls(QWidget* page)
{
    spikeControls_ = new SpikeControls(page);
    // Right of the spontaneous activity's edit, above its track bar.
    spikeControls_->setGeometry(146, 300, 350, 56);
    // The raster box, the trials and the seed are view settings, not undo steps: they record
    // no change and leave the undo stack as it is.
    connect(spikeControls_, &SpikeControls::rasterChanged, this, &MainWindow::spikeRasterChanged);
    playSpikesButton_ = new QPushButton(PlayCaption, page);
    playSpikesButton_->setObjectName(u"PlaySpikesButton"_s);
    spikeControls_->placeBesideRasterBox(playSpikesButton_);
    connect(playSpikesButton_, &QPushButton::clicked, this, &MainWindow::playSpikesButtonClick);
    // Between the spontaneous activity's track bar with its ticks and the time scale.
    spikeCountLabel_ = new QLabel(noSpikeCountText(), page);
    spikeCountLabel_->setObjectName(u"SpikeCountLabel"_s);
    spikeCountLabel_->setGeometry(8, 403, 488, 18);
}

std::vector<SpikeTrain> MainWindow::rasterOf(Page page) const
{
    if (page != Page::PSTH || !spikeControls_->showsRaster())
        return {};
    return drawnTrials();
}

std::vector<SpikeTrain> MainWindow::drawnTrials() const
{
    if (spikeTrainProblem(*model_, spikeControls_->msPerUnit()))
        return {};
    return drawSpikeTrains(*model_, spikeControls_->trials(), spikeControls_->seed(),
                           spikeControls_->msPerUnit());
}

void MainWindow::updateSpikeCount()
{
    // Counted whether or not the raster is shown: the count is the figure a student compares.
    const std::vector<SpikeTrain> trains = model_->PSTHStale ? std::vector<SpikeTrain>() : drawnTrials();
    if (trains.empty()) {
        spikeCountLabel_->setText(noSpikeCountText());
        return;
    }
    const AveragingRange range = averagingRange(*model_);
    const double binMs = model_->parameters.TimeScale * spikeControls_->msPerUnit();
    spikeCountLabel_->setText(spikeCountText(
        spikeCountInBins(trains, range.begin, range.end, binMs), range.begin, range.end));
}

void MainWindow::spikeRasterChanged()
{
    // Only the PSTH page shows the PSTH plot by itself; the experiment page's range markers
    // stand on the plain plot.
    if (pageControl_->currentWidget() == psthPage_)
        showBitmap(Page::PSTH);
}

void MainWindow::playSpikesButtonClick()
{
    if (soundPlaying_) {
        soundOutput_->stop();
        return;
    }
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    guarded([this] {
        const Result<void> started =
            soundOutput_->start(valueOrThrow(spikeSoundOf(*model_, *spikeControls_)));
        if (!started)
            throw HandlerError(started.error());
        soundPlaying_ = true;
        playSpikesButton_->setText(StopCaption);
    });
}

void MainWindow::spikeSoundFinished()
{
    soundPlaying_ = false;
    playSpikesButton_->setText(PlayCaption);
}

void MainWindow::menuSaveSpikesAsSoundClick()
{
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    guarded([this] {
        const std::vector<std::int16_t> samples =
            valueOrThrow(spikeSoundOf(*model_, *spikeControls_));
        const std::optional<ChosenFile> chosen = fileDialogs_->askSave(WaveFileFilter);
        if (!chosen)
            return;
        const QString path = withExtension(chosen->fileName, u".wav"_s);
        saveFile(*fileDialogs_, path,
                 [&] { return writeFileAtomically(path, waveFileBytes(samples, SoundSampleRate)); });
    });
}

}  // namespace tessaly
