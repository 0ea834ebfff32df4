#pragma once

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QPushButton;
class QSpinBox;

namespace tessaly {

// The PSTH page's spike controls: "Show spike raster", the number of trials and the seed of
// their random draws, and "Play spikes", which reads "Stop" while the clicks play. They start
// at the defaults every time: the trials are a view of the PSTH, not part of the neuron.
class SpikeControls : public QWidget {
    Q_OBJECT

public:
    explicit SpikeControls(QWidget* parent = nullptr);

    bool showsRaster() const;
    int trials() const;
    std::uint64_t seed() const;
    // The button's caption: "Stop" while playing, "Play spikes" otherwise.
    void setPlaying(bool playing);
    bool playing() const { return playing_; }

Q_SIGNALS:
    // The raster box, the trials or the seed changed: the raster is drawn anew.
    void rasterChanged();
    // "Play spikes" or "Stop" was clicked.
    void playClicked();

private:
    QCheckBox* rasterCheckBox_ = nullptr;
    QSpinBox* trialsSpinBox_ = nullptr;
    QSpinBox* seedSpinBox_ = nullptr;
    QPushButton* playButton_ = nullptr;
    bool playing_ = false;
};

}  // namespace tessaly
