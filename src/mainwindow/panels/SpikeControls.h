#pragma once

#include <QWidget>

#include <cstdint>

class QCheckBox;
class QGridLayout;
class QPushButton;
class QSpinBox;

namespace tessaly {

// The PSTH page's spike controls: "Show spike raster", the number of trials and the seed of
// their random draws. They start at the defaults every time: the trials are a view of the
// PSTH, not part of the neuron.
class SpikeControls : public QWidget {
    Q_OBJECT

public:
    explicit SpikeControls(QWidget* parent = nullptr);

    bool showsRaster() const;
    int trials() const;
    std::uint64_t seed() const;
    // Lays out one of the window's buttons right of the raster box, above the seed.
    void placeBesideRasterBox(QPushButton* button);

Q_SIGNALS:
    // The raster box, the trials or the seed changed: the raster is drawn anew.
    void rasterChanged();

private:
    QCheckBox* rasterCheckBox_ = nullptr;
    QSpinBox* trialsSpinBox_ = nullptr;
    QSpinBox* seedSpinBox_ = nullptr;
    QGridLayout* grid_ = nullptr;
};

}  // namespace tessaly
