#pragma once

#include "SpikeSettings.h"

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QPushButton;
class QSpinBox;

namespace tessaly {

// The PSTH page's spike controls: "Show spike raster", the number of trials, the seed of
// their random draws and the milliseconds one model time unit lasts. The trials are a view of
// the PSTH, not part of the neuron: the controls are no undo steps, and they reach the settings
// file only once the user has changed one of them.
class SpikeControls : public QWidget {
    Q_OBJECT

public:
    explicit SpikeControls(QWidget* parent = nullptr);

    bool showsRaster() const;
    int trials() const;
    std::uint64_t seed() const;
    double msPerUnit() const;
    // All four at once, as the settings file keeps them; setting them notifies nothing.
    SpikeSettings settings() const;
    void setSettings(const SpikeSettings& settings);
    // Lays out one of the window's buttons right of the raster box, above the seed.
    void placeBesideRasterBox(QPushButton* button);

Q_SIGNALS:
    // The raster box, the trials, the seed or the clock changed: the raster is drawn anew.
    void rasterChanged();

private:
    QCheckBox* rasterCheckBox_ = nullptr;
    QSpinBox* trialsSpinBox_ = nullptr;
    QSpinBox* seedSpinBox_ = nullptr;
    QDoubleSpinBox* msPerUnitSpinBox_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

}  // namespace tessaly
