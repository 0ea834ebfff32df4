#pragma once

#include "Parameters.h"

#include <cstdint>
#include <vector>

// A plain reference implementation of the model's computations, written step by step from the
// behaviour the program must show: every stage recomputed on every call, the delays sorted in
// place by the quicksort-plus-insertion procedure, and the response summed bin by bin over
// every position. It is slow on purpose. The optimised core is checked against it, and the
// benchmarks measure how far the core is ahead of it.
namespace tessaly::literal {

struct Rgb {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct LiteralModel {
    LiteralModel();

    static constexpr std::int32_t FieldWidth = 500;
    static constexpr std::int32_t FieldHeight = 500;
    static constexpr std::int32_t FieldPixelCount = FieldWidth * FieldHeight;
    static constexpr std::int32_t CentreX = FieldWidth / 2;
    static constexpr std::int32_t CentreY = FieldHeight / 2;
    static constexpr std::int32_t PSTHLength = 1024;
    static constexpr std::int32_t ExperimentLength = 1024;

    // Inputs. StimulusRotationRadians is kept beside the angle, as the editors keep it.
    Parameters parameters;
    double StimulusRotationRadians = 0.0;

    // Per-pixel arrays, pixel (x, y) at index x * FieldHeight + y. ArrivalDelay is sorted in
    // place by computePSTH: afterwards entry k is the k-th smallest delay, of pixel DelayOrder[k].
    std::vector<double> RadialProfile;
    std::vector<double> PathLength;
    std::vector<double> ArrivalDelay;
    std::vector<std::int32_t> DelayOrder;
    std::vector<double> PrimaryWeight;
    std::vector<double> SecondaryWeight;
    std::vector<double> StimulusMap;
    std::vector<double> SortedPrimaryInput;
    std::vector<double> SortedSecondaryInput;
    std::vector<double> SortedStimulus;

    std::vector<double> PSTHValues;
    std::vector<double> ExperimentValues;

    // The receptive field and stimulus pictures, row by row: pixel (x, y) at y * FieldWidth + x.
    std::vector<Rgb> ReceptiveFieldPicture;
    std::vector<Rgb> StimulusPicture;
    Rgb receptiveFieldPixel(int x, int y) const;
    Rgb stimulusPixel(int x, int y) const;

    double MaximumArrivalDelay = 0.0;
    double TurnOffTime = 0.0;
    double ResponseDuration = 0.0;
    std::int32_t ComputedBinCount = 0;
    double MinimumStimulusDelay = 0.0;
    std::int32_t FirstInsideIndex = 0;

    bool PSTHDisplayEnabled = true;  // false: record one average per computation instead
    std::int32_t ExperimentIndex = 0;
    int coverageMessages = 0;  // times "stimulus does not cover" would have been shown
};

// Receptive field: radial profile, radius at the second zero crossing beyond the centre, every
// pixel's path length, delay and weights, and the ON/OFF/edge picture.
void buildReceptiveField(LiteralModel& model);

// Receptive field, then the stimulus map and the lightened copy of the field picture.
void buildStimulus(LiteralModel& model);

// Stimulus (and field), coverage check, sorted delays, the response bin by bin, spontaneous
// activity; in experiment mode the average of the averaging range at ExperimentIndex.
void computePSTH(LiteralModel& model);

// Quicksort that leaves parts of up to 16 elements to one final insertion pass.
void sortDelays(double* keys, std::int32_t count, std::int32_t* indices);

// Mean of PSTHValues over the averaging range, each bound limited to
// 0 .. turn_off_signal_PSTH_response, the two ordered, bins beyond the last ignored; empty: 0.
double averagingRangeMean(const LiteralModel& model);

// The variable-radius sweep of a centred stimulus, radius 0 up to the field radius, with a
// stimulus-size bar of range 0 .. 600 that sets RadiusOfStimulus only when its position changes.
void runVariableRadiusExperiment(LiteralModel& model);

// The grating rotation in radians, evaluated in extended precision and stored as a double.
double rotationRadians(double degrees);

// Largest integer not above value, saturated to the 32-bit range; NaN gives 0.
std::int32_t floorSaturated(double value);

}  // namespace tessaly::literal
