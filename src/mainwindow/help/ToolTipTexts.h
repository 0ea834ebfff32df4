#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace tessaly {

// What the window tells about one of its controls: a tool tip of at most two sentences (what
// the control is in the neuron or the experiment, its unit or range, what changing it does to
// the pictures) and the guide's topic that F1 on the control opens.
struct ControlHelp {
    QString toolTip;
    QString guideAnchor;  // a named anchor of the guide, without "#"
};

// The help of the control with this object name; nothing for a name without help. With the
// colour-blind safe colours, the tips that name the field's colours name those.
std::optional<ControlHelp> controlHelp(const QString& objectName, bool colourBlind = false);

// Every object name that has help, in the order of the table.
std::vector<QString> controlsWithHelp();

}  // namespace tessaly
