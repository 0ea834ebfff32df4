#include "AveragedResponse.h"

#include "ModelState.h"
#include "Psth.h"
#include "Stimulus.h"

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

}  // namespace

std::optional<double> averagedResponseFromOrder(const ModelState& model, const Parameters& stimulus,
                                                double rotationRadians)
{
    if (!model.cache.neuronOrderBuilt || !model.cache.orderIsMonotone || model.PSTHStale
        || !timeScaleUsable(model.parameters.TimeScale))
        return std::nullopt;
    const AveragingRange range = averagingRange(model);
    const double timeScale = model.parameters.TimeScale;
    const double spontaneous = model.parameters.SpontaneousActivity;
    if (range.empty())
        return 0.0;
    if ((range.end - 1) * timeScale > model.TurnOffTime)
        return std::nullopt;

    const StimulusTest test(stimulus, rotationRadians);
    const std::int32_t n = ModelState::FieldPixelCount;
    const double* delay = model.SortedArrivalDelay.data();
    const std::int32_t* order = model.DelayOrder.data();
    const ModelState::Cache::Weights* weights = model.cache.sortedWeights.data();
    double sum = 0.0;
    double total = 0.0;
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
            total += (computed ? sum : 0.0) + spontaneous;
    }
    return total / (range.end - range.begin);
}

}  // namespace tessaly
