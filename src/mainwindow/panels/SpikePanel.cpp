/*
 * Puts the spike controls, a "Play spikes" button and a spike-count label on the PSTH page. From
 * the current control values and the model it makes spike trains, a spike count and click samples.
 * The model is read through a const reference and never changed here, and every result is computed
 * afresh on each call. play() hands the samples to a SoundOutput, which is either passed in or
 * owned. The button's caption and playing_ are reset by the output's finished signal.
 */
#include "SpikePanel.h"

#include "LabWindow.h"

#include "Model.h"
#include "Psth.h"
#include "QtText.h"
#include "SoundOutput.h"
#include "SpikeControls.h"
#include "SpikeCountText.h"
#include "SpikeSound.h"

#include <QLabel>
#include <QPushButton>

namespace tessaly {

using namespace Qt::StringLiterals;

// Parented to the page, so the panel is deleted with it.
SpikePanel::SpikePanel(QWidget* psthPage, const Model& model, SoundOutput* soundOutput)
    : QObject(psthPage), model_(model)
{
    // A given output is used but not owned. Without one, a default output is created and owned
    // through ownSoundOutput_ for the panel's lifetime.
    if (soundOutput) {
        soundOutput_ = soundOutput;
    } else {
        ownSoundOutput_ = std::make_unique<AudioSinkOutput>();
        soundOutput_ = ownSoundOutput_.get();
    }
    // Connected before any play can start, so no end of playback is missed.
    connect(soundOutput_, &SoundOutput::finished, this, &SpikePanel::soundFinished);

    controls_ = new SpikeControls(psthPage);
    // Right of the spontaneous activity's edit, above its track bar.
    controls_->setGeometry(146, 300, 350, 56);
    connect(controls_, &SpikeControls::rasterChanged, this, &SpikePanel::rasterChanged);
    playButton_ = new QPushButton(tr("Play spikes"), psthPage);
    playButton_->setObjectName(u"PlaySpikesButton"_s);
    // The button goes into the controls' grid, so its place follows the controls' geometry.
    controls_->placeBesideRasterBox(playButton_);
    // A click only emits playClicked, and the panel itself neither plays nor stops on it.
    connect(playButton_, &QPushButton::clicked, this, &SpikePanel::playClicked);
    // Between the spontaneous activity's track bar with its ticks and the time scale.
    countLabel_ = new QLabel(noSpikeCountText(), psthPage);
    countLabel_->setObjectName(u"SpikeCountLabel"_s);
    countLabel_->setGeometry(8, 403, 488, 18);
}

SpikePanel::~SpikePanel() = default;

std::vector<SpikeTrain> SpikePanel::rasterOf(Page page) const
{
    // Any other page, or the raster box switched off, gives no trains.
    if (page != Page::PSTH || !controls_->showsRaster())
        return {};
    return drawnTrials();
}

std::vector<SpikeTrain> SpikePanel::drawnTrials() const
{
    // An empty vector means the trains cannot be drawn for this model and clock.
    if (spikeTrainProblem(model_, msPerUnit()))
        return {};
    return drawSpikeTrains(model_, controls_->trials(), controls_->seed(), msPerUnit());
}

void SpikePanel::updateSpikeCount()
{
    // Counted whether or not the raster is shown: the count is the figure a student compares.
    const std::vector<SpikeTrain> trains =
        model_.PSTHStale ? std::vector<SpikeTrain>() : drawnTrials();
    // A stale PSTH, a problem with the trains, or no trains at all each show the no-count text.
    if (trains.empty()) {
        countLabel_->setText(noSpikeCountText());
        return;
    }
    // The lab's window, not the experiment's averaging range: by default the sustained phase.
    const AveragingRange range = labWindowOf(model_).bins;
    // The bin width in milliseconds is time units per bin times milliseconds per unit: a time
    // scale of 2 at 1.5 ms/unit gives 3 ms bins.
    const double binMs = model_.parameters.TimeScale * msPerUnit();
    countLabel_->setText(spikeCountText(spikeCountInBins(trains, range.begin, range.end, binMs),
                                        range.begin, range.end));
}

Result<std::vector<std::int16_t>> SpikePanel::sound() const
{
    // A reported problem becomes the failure's text, and no samples are made.
    if (const std::optional<std::string> problem =
            spikeSoundProblem(model_, controls_->trials(), msPerUnit()))
        return Failure{qtText(*problem)};
    return spikeSoundSamples(model_, controls_->trials(), controls_->seed(), msPerUnit());
}

double SpikePanel::msPerUnit() const { return controls_->msPerUnit(); }

SpikeSettings SpikePanel::settings() const { return controls_->settings(); }

void SpikePanel::setSettings(const SpikeSettings& settings) { controls_->setSettings(settings); }

Result<void> SpikePanel::play()
{
    Result<std::vector<std::int16_t>> samples = sound();
    // A failed sound returns before the output is touched, so playing_ and the caption stay as
    // they were.
    if (!samples)
        return Failure{samples.error()};
    const Result<void> started = soundOutput_->start(std::move(samples).value());
    if (!started)
        return started;
    // Set only once the output has accepted the samples.
    playing_ = true;
    playButton_->setText(tr("Stop"));
    return {};
}

void SpikePanel::stop()
{
    // The flag and the caption are not changed here; only soundFinished resets them.
    soundOutput_->stop();
}

void SpikePanel::soundFinished()
{
    playing_ = false;
    playButton_->setText(tr("Play spikes"));
}

}  // namespace tessaly
