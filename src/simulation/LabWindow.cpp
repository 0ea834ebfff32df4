#include "LabWindow.h"

#include "ModelState.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

double LabWindow::from() const { return bins.begin * timeScale; }
double LabWindow::to() const { return bins.end * timeScale; }

std::int32_t arrivalBin(double delay, double timeScale)
{
    if (!(delay > 0.0) || !timeScaleUsable(timeScale))
        return 0;
    const double estimate = std::ceil(delay / timeScale);
    if (!(estimate < ModelState::PSTHLength))
        return ModelState::PSTHLength;
    auto bin = static_cast<std::int32_t>(estimate);
    // The division may round across a whole bin; the PSTH compares j * TimeScale with the delay.
    while (bin > 0 && (bin - 1) * timeScale >= delay)
        --bin;
    while (bin * timeScale < delay)
        ++bin;
    return bin;
}

double firstArrivalTime(const ModelState& model)
{
    if (!model.cache.neuronOrderBuilt || model.FirstInsideIndex >= ModelState::FieldPixelCount)
        return 0.0;
    return model.SortedArrivalDelay[static_cast<size_t>(model.FirstInsideIndex)];
}

double lastArrivalTime(const ModelState& model)
{
    if (!model.cache.neuronOrderBuilt || model.FirstInsideIndex >= ModelState::FieldPixelCount)
        return 0.0;
    // Not every order is monotone (a wave of no speed): the largest delay, wherever it stands.
    if (model.cache.orderIsMonotone)
        return model.SortedArrivalDelay[ModelState::FieldPixelCount - 1];
    double largest = 0.0;
    for (std::int32_t k = model.FirstInsideIndex; k < ModelState::FieldPixelCount; ++k)
        largest = std::max(largest, model.SortedArrivalDelay[static_cast<size_t>(k)]);
    return largest;
}

LabWindow labWindowOf(const ModelState& model, const std::optional<TimeWindow>& set)
{
    const double timeScale = model.parameters.TimeScale;
    const std::int32_t top = std::clamp(model.parameters.turn_off_signal_PSTH_response, 0, ModelState::PSTHLength);
    const double lastArrivalDelay = lastArrivalTime(model);
    const std::int32_t lastArrival = arrivalBin(lastArrivalDelay, timeScale);
    LabWindow window;
    window.timeScale = timeScale;
    window.userSet = set.has_value();
    if (set && timeScaleUsable(timeScale)) {
        const BinWindow bins = binsOfWindow(*set, timeScale);
        window.bins = {std::clamp(bins.begin, 0, top), std::clamp(bins.end, 0, top)};
    } else if (!set) {
        window.bins = {std::min(lastArrival, top), top};
    }
    window.bins.begin = std::min(window.bins.begin, window.bins.end);
    // The last arrival is summed from its bin on; a window whose last bin lies before it never
    // sees the whole field. A neuron without a field has nothing to arrive.
    window.endsEarly = lastArrivalDelay > 0.0 && window.bins.end <= lastArrival;
    return window;
}

LabMean labMeanOf(std::span<const double> psth, AveragingRange bins)
{
    const std::int32_t end = std::min(bins.end, static_cast<std::int32_t>(psth.size()));
    if (end <= bins.begin)
        return {};
    double rate = 0.0, raw = 0.0;
    for (std::int32_t j = bins.begin; j < end; ++j) {
        const double value = psth[static_cast<size_t>(j)];
        rate += std::max(0.0, value);
        raw += value;
    }
    return {rate / (end - bins.begin), raw / (end - bins.begin)};
}

}  // namespace tessaly
