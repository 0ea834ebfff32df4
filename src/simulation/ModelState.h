#pragma once

#include "Palette.h"
#include "Parameters.h"
#include "ZeroedArray.h"

#include <cstdint>
#include <vector>

namespace tessaly {

struct ModelState;

// The drawing steps of the computations. The model with pictures (Model.h) implements them
// on its four bitmaps; a model state without pictures (the batch tool's runs that write
// numbers only) has none, skips every drawing step and needs no graphics library at all.
class ModelPictures {
public:
    // ReceptiveFieldBitmap from the field just built.
    virtual void drawReceptiveField(const ModelState& state) = 0;
    // StimulusBitmap: the field picture with the stimulated pixels lightened.
    virtual void drawStimulus(const ModelState& state) = 0;
    // PSTHBitmap white.
    virtual void blankPSTHPlot() = 0;
    // PSTHBitmap from PSTHValues.
    virtual void drawPSTHPlot(const ModelState& state) = 0;
    // ExperimentBitmap from ExperimentValues.
    virtual void drawExperimentPlot(const ModelState& state) = 0;

protected:
    ~ModelPictures() = default;
};

// The whole simulated state but for the plot bitmaps: geometry, parameters, per-pixel and
// per-time arrays and the flags that chain the computations. The computations take it by
// reference; whoever shows the model owns it with its pictures (Model). The large arrays cost
// memory only where a computation has written into them.
struct ModelState {
    ModelState();
    ModelState(const ModelState&) = delete;
    ModelState& operator=(const ModelState&) = delete;

    // Field geometry, fixed for the whole run. A per-pixel array holds pixel (x, y) at
    // index x * FieldHeight + y, so consecutive indices walk down one column.
    static constexpr std::int32_t FieldWidth = 500;
    static constexpr std::int32_t FieldHeight = 500;
    static constexpr std::int32_t FieldPixelCount = FieldWidth * FieldHeight;
    static constexpr std::int32_t CentreX = FieldWidth / 2;
    static constexpr std::int32_t CentreY = FieldHeight / 2;
    static constexpr std::int32_t PSTHLength = 1024;
    static constexpr std::int32_t ExperimentLength = 1024;
    static constexpr int pixelIndex(int x, int y) { return x * FieldHeight + y; }

    // Plot layout shared by the PSTH plot, the experiment plot and the range markers.
    static constexpr std::int32_t PlotMargin = 70;
    static constexpr std::int32_t PlotOrigin = PlotMargin / 2;            // x of bin 0
    static constexpr std::int32_t PlotHeight = FieldHeight - PlotMargin;  // 430

    Parameters parameters;
    std::int32_t GraphicsEngine = DefaultGraphicsEngine;  // read from the settings, never written
    // The colours the pictures are drawn in; a reset keeps them, as it keeps the window's view.
    const Palette* palette = &DefaultPalette;

    // Derived values.
    double StimulusRotationRadians = 0.0;
    double MaximumArrivalDelay = 0.0;
    double TurnOffTime = 0.0;
    double ResponseDuration = 0.0;
    std::int32_t ComputedBinCount = 0;
    double MinimumStimulusDelay = 0.0;
    std::int32_t FirstInsideIndex = 0;

    // Per-pixel arrays, in pixel order.
    std::vector<double> RadialProfile;  // FieldWidth entries: cos(omega L) along the centre row
    ZeroedArray<double> PathLength;     // -1 outside the receptive field
    ZeroedArray<double> ArrivalDelay;   // 0 outside the receptive field
    ZeroedArray<double> PrimaryWeight;
    ZeroedArray<double> SecondaryWeight;
    ZeroedArray<double> StimulusMap;    // 1.0 stimulated, 0.0 not

    // Delay order: position k holds pixel DelayOrder[k], the k-th smallest delay, which is
    // SortedArrivalDelay[k]. ArrivalDelay itself stays in pixel order, so that a stimulus
    // change need not rebuild it.
    ZeroedArray<std::int32_t> DelayOrder;
    ZeroedArray<double> SortedArrivalDelay;
    ZeroedArray<double> SortedPrimaryInput;
    ZeroedArray<double> SortedSecondaryInput;
    ZeroedArray<double> SortedStimulus;

    // Per-time arrays.
    std::vector<double> PSTHValues;        // PSTHLength bins; bin j is time j * TimeScale
    std::vector<double> ExperimentValues;  // entry r: the average recorded for radius r

    // The four plots' drawing; none for a state without pictures.
    ModelPictures* pictures = nullptr;

    // Flags chaining the computations.
    bool ReceptiveFieldStale = true;
    bool StimulusStale = true;
    bool PSTHStale = true;
    std::int32_t PSTHInProgress = 0;
    std::int32_t DelayOrderValid = 0;
    bool PSTHDisplayEnabled = true;

    // Variable-radius experiment.
    std::int32_t ExperimentIndex = 0;
    bool ExperimentStopRequested = false;

    // Speed-up bookkeeping, apart from the state above: what lets a computation reuse the work
    // of an earlier one, or skip writing what already holds the right values. None of it is a
    // result; the state above comes out the same with or without it.
    struct Cache {
        Cache();

        // What the last receptive field build was made from; a build from the same inputs
        // reuses its arrays, bitmap and delay order instead of recomputing them.
        struct NeuronInputs {
            double DistanceToSoma, ExponentialDecay, Parameter1, Parameter2;
            std::int32_t GraphicsEngine;
            const Palette* palette;
        };
        bool neuronBuilt = false;
        NeuronInputs builtNeuron{};
        bool neuronOrderBuilt = false;  // DelayOrder and SortedArrivalDelay belong to builtNeuron
        bool orderIsMonotone = false;   // sorted delays ascend: the one-pass response holds
        double RadiusOfReceptiveFieldBuilt = 0.0;
        std::int32_t insideSquaredDistanceLimit = -1;  // largest n = dx^2 + dy^2 inside the field
        std::int32_t ringSquaredDistanceLimit = -1;    // largest n on the blue edge ring

        // A pixel's receptive field values depend only on its squared distance n = dx^2 + dy^2
        // from the centre, so a build computes each distance inside the field once, into
        // tables indexed by n. The distance tables are made by the first build.
        static constexpr std::int32_t LargestSquaredDistance =
            CentreX * CentreX + CentreY * CentreY + 2 * FieldWidth;
        static constexpr std::int32_t squaredDistanceOf(std::int32_t pixelIndex)
        {
            const std::int32_t dx = CentreX - pixelIndex / FieldHeight;
            const std::int32_t dy = CentreY - pixelIndex % FieldHeight;
            return dx * dx + dy * dy;
        }
        struct RadialValues {
            double pathLength, delay, primary, secondary;
        };
        std::vector<std::int32_t> squaredDistances;  // every n that some pixel has, ascending
        ZeroedArray<RadialValues> radialValues;      // by n, valid up to insideSquaredDistanceLimit
        ZeroedArray<std::uint32_t> radialColour;     // by n: 0xffRRGGBB, edge ring included (pictures only)

        // Every pixel by ascending squared distance from the centre (pixel order within one
        // distance). Delays ascend with the distance, so a delay order is this order with the
        // pixels outside the field moved to the front.
        ZeroedArray<std::int32_t> pixelsByDistance;
        std::int32_t outsideCount = 0;  // pixels outside the field, in front of that order

        // Where the arrays are known to hold zeros (they start zeroed), so that a build writes
        // only what may differ: SortedArrivalDelay in front of this position; ArrivalDelay,
        // PrimaryWeight and SecondaryWeight in every column further than this from the centre
        // column; StimulusMap and its mask in every column outside the range.
        std::int32_t sortedDelaysZeroBelow = FieldPixelCount;
        std::int32_t weightsColumnReach = -1;
        std::int32_t stimulusFirstColumn = FieldWidth;
        std::int32_t stimulusLastColumn = -1;

        // StimulusMap as bytes: small enough to stay in the processor's cache.
        ZeroedArray<std::uint8_t> stimulusMask;

        // The neuron's weights in delay order, from FirstInsideIndex on.
        struct Weights {
            double primary, secondary;
        };
        ZeroedArray<Weights> sortedWeights;
    };
    Cache cache;
};

// Sets every parameter to its default and every flag to its start-up value; arrays zeroed.
void resetModelState(ModelState& state);

}  // namespace tessaly
