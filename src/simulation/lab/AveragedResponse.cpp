#include "AveragedResponse.h"

#include "ModelState.h"
#include "Psth.h"
#include "Stimulus.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tessaly {

namespace {

// Whether the stimulus lights pixel (x, y), exactly as the stimulus build decides it.
class StimulusTest {
public:
    StimulusTest(const Parameters& p, double rotation)
        : centre_(stimulusCentre(p)),
          grating_(p.StimulusType == GratingStimulus),
          inverted_(p.InvertedStimulus != 0),
          width_(2.0 * p.RadiusOfStimulus),
          cosine_(std::cos(rotation)),
          sine_(std::sin(rotation))
    {
        if (!grating_)
            for (int x = 0; x < ModelState::FieldWidth; ++x)
                runs_[static_cast<size_t>(x)] =
                    coveredRun(centre_.y, centre_.x - x, p.RadiusOfStimulus, ModelState::FieldHeight);
    }

    bool lit(std::int32_t pixel) const
    {
        const int x = pixel / ModelState::FieldHeight;
        const int y = pixel % ModelState::FieldHeight;
        if (!grating_) {
            const Run& run = runs_[static_cast<size_t>(x)];
            return (y >= run.first && y <= run.last) != inverted_;
        }
        const double sx = centre_.x - x;
        const double sy = centre_.y - y;
        const double stripe = std::nearbyint((cosine_ * sx - sine_ * sy) / width_);
        const bool even = !std::isfinite(stripe) || std::fmod(stripe, 2.0) == 0.0;
        return even != inverted_;
    }

private:
    StimulusCentre centre_;
    bool grating_, inverted_;
    double width_, cosine_, sine_;
    std::array<Run, ModelState::FieldWidth> runs_{};
};

// Whether the delay order can stand in for a whole PSTH of the model's neuron and range.
bool orderServes(const ModelState& model, AveragingRange range)
{
    if (!model.cache.neuronOrderBuilt || !model.cache.orderIsMonotone || model.PSTHStale
        || !timeScaleUsable(model.parameters.TimeScale))
        return false;
    return range.empty() || (range.end - 1) * model.parameters.TimeScale <= model.TurnOffTime;
}

// One bin's value added to both means: rectified and as it is.
void addBin(LabMean& totals, double value)
{
    totals.rate += std::max(0.0, value);
    totals.raw += value;
}

LabMean meanOf(LabMean totals, AveragingRange range)
{
    const double bins = range.end - range.begin;
    return {totals.rate / bins, totals.raw / bins};
}

}  // namespace

std::optional<LabMean> averagedResponseFromOrder(const ModelState& model, const Parameters& stimulus,
                                                 double rotationRadians, AveragingRange range)
{
    if (!orderServes(model, range))
        return std::nullopt;
    const double timeScale = model.parameters.TimeScale;
    const double spontaneous = model.parameters.SpontaneousActivity;
    if (range.empty())
        return LabMean{};

    const StimulusTest test(stimulus, rotationRadians);
    const std::int32_t n = ModelState::FieldPixelCount;
    const double* delay = model.SortedArrivalDelay.data();
    const std::int32_t* order = model.DelayOrder.data();
    const ModelState::Cache::Weights* weights = model.cache.sortedWeights.data();
    double sum = 0.0;
    LabMean total;
    std::int32_t arrived = model.FirstInsideIndex;
    for (std::int32_t j = 0; j < range.end; ++j) {
        const bool computed = j >= 1 && j < model.ComputedBinCount;
        if (computed) {
            const double t = j * timeScale;
            for (; arrived < n && delay[arrived] <= t; ++arrived)
                if (test.lit(order[arrived]))
                    sum += weights[arrived].primary * 1.0;
        }
        if (j >= range.begin)
            addBin(total, (computed ? sum : 0.0) + spontaneous);
    }
    return meanOf(total, range);
}

std::optional<std::vector<LabMean>> centredSpotResponsesFromOrder(const ModelState& model, bool inverted,
                                                                  std::span<const double> radii,
                                                                  AveragingRange range)
{
    if (!orderServes(model, range) || !std::is_sorted(radii.begin(), radii.end()))
        return std::nullopt;
    if (range.empty())
        return std::vector<LabMean>(radii.size());
    const double timeScale = model.parameters.TimeScale;
    const double spontaneous = model.parameters.SpontaneousActivity;

    // The pixels arriving up to each bin, counted from FirstInsideIndex, as the one-pass
    // response advances through them.
    const std::int32_t n = ModelState::FieldPixelCount;
    const std::int32_t first = model.FirstInsideIndex;
    const double* delay = model.SortedArrivalDelay.data();
    std::vector<std::int32_t> arrivedBy(static_cast<size_t>(range.end), 0);
    std::int32_t arrived = first;
    for (std::int32_t j = 1; j < range.end && j < model.ComputedBinCount; ++j) {
        for (const double t = j * timeScale; arrived < n && delay[arrived] <= t; ++arrived) {}
        arrivedBy[static_cast<size_t>(j)] = arrived - first;
    }
    const std::int32_t count = arrived - first;

    // Each arriving pixel's first radius that covers it (radii.size() for none), by the same
    // distance test as the stimulus build; the running sum of their weights; and, for the
    // shortcuts, the largest first radius up to each pixel and the least from each pixel on.
    const double centreX = ModelState::CentreX, centreY = ModelState::CentreY;
    std::vector<std::int32_t> firstRadius(static_cast<size_t>(count));
    std::vector<double> runningSum(static_cast<size_t>(count) + 1, 0.0);
    std::vector<std::int32_t> largestUpTo(static_cast<size_t>(count));
    std::vector<std::int32_t> leastFrom(static_cast<size_t>(count) + 1, static_cast<std::int32_t>(radii.size()));
    const ModelState::Cache::Weights* weights = model.cache.sortedWeights.data();
    for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t pixel = model.DelayOrder[static_cast<size_t>(first + k)];
        const double across = centreX - pixel / ModelState::FieldHeight;
        const double along = centreY - pixel % ModelState::FieldHeight;
        const double distance = std::sqrt(along * along + across * across);
        const auto index = static_cast<size_t>(k);
        firstRadius[index] = static_cast<std::int32_t>(
            std::lower_bound(radii.begin(), radii.end(), distance) - radii.begin());
        runningSum[index + 1] = runningSum[index] + weights[first + k].primary * 1.0;
        largestUpTo[index] = std::max(firstRadius[index], k > 0 ? largestUpTo[index - 1] : 0);
    }
    for (std::int32_t k = count - 1; k >= 0; --k)
        leastFrom[static_cast<size_t>(k)] = std::min(firstRadius[static_cast<size_t>(k)], leastFrom[static_cast<size_t>(k) + 1]);

    std::vector<LabMean> responses;
    responses.reserve(radii.size());
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(radii.size()); ++r) {
        auto lit = [&](std::int32_t k) { return (firstRadius[static_cast<size_t>(k)] <= r) != inverted; };
        // The leading run of lit pixels, whose sums are shared: all those up to a spot's edge.
        // An inverted spot leaves the first pixels dark, so it adds its pixels one by one.
        const std::int32_t leading = inverted
            ? 0
            : static_cast<std::int32_t>(std::upper_bound(largestUpTo.begin(), largestUpTo.end(), r) - largestUpTo.begin());
        double sum = 0.0;
        LabMean total;
        std::int32_t k = 0;
        for (std::int32_t j = 0; j < range.end; ++j) {
            const bool computed = j >= 1 && j < model.ComputedBinCount;
            if (computed) {
                const std::int32_t until = arrivedBy[static_cast<size_t>(j)];
                if (until <= leading) {
                    sum = runningSum[static_cast<size_t>(until)];
                    k = until;
                } else {
                    if (k < leading) {
                        sum = runningSum[static_cast<size_t>(leading)];
                        k = leading;
                    }
                    // Past the leading run, a spot lights nothing beyond its last covered pixel.
                    for (; k < until; ++k) {
                        if (!inverted && leastFrom[static_cast<size_t>(k)] > r) {
                            k = until;
                            break;
                        }
                        if (lit(k))
                            sum += weights[first + k].primary * 1.0;
                    }
                }
            }
            if (j >= range.begin)
                addBin(total, (computed ? sum : 0.0) + spontaneous);
        }
        responses.push_back(meanOf(total, range));
    }
    return responses;
}

}  // namespace tessaly
