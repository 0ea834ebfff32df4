#pragma once

#include "Page.h"
#include "Result.h"
#include "SpikeSettings.h"
#include "SpikeTrains.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace tessaly {

struct Model;
class SoundOutput;
class SpikeControls;

// The spike trains behind the PSTH, seen and heard, on the PSTH page: the spike controls (the
// raster box, the trials, their seed and the spike clock), "Play spikes", which plays the
// trials as clicks and reads "Stop" meanwhile, and the label counting the trials' spikes in
// the averaging range. The raster is drawn over the window's copy of the PSTH plot,
// never into the model's bitmap.
class SpikePanel : public QObject {
    Q_OBJECT

public:
    // soundOutput: where the clicks are played; null: the machine's default audio output.
    SpikePanel(QWidget* psthPage, const Model& model, SoundOutput* soundOutput);
    ~SpikePanel() override;

    // The trials drawn over this page's plot: the PSTH page's while "Show spike raster" is on
    // and they can be drawn; none otherwise.
    std::vector<SpikeTrain> rasterOf(Page page) const;
    // The clicks of the trials, or why they cannot be made.
    Result<std::vector<std::int16_t>> sound() const;
    // Milliseconds per model time unit: the clock of the trains, the raster and the clicks.
    double msPerUnit() const;
    // The controls as the settings file keeps them; setting them notifies nothing.
    SpikeSettings settings() const;
    void setSettings(const SpikeSettings& settings);
    // The label under the controls: the mean spike count per trial, with its standard error,
    // over the averaging range; called whenever the PSTH plot is shown.
    void updateSpikeCount();

    bool playing() const { return playing_; }
    // Starts the clicks; a failure changes nothing.
    Result<void> play();
    void stop();

Q_SIGNALS:
    // The raster box, the trials or the seed changed: the raster is drawn anew. They are view
    // settings, not undo steps.
    void rasterChanged();
    void playClicked();

private:
    void soundFinished();
    // The controls' trials of the last PSTH; none when they cannot be drawn.
    std::vector<SpikeTrain> drawnTrials() const;

    const Model& model_;
    SpikeControls* controls_ = nullptr;
    QPushButton* playButton_ = nullptr;
    QLabel* countLabel_ = nullptr;
    std::unique_ptr<SoundOutput> ownSoundOutput_;
    SoundOutput* soundOutput_ = nullptr;
    bool playing_ = false;
};

}  // namespace tessaly
