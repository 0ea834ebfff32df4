#include "SpikePanel.h"

#include "Model.h"
#include "SoundOutput.h"
#include "SpikeControls.h"
#include "SpikeSound.h"

#include <QPushButton>

namespace tessaly {

using namespace Qt::StringLiterals;

SpikePanel::SpikePanel(QWidget* psthPage, const Model& model, SoundOutput* soundOutput)
    : QObject(psthPage), model_(model)
{
    if (soundOutput) {
        soundOutput_ = soundOutput;
    } else {
        ownSoundOutput_ = std::make_unique<AudioSinkOutput>();
        soundOutput_ = ownSoundOutput_.get();
    }
    connect(soundOutput_, &SoundOutput::finished, this, &SpikePanel::soundFinished);

    controls_ = new SpikeControls(psthPage);
    // Right of the spontaneous activity's edit, above its track bar.
    controls_->setGeometry(200, 300, 296, 56);
    connect(controls_, &SpikeControls::rasterChanged, this, &SpikePanel::rasterChanged);
    playButton_ = new QPushButton(tr("Play spikes"), psthPage);
    playButton_->setObjectName(u"PlaySpikesButton"_s);
    controls_->placeBesideRasterBox(playButton_);
    connect(playButton_, &QPushButton::clicked, this, &SpikePanel::playClicked);
}

SpikePanel::~SpikePanel() = default;

std::vector<SpikeTrain> SpikePanel::rasterOf(Page page) const
{
    if (page != Page::PSTH || !controls_->showsRaster() || spikeTrainProblem(model_))
        return {};
    return drawSpikeTrains(model_, controls_->trials(), controls_->seed());
}

Result<std::vector<std::int16_t>> SpikePanel::sound() const
{
    if (const std::optional<QString> problem = spikeSoundProblem(model_, controls_->trials()))
        return Failure{*problem};
    return spikeSoundSamples(model_, controls_->trials(), controls_->seed());
}

Result<void> SpikePanel::play()
{
    Result<std::vector<std::int16_t>> samples = sound();
    if (!samples)
        return Failure{samples.error()};
    const Result<void> started = soundOutput_->start(std::move(samples).value());
    if (!started)
        return started;
    playing_ = true;
    playButton_->setText(tr("Stop"));
    return {};
}

void SpikePanel::stop()
{
    soundOutput_->stop();
}

void SpikePanel::soundFinished()
{
    playing_ = false;
    playButton_->setText(tr("Play spikes"));
}

}  // namespace tessaly
