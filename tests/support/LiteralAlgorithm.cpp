/*
 * Builds a model neuron's receptive field from a cosine dendritic profile damped exponentially,
 * draws a spot or grating stimulus over it, and computes a PSTH by summing the weighted inputs of
 * stimulated pixels whose arrival delay has passed. Each stage rebuilds the one before it:
 * buildStimulus first calls buildReceptiveField, and computePSTH first calls buildStimulus, so
 * every PSTH starts from the current parameters. Pixels are sorted by arrival delay with their
 * indices carried along, so the sorted input arrays line up position for position with the sorted
 * delays. runVariableRadiusExperiment steps the stimulus radius up to the field radius and stores
 * each run's averaging-range mean.
 */
#include "LiteralAlgorithm.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <utility>

namespace tessaly::literal {

namespace {

using M = LiteralModel;

// Added to each colour channel of a stimulated pixel, with the result capped at 255 by lightened.
constexpr int HighlightIncrement = 200;
constexpr int RadiusBarMinimum = 0;
// Integer arithmetic: the product is taken before the division, so the maximum is 6/5 of the field
// width rounded down.
constexpr int RadiusBarMaximum = M::FieldWidth * 6 / 5;

size_t at(std::int32_t i) { return static_cast<size_t>(i); }
// Model arrays are column-major (x * FieldHeight + y) while pictures are row-major (y * FieldWidth
// + x), so each array must be indexed with its own helper.
size_t pixelIndex(int x, int y) { return at(x * M::FieldHeight + y); }
size_t pictureIndex(int x, int y) { return at(y * M::FieldWidth + x); }

// Nearest integer, a value exactly halfway between two integers going to the even one.
double roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1.0;
    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0, because
    // floor is -1 and fmod(-1, 2) is -1, not 0.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

// The cast wraps values outside 0..255; callers pass only floorSaturated values of at most 255 in
// magnitude or lightened results.
std::uint8_t channel(int value) { return static_cast<std::uint8_t>(value); }

int lightened(int value) { return value + HighlightIncrement > 255 ? 255 : value + HighlightIncrement; }

// Every swap moves a key and its index together.
void swapPositions(double* keys, std::int32_t* indices, std::int32_t a, std::int32_t b)
{
    std::swap(keys[a], keys[b]);
    std::swap(indices[a], indices[b]);
}

// Parts of up to 16 elements are left to the insertion pass.
void quickSort(double* keys, std::int32_t* indices, std::int32_t lo, std::int32_t hi)
{
    // hi - lo <= 15 covers ranges of up to 16 elements; sortDelays' insertion pass puts them in
    // order.
    if (hi - lo <= 15)
        return;
    // The middle element becomes the pivot, so already sorted input does not degrade to
    // one-element recursion.
    swapPositions(keys, indices, (lo + hi) / 2, lo);
    const double pivot = keys[lo];
    std::int32_t i = lo;
    std::int32_t j = hi + 1;
    for (;;) {
        // Until key[i] >= pivot; position hi + 1 counts as greater than every key.
        do
            i = i + 1;
        while (i <= hi && !(keys[i] >= pivot));
        // Until key[j] <= pivot; lo is the last place it may stop.
        do
            j = j - 1;
        while (j > lo && !(keys[j] <= pivot));
        // Once the scans cross, j is the last position whose key is at most the pivot, which is
        // where the pivot belongs.
        if (j < i)
            break;
        swapPositions(keys, indices, i, j);
    }
    // After this swap, keys lo..j-1 are at most the pivot and keys i..hi are at least it; any slot
    // between j and i equals the pivot and needs no further sorting.
    swapPositions(keys, indices, lo, j);
    quickSort(keys, indices, lo, j - 1);
    quickSort(keys, indices, i, hi);
}

void blankPSTH(LiteralModel& model)
{
    // Bin 0 is left as it is; computePSTH zeroes every bin, including 0, before filling the
    // response.
    for (std::int32_t k = 1; k < M::PSTHLength; ++k)
        model.PSTHValues[at(k)] = 0.0;
}

}  // namespace

// RadialProfile holds one value per column; the per-pixel arrays and both pictures hold
// FieldPixelCount entries.
LiteralModel::LiteralModel()
    : RadialProfile(at(FieldWidth)),
      PathLength(at(FieldPixelCount)),
      ArrivalDelay(at(FieldPixelCount)),
      DelayOrder(at(FieldPixelCount)),
      PrimaryWeight(at(FieldPixelCount)),
      SecondaryWeight(at(FieldPixelCount)),
      StimulusMap(at(FieldPixelCount)),
      SortedPrimaryInput(at(FieldPixelCount)),
      SortedSecondaryInput(at(FieldPixelCount)),
      SortedStimulus(at(FieldPixelCount)),
      PSTHValues(at(PSTHLength)),
      ExperimentValues(at(ExperimentLength)),
      ReceptiveFieldPicture(at(FieldPixelCount)),
      StimulusPicture(at(FieldPixelCount))
{
}

Rgb LiteralModel::receptiveFieldPixel(int x, int y) const
{
    return ReceptiveFieldPicture[pictureIndex(x, y)];
}

Rgb LiteralModel::stimulusPixel(int x, int y) const { return StimulusPicture[pictureIndex(x, y)]; }

// NaN maps to 0 and floors beyond the int32 range clamp to its limits, so later integer
// conversions cannot overflow; floor(-2.5) gives -3.
std::int32_t floorSaturated(double value)
{
    if (std::isnan(value))
        return 0;
    const double f = std::floor(value);
    if (f < -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    if (f > 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(f);
}

double rotationRadians(double degrees)
{
    // The product and quotient are taken in long double and rounded to double only once.
    return static_cast<double>(static_cast<long double>(degrees) * std::numbers::pi_v<long double>
                               / 180.0L);
}

void buildReceptiveField(LiteralModel& model)
{
    const double D = model.parameters.DistanceToSoma;
    const double k = model.parameters.ExponentialDecay;
    const double speed = model.parameters.Parameter1;
    const double period = model.parameters.Parameter2;
    const int cx = M::CentreX;
    const int cy = M::CentreY;

    // Wave number of the dendritic response.
    const double omega = 2.0 * std::numbers::pi / (period * speed);

    // Radial profile along the centre row.
    for (int i = 0; i < M::FieldWidth; ++i) {
        // Entry i is cos(omega * L), where L is the path from the soma at depth D to column i's
        // horizontal offset from the centre.
        const int d = cx - i;
        const double L = std::sqrt(static_cast<double>(d * d) + D * D);
        model.RadialProfile[at(i)] = std::cos(omega * L);
    }

    // Field radius: the third sign change walking right from the centre column (the first one
    // is counted at the centre itself); no third change leaves R = 0.
    double R = 0.0;
    int previousSign = 0;
    int changes = 0;
    for (int i = cx; i <= M::FieldWidth - 1; ++i) {
        const double value = model.RadialProfile[at(i)];
        int sign;
        // A NaN profile value counts as positive, so it never produces a sign change by itself.
        if (std::isnan(value))
            sign = 1;
        else if (value >= 0.0)
            sign = 1;
        else
            sign = -1;
        if (sign != previousSign)
            changes = changes + 1;
        if (changes > 2) {
            // R is measured from half the field width, not from CentreX.
            R = std::abs(0.5 * M::FieldWidth - i);
            break;
        }
        previousSign = sign;
    }

    // With R = 0 the maximum delay reduces to D / speed.
    model.MaximumArrivalDelay = std::sqrt(R * R + D * D) / speed;
    model.parameters.RadiusOfReceptiveField = R;

    // Every pixel, row by row.
    for (int y = 0; y <= M::FieldHeight - 1; ++y) {
        for (int x = 0; x <= M::FieldWidth - 1; ++x) {
            const size_t idx = pixelIndex(x, y);
            const int dx = cx - x;
            const int dy = cy - y;
            const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            // Pixels outside R get path length -1 and zero delay and weights; a zero delay keeps
            // them out of the coverage check and below FirstInsideIndex. With D = 0 the centre
            // pixel also has a zero delay.
            if (r > R) {
                model.PathLength[idx] = -1.0;
                model.ArrivalDelay[idx] = 0.0;
                model.PrimaryWeight[idx] = 0.0;
                model.SecondaryWeight[idx] = 0.0;
            } else {
                const double L = std::sqrt(r * r + D * D);
                model.PathLength[idx] = L;
                model.ArrivalDelay[idx] = L / speed;
                model.PrimaryWeight[idx] = std::cos(omega * L) * std::exp(-L * k);
                // Equals cos(omega L) exp(-3 L k): the primary weight damped by a further exp(-2 L
                // k).
                model.SecondaryWeight[idx] = std::exp(-2.0 * L * k) * model.PrimaryWeight[idx];
            }

            // A weight of -0.05 gives v = -0.5 and red floor(127.5) = 127; weights of magnitude
            // 0.1 or more saturate to full colour.
            double v = 10.0 * model.PrimaryWeight[idx];
            if (v > 1.0)
                v = 1.0;
            if (v < -1.0)
                v = -1.0;
            Rgb colour;
            if (v < 0.0) {
                colour.red = channel(floorSaturated(-255.0 * v));
            } else {
                // A weight that is not a number gives NaN here; the conversion saturates it to 0.
                colour.green = channel(floorSaturated(255.0 * v));
            }
            // Pixels within one pixel of the rim are overwritten blue; with R = 0 these are the
            // pixels within distance 1 of the centre.
            if (std::abs(r - R) <= 1.0)
                colour = Rgb{0, 0, 255};
            model.ReceptiveFieldPicture[pictureIndex(x, y)] = colour;
        }
    }

    blankPSTH(model);
}

void buildStimulus(LiteralModel& model)
{
    buildReceptiveField(model);

    const Parameters& p = model.parameters;
    const double w = 2.0 * p.RadiusOfStimulus;
    const double theta = model.StimulusRotationRadians;
    model.StimulusPicture = model.ReceptiveFieldPicture;

    for (int y = 0; y <= M::FieldHeight - 1; ++y) {
        for (int x = 0; x <= M::FieldWidth - 1; ++x) {
            const size_t idx = pixelIndex(x, y);
            // Offsets are floored, so the stimulus centre always falls on a whole pixel; sx and sy
            // are measured from that centre.
            const double sx = std::floor(p.StimulusXOffset) + M::CentreX - x;
            const double sy = M::CentreY - std::floor(p.StimulusYOffset) - y;
            bool stimulated;
            if (p.StimulusType == 1) {
                const double rho = std::sqrt(sx * sx + sy * sy);
                stimulated = rho <= p.RadiusOfStimulus;
            } else {
                const double across = std::cos(theta) * sx - std::sin(theta) * sy;
                // Stripes are 2 * radius wide and numbered by rounding. With radius 3 (w = 6),
                // across = 9 gives 1.5, which rounds to 2 and is stimulated; across = 4 gives
                // 0.67, which rounds to 1 and is not.
                const double q = roundHalfEven(across / w);
                // A stripe width of 0 gives no finite stripe number; every pixel is stripe 0.
                const bool even = !std::isfinite(q) || std::fmod(q, 2.0) == 0.0;
                stimulated = even;
            }
            if (p.InvertedStimulus != 0)
                stimulated = !stimulated;
            model.StimulusMap[idx] = stimulated ? 1.0 : 0.0;

            if (model.StimulusMap[idx] > 0) {
                Rgb& pixel = model.StimulusPicture[pictureIndex(x, y)];
                pixel.red = channel(lightened(pixel.red));
                pixel.green = channel(lightened(pixel.green));
                pixel.blue = channel(lightened(pixel.blue));
            }
        }
    }

    blankPSTH(model);
}

void sortDelays(double* keys, std::int32_t count, std::int32_t* indices)
{
    // The quicksort leaves only short unsorted runs, so the insertion pass does few swaps; it
    // swaps only on strict greater-than, so it never reorders equal keys.
    quickSort(keys, indices, 0, count - 1);
    for (std::int32_t i = 1; i <= count - 1; ++i) {
        std::int32_t j = i;
        while (j > 0 && keys[j - 1] > keys[j]) {
            swapPositions(keys, indices, j - 1, j);
            j = j - 1;
        }
    }
}

double averagingRangeMean(const LiteralModel& model)
{
    const Parameters& p = model.parameters;
    int top = p.turn_off_signal_PSTH_response;
    if (top < 0)
        top = 0;
    // Both bounds are clamped to 0..turn-off bin. With begin 40, end 300 and turn-off 250, the
    // mean covers bins 40..249, which is 210 bins.
    auto limit = [top](int bound) { return bound < 0 ? 0 : (bound > top ? top : bound); };
    int begin = limit(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment);
    int end = limit(p.end_PSTH_circular_stimulus_of_variable_radius_experiment);
    if (end < begin)
        std::swap(begin, end);
    if (end > M::PSTHLength)
        end = M::PSTHLength;
    if (begin > end)
        begin = end;
    // An empty range returns 0 instead of dividing by zero.
    if (end == begin)
        return 0.0;
    double sum = 0.0;
    for (int j = begin; j <= end - 1; ++j)
        sum = sum + model.PSTHValues[at(j)];
    return sum / (end - begin);
}

void computePSTH(LiteralModel& model)
{
    buildStimulus(model);
    const double timeScale = model.parameters.TimeScale;

    // Coverage check over all pixels in pixel order.
    double smallest = std::numeric_limits<double>::max();
    // Smallest positive delay among stimulated pixels; if there is none, the value is 0 and
    // coverageMessages is incremented.
    bool found = false;
    for (std::int32_t i = 0; i <= M::FieldPixelCount - 1; ++i) {
        if (model.StimulusMap[at(i)] > 0 && model.ArrivalDelay[at(i)] > 0) {
            found = true;
            if (model.ArrivalDelay[at(i)] < smallest)
                smallest = model.ArrivalDelay[at(i)];
        }
    }
    model.MinimumStimulusDelay = smallest;
    if (!found) {
        model.MinimumStimulusDelay = 0.0;
        model.coverageMessages = model.coverageMessages + 1;
    }

    // Delay order: ArrivalDelay sorted in place, the inputs gathered in that order.
    model.FirstInsideIndex = 0;
    for (std::int32_t k = 0; k <= M::FieldPixelCount - 1; ++k)
        model.DelayOrder[at(k)] = k;
    // DelayOrder starts as the identity and is permuted with the keys, so DelayOrder[k] is the
    // pixel with the k-th smallest delay. ArrivalDelay stays in sorted order until
    // buildReceptiveField runs again.
    sortDelays(model.ArrivalDelay.data(), M::FieldPixelCount, model.DelayOrder.data());
    for (std::int32_t k = 0; k <= M::FieldPixelCount - 1; ++k) {
        const size_t p = at(model.DelayOrder[at(k)]);
        model.SortedPrimaryInput[at(k)] = model.PrimaryWeight[p] * model.StimulusMap[p];
        model.SortedSecondaryInput[at(k)] = model.SecondaryWeight[p] * model.StimulusMap[p];
        model.SortedStimulus[at(k)] = model.StimulusMap[p];
    }
    // If no delay is positive, FirstInsideIndex stays 0.
    for (std::int32_t k = 0; k <= M::FieldPixelCount - 1; ++k) {
        if (model.ArrivalDelay[at(k)] > 0) {
            model.FirstInsideIndex = k;
            break;
        }
    }

    // Time axis.
    for (std::int32_t j = 0; j <= M::PSTHLength - 1; ++j)
        model.PSTHValues[at(j)] = 0.0;
    // With a maximum delay of 10 and TimeScale 0.5, turn-off is 60 (bin 120) and the bin count is
    // 240, capped at PSTHLength.
    model.TurnOffTime = 6 * model.MaximumArrivalDelay;
    model.ResponseDuration = 2 * model.TurnOffTime;
    model.parameters.turn_off_signal_PSTH_response = floorSaturated(model.TurnOffTime / timeScale);
    model.ComputedBinCount = floorSaturated(model.ResponseDuration / timeScale);
    if (model.ComputedBinCount >= M::PSTHLength)
        model.ComputedBinCount = M::PSTHLength;

    // Response: every bin tests every position from FirstInsideIndex on.
    double onLevel = 0.0;
    // Bin 0 is never filled here, so it holds only spontaneous activity. Up to turn-off, each bin
    // sums the inputs that have arrived; afterwards, each input is subtracted from the last
    // on-level once its delay has elapsed since turn-off.
    for (std::int32_t j = 1; j <= model.ComputedBinCount - 1; ++j) {
        const double t = j * timeScale;
        if (t <= model.TurnOffTime) {
            double value = 0.0;
            for (std::int32_t k = model.FirstInsideIndex; k <= M::FieldPixelCount - 1; ++k)
                if (model.SortedStimulus[at(k)] > 0 && model.ArrivalDelay[at(k)] <= t)
                    value = value + model.SortedPrimaryInput[at(k)];
            model.PSTHValues[at(j)] = value;
            onLevel = value;
        } else {
            double value = onLevel;
            for (std::int32_t k = model.FirstInsideIndex; k <= M::FieldPixelCount - 1; ++k)
                if (model.SortedStimulus[at(k)] > 0
                    && model.ArrivalDelay[at(k)] <= t - model.TurnOffTime)
                    value = value - model.SortedPrimaryInput[at(k)];
            model.PSTHValues[at(j)] = value;
        }
    }

    for (std::int32_t j = 0; j <= M::PSTHLength - 1; ++j)
        model.PSTHValues[at(j)] = model.PSTHValues[at(j)] + model.parameters.SpontaneousActivity;

    // An experiment value is stored only while the PSTH display is off and the index is in range,
    // which is the case inside runVariableRadiusExperiment.
    if (!model.PSTHDisplayEnabled && model.ExperimentIndex >= 0
        && model.ExperimentIndex < M::ExperimentLength)
        model.ExperimentValues[at(model.ExperimentIndex)] = averagingRangeMean(model);
}

void runVariableRadiusExperiment(LiteralModel& model)
{
    Parameters& p = model.parameters;
    // The size bar stands where the stimulus radius put it; it sets RadiusOfStimulus only when
    // its position really changes.
    int bar = floorSaturated(p.RadiusOfStimulus);
    // A stimulus radius of 0.7 floors to bar 0, so the first setBar(0) changes nothing and the
    // first run keeps radius 0.7.
    bar = bar < RadiusBarMinimum ? RadiusBarMinimum : (bar > RadiusBarMaximum ? RadiusBarMaximum : bar);
    auto setBar = [&](int position) {
        if (position > RadiusBarMaximum)
            position = RadiusBarMaximum;
        if (position != bar) {
            bar = position;
            p.RadiusOfStimulus = position;
        }
    };

    model.PSTHDisplayEnabled = false;
    model.ExperimentIndex = 0;
    p.StimulusXOffset = 0.0;
    p.StimulusYOffset = 0.0;
    for (std::int32_t r = 0; r <= M::ExperimentLength - 1; ++r)
        model.ExperimentValues[at(r)] = 0.0;

    setBar(RadiusBarMinimum);
    // Each computePSTH rebuilds the field, so R is re-derived on every pass; ExperimentIndex ends
    // equal to the number of radii run.
    while (bar < p.RadiusOfReceptiveField) {
        computePSTH(model);
        setBar(bar + 1);
        model.ExperimentIndex = model.ExperimentIndex + 1;
    }
    model.PSTHDisplayEnabled = true;
}

}  // namespace tessaly::literal
