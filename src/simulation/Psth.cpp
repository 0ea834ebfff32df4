#include "Psth.h"

#include "ModelState.h"
#include "ModelView.h"
#include "NumberFormat.h"
#include "SortDelays.h"
#include "Stimulus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace tessaly {

namespace {

// Clears PSTHInProgress on every way out, also when a rebuild throws on a bad edit text.
class InProgressGuard {
public:
    explicit InProgressGuard(ModelState& model) : model_(model) { model_.PSTHInProgress = 1; }
    ~InProgressGuard() { model_.PSTHInProgress = 0; }
    InProgressGuard(const InProgressGuard&) = delete;
    InProgressGuard& operator=(const InProgressGuard&) = delete;

private:
    ModelState& model_;
};

// The delays ascend with the squared distance whenever the speed is a positive number: the
// pixels by distance, with those outside the field (delay 0) moved to the front, are then in
// delay order. Equal delays may come in another order than a comparison sort gives them, which
// changes only the last bits of the sums.
bool delaysAscendWithDistance(const ModelState& model)
{
    const Parameters& p = model.parameters;
    return p.Parameter1 > 0.0 && std::isfinite(p.Parameter1) && std::isfinite(p.DistanceToSoma);
}

// Returns how many pixels lie outside the field, in front of the order.
std::int32_t orderByDistance(ModelState& model)
{
    // Ranks below insideCount hold the pixels of the field, nearest first.
    const std::int32_t* pixels = model.cache.pixelsByDistance.data();
    const std::int32_t limit = model.cache.insideSquaredDistanceLimit;
    const auto insideCount = static_cast<std::int32_t>(
        std::partition_point(pixels, pixels + ModelState::FieldPixelCount,
                             [limit](std::int32_t pixel) {
                                 return ModelState::Cache::squaredDistanceOf(pixel) <= limit;
                             })
        - pixels);
    const std::int32_t outsideCount = ModelState::FieldPixelCount - insideCount;
    std::copy(pixels + insideCount, pixels + ModelState::FieldPixelCount, model.DelayOrder.begin());
    std::copy(pixels, pixels + insideCount, model.DelayOrder.begin() + outsideCount);

    // The outside delays are 0; only what an earlier order wrote there needs clearing.
    double* sorted = model.SortedArrivalDelay.data();
    if (model.cache.sortedDelaysZeroBelow < outsideCount)
        std::fill(sorted + model.cache.sortedDelaysZeroBelow, sorted + outsideCount, 0.0);
    model.cache.sortedDelaysZeroBelow = outsideCount;
    for (std::int32_t rank = 0; rank < insideCount; ++rank) {
        const auto n = static_cast<size_t>(ModelState::Cache::squaredDistanceOf(pixels[rank]));
        const ModelState::Cache::RadialValues& values = model.cache.radialValues[n];
        const auto position = static_cast<size_t>(outsideCount + rank);
        sorted[position] = values.delay;
        model.cache.sortedWeights[position] = {values.primary, values.secondary};
    }
    model.cache.outsideCount = outsideCount;
    return outsideCount;
}

void orderBySorting(ModelState& model)
{
    std::iota(model.DelayOrder.begin(), model.DelayOrder.end(), 0);
    model.SortedArrivalDelay = model.ArrivalDelay;  // same size: copies, no allocation
    model.cache.sortedDelaysZeroBelow = 0;
    SortDelays(model.SortedArrivalDelay.data(), ModelState::FieldPixelCount, model.DelayOrder.data());
    for (std::int32_t k = 0; k < ModelState::FieldPixelCount; ++k) {
        const auto pixel = static_cast<size_t>(model.DelayOrder[static_cast<size_t>(k)]);
        model.cache.sortedWeights[static_cast<size_t>(k)] = {model.PrimaryWeight[pixel],
                                                        model.SecondaryWeight[pixel]};
    }
}

std::int32_t firstPositiveDelay(const ModelState& model, std::int32_t from)
{
    for (std::int32_t k = from; k < ModelState::FieldPixelCount; ++k)
        if (model.SortedArrivalDelay[static_cast<size_t>(k)] > 0.0)
            return k;
    return 0;
}

// The order and the weights in it depend only on the neuron, so they are kept until the
// neuron changes; the stimulus is gathered into the order on every computation.
void orderDelays(ModelState& model)
{
    if (!model.cache.neuronOrderBuilt) {
        model.cache.orderIsMonotone = delaysAscendWithDistance(model);
        if (model.cache.orderIsMonotone) {
            model.FirstInsideIndex = firstPositiveDelay(model, orderByDistance(model));
        } else {
            orderBySorting(model);
            model.FirstInsideIndex = firstPositiveDelay(model, 0);
        }
        model.cache.neuronOrderBuilt = true;
    }
    const std::int32_t* order = model.DelayOrder.data();
    const std::uint8_t* stimulated = model.cache.stimulusMask.data();  // StimulusMap holds only 0 and 1
    const ModelState::Cache::Weights* weights = model.cache.sortedWeights.data();
    for (auto k = static_cast<size_t>(model.FirstInsideIndex);
         k < static_cast<size_t>(ModelState::FieldPixelCount); ++k) {
        const auto stimulus = static_cast<double>(stimulated[order[k]]);  // 0 or 1, no branch
        model.SortedPrimaryInput[k] = weights[k].primary * stimulus;
        model.SortedSecondaryInput[k] = weights[k].secondary * stimulus;
        model.SortedStimulus[k] = stimulus;
    }
    model.DelayOrderValid = 1;
}

// Smallest delay of a stimulated pixel inside the field, 0 when there is none.
double minimumStimulusDelay(const ModelState& model)
{
    if (model.cache.orderIsMonotone) {
        for (std::int32_t k = model.FirstInsideIndex; k < ModelState::FieldPixelCount; ++k)
            if (model.SortedStimulus[static_cast<size_t>(k)] > 0.0)  // the smallest, in this order
                return std::min(model.SortedArrivalDelay[static_cast<size_t>(k)],
                                std::numeric_limits<double>::max());  // the scan's start value
        return 0.0;
    }
    double smallest = std::numeric_limits<double>::max();
    bool found = false;
    for (std::int32_t i = 0; i < ModelState::FieldPixelCount; ++i) {
        const double delay = model.ArrivalDelay[static_cast<size_t>(i)];
        if (model.StimulusMap[static_cast<size_t>(i)] > 0.0 && delay > 0.0) {
            found = true;
            smallest = std::min(smallest, delay);
        }
    }
    return found ? smallest : 0.0;
}

// One pass over the positions per phase: the positions whose delay has arrived by a bin's time
// are a prefix of the delay order that only grows from bin to bin, so each bin continues the
// running sum of the previous one with the same additions in the same order.
void respondInOnePass(ModelState& model)
{
    const double timeScale = model.parameters.TimeScale;
    const std::int32_t n = ModelState::FieldPixelCount;
    const double* delay = model.SortedArrivalDelay.data();
    const double* stimulus = model.SortedStimulus.data();
    const double* input = model.SortedPrimaryInput.data();
    double sum = 0.0;  // the running ON sum, and after switch-off the running OFF value
    std::int32_t arrived = model.FirstInsideIndex;
    std::int32_t switchedOff = model.FirstInsideIndex;
    for (std::int32_t j = 1; j < model.ComputedBinCount; ++j) {
        const double t = j * timeScale;
        if (t <= model.TurnOffTime) {
            for (; arrived < n && delay[arrived] <= t; ++arrived)
                if (stimulus[arrived] > 0.0)
                    sum += input[arrived];
        } else {
            // sum starts from the ON level: the last ON bin left it there.
            const double sinceOff = t - model.TurnOffTime;
            for (; switchedOff < n && delay[switchedOff] <= sinceOff; ++switchedOff)
                if (stimulus[switchedOff] > 0.0)
                    sum -= input[switchedOff];
        }
        model.PSTHValues[static_cast<size_t>(j)] = sum;
    }
}

// The response bin by bin over every position, for delay orders that do not ascend (a speed
// that is zero, negative or not a number).
void respondBinByBin(ModelState& model)
{
    const double timeScale = model.parameters.TimeScale;
    double onLevel = 0.0;
    for (std::int32_t j = 1; j < model.ComputedBinCount; ++j) {
        const double t = j * timeScale;
        const bool on = t <= model.TurnOffTime;
        const double limit = on ? t : t - model.TurnOffTime;
        double value = on ? 0.0 : onLevel;
        for (std::int32_t k = model.FirstInsideIndex; k < ModelState::FieldPixelCount; ++k) {
            const auto position = static_cast<size_t>(k);
            if (model.SortedStimulus[position] > 0.0 && model.SortedArrivalDelay[position] <= limit)
                value = on ? value + model.SortedPrimaryInput[position]
                           : value - model.SortedPrimaryInput[position];
        }
        if (on)
            onLevel = value;
        model.PSTHValues[static_cast<size_t>(j)] = value;
    }
}

}  // namespace

bool timeScaleUsable(double timeScale) { return timeScale > 0.0; }

std::string unusableTimeScaleMessage(double timeScale)
{
    return "The time scale must be greater than 0 (it is " + numberText(timeScale)
        + "), so the PSTH cannot be computed.";
}

std::string stimulusDoesNotCoverMessage()
{
    return "Error: stimulus does not cover the receptive field of neuron.\r\n"
           "Please create new stimulus which covers the receptive field of neuron.";
}

AveragingRange averagingRange(const ModelState& model)
{
    const Parameters& p = model.parameters;
    const std::int32_t top = std::max(0, p.turn_off_signal_PSTH_response);
    std::int32_t begin = std::clamp(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment, 0, top);
    std::int32_t end = std::clamp(p.end_PSTH_circular_stimulus_of_variable_radius_experiment, 0, top);
    if (end < begin)
        std::swap(begin, end);
    end = std::min(end, ModelState::PSTHLength);
    begin = std::min(begin, end);
    return {begin, end};
}

double averagingRangeMean(const ModelState& model)
{
    const AveragingRange range = averagingRange(model);
    if (range.empty())
        return 0.0;
    double sum = 0.0;
    for (std::int32_t j = range.begin; j < range.end; ++j)
        sum += model.PSTHValues[static_cast<size_t>(j)];
    return sum / (range.end - range.begin);
}

void computePSTH(ModelState& model, ModelView& view)
{
    const double timeScale = model.parameters.TimeScale;
    if (!timeScaleUsable(timeScale)) {
        view.report(unusableTimeScaleMessage(timeScale));
        return;
    }
    InProgressGuard inProgress(model);
    buildStimulus(model, view);

    model.MinimumStimulusDelay = 0.0;
    orderDelays(model);
    model.MinimumStimulusDelay = minimumStimulusDelay(model);
    if (model.MinimumStimulusDelay == 0.0)
        view.report(stimulusDoesNotCoverMessage());

    Parameters& p = model.parameters;
    std::fill(model.PSTHValues.begin(), model.PSTHValues.end(), 0.0);
    model.TurnOffTime = 6.0 * model.MaximumArrivalDelay;
    model.ResponseDuration = 2.0 * model.TurnOffTime;
    p.turn_off_signal_PSTH_response = floorToInt(model.TurnOffTime / timeScale);
    model.ComputedBinCount =
        std::min(floorToInt(model.ResponseDuration / timeScale), ModelState::PSTHLength);

    view.psthRangeMaximumChanged(p.turn_off_signal_PSTH_response);

    if (model.cache.orderIsMonotone)
        respondInOnePass(model);
    else
        respondBinByBin(model);
    for (double& value : model.PSTHValues)
        value += p.SpontaneousActivity;

    if (model.PSTHDisplayEnabled) {
        if (model.pictures)
            model.pictures->drawPSTHPlot(model);
        if (p.ActivePage == static_cast<int>(Page::PSTH))
            view.showBitmap(Page::PSTH);
        view.psthComputed();
    } else if (model.ExperimentIndex >= 0 && model.ExperimentIndex < ModelState::ExperimentLength) {
        model.ExperimentValues[static_cast<size_t>(model.ExperimentIndex)] = averagingRangeMean(model);
    }
    model.PSTHStale = false;
}

}  // namespace tessaly
