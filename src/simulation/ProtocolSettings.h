#pragma once

#include "AreaSummation.h"
#include "SpikeTrains.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tessaly {

// The receptive-field lab's sweeps. Each point of a sweep is one stimulus, and its response is
// that stimulus's PSTH over the lab's window, each bin below 0 counted as 0 (its plain mean
// kept beside it, for the area summation exactly the variable-radius experiment's point when
// the window is the experiment's averaging range).
//
//  - AreaSummation: the variable-radius experiment itself: a centred stimulus of the model's
//    type and inversion, radius 0, 1, ... while below the field radius.
//  - Annulus: the inverted centred spot (everything lit except a disc), inner radius 0 .. R - 1.
//  - PositionScan: a small spot (radius spotSize) whose centre moves along a line through the
//    field's centre at angleDegrees (0: to the right, 90: upwards), offsets -R .. +R pixels;
//    each centre is the pixel nearest to the point on the line.
//  - SpatialFrequency: a centred grating of size 1 .. R (the size is half the stripe width).
//  - Orientation: a centred grating of size gratingSize rotated 0 .. 180 degrees in steps of
//    stepDegrees.
// R is the field radius rounded down, from a receptive field build of the model's neuron.
enum class Protocol { AreaSummation, Annulus, PositionScan, SpatialFrequency, Orientation };

// The names the batch tool takes: area-summation, annulus, position, spatial-frequency,
// orientation.
std::string protocolName(Protocol protocol);
std::optional<Protocol> protocolNamed(const std::string& name);

// Swept values from `from` to `to` (inclusive, within rounding) by `step`, in the protocol's
// own unit: pixels of radius, offset or size, or degrees.
struct SweepRange {
    double from = 0.0, to = 0.0, step = 1.0;
    bool operator==(const SweepRange&) const = default;
};

struct ProtocolSettings {
    Protocol protocol = Protocol::AreaSummation;
    std::optional<SweepRange> range{};   // the protocol's own range when absent
    double spotSize = 3.0;               // position scan: spot radius in pixels
    double angleDegrees = 0.0;           // position scan: the line's direction
    std::optional<double> gratingSize{}; // orientation: the model's stimulus size when absent
    double stepDegrees = 5.0;            // orientation
    int trials = 0;                      // single trials per point; 0: the noiseless curve only
    std::uint64_t seed = 1;              // of the trials, as the spike controls' seed
    double msPerUnit = DefaultMsPerUnit; // the spike clock, as the spike controls'
    // The lab window in time units; none: the neuron's sustained phase (LabWindow.h).
    std::optional<TimeWindow> window{};
    bool operator==(const ProtocolSettings&) const = default;
};

// The ranges of the lab's controls in the window.
struct LabControlRange {
    double least = 0.0, most = 0.0;
};
inline constexpr LabControlRange SpotSizeRange{1.0, 50.0};
inline constexpr LabControlRange AngleRange{-180.0, 180.0};
inline constexpr LabControlRange StepRange{1.0, 90.0};
inline constexpr int MostLabTrials = 1000;

}  // namespace tessaly
