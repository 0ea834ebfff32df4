#pragma once

#include "Protocol.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace tessaly {

// The lab's choices on the experiment page: the protocol, the position scan's spot size and
// angle, the orientation step, "Fit", "Trials" and the lab's own window. Left at their
// defaults (area summation, no fit, no trials, the neuron's sustained phase) they leave the
// variable-radius experiment exactly as it is.
class LabControls : public QObject {
    Q_OBJECT

public:
    LabControls(QWidget* page, int top);

    // Whether a run goes through the lab rather than the variable-radius experiment.
    bool used() const;
    bool fit() const;
    // The protocol's settings, the trials drawn with the spike controls' seed and clock.
    ProtocolSettings settings(std::uint64_t seed, double msPerUnit) const;
    void setEnabled(bool enabled);
    // Shows a saved choice: the protocol, its settings and Fit (the trials' seed and clock
    // are the spike controls').
    void show(const ProtocolSettings& settings, bool fit);

Q_SIGNALS:
    // A choice changed by the user or by show().
    void changed();

private:
    void showApplicableControls();

    QComboBox* protocol_ = nullptr;
    QDoubleSpinBox* spotSize_ = nullptr;
    QDoubleSpinBox* angle_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QCheckBox* fit_ = nullptr;
    QSpinBox* trials_ = nullptr;
    QCheckBox* ownWindow_ = nullptr;  // off: the neuron's sustained phase
    QDoubleSpinBox* windowFrom_ = nullptr;
    QDoubleSpinBox* windowTo_ = nullptr;
};

}  // namespace tessaly
