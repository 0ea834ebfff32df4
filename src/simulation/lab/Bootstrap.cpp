/*
 * Bootstraps a curve fit over whole trials. Each resample redraws trial numbers with replacement,
 * averages every point over them with meansOver, and refits starting from the parameters of the
 * fit to all trials. The values that each successful refit reports are gathered by key. Each key's
 * sorted samples then give a bias-corrected interval through quantileOfSorted. The generator is
 * seeded from the settings, so a run with the same seed repeats exactly.
 */
#include "Bootstrap.h"

#include "PoissonProcess.h"

#include <gsl/gsl_cdf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <random>

namespace tessaly {

namespace {

// Averages each point over the chosen trial numbers, which may repeat: a trial drawn twice counts
// twice. Every point needs an entry at each chosen index.
std::vector<double> meansOver(const std::vector<std::vector<double>>& trials, const std::vector<size_t>& chosen)
{
    std::vector<double> means;
    for (const std::vector<double>& point : trials) {
        double sum = 0.0;
        for (size_t k : chosen)
            sum += point[k];
        means.push_back(sum / static_cast<double>(chosen.size()));
    }
    return means;
}

}  // namespace

double quantileOfSorted(std::span<const double> sorted, double q)
{
    if (sorted.empty())
        return std::nan("");
    // Interpolates linearly between ranks. For five values and q = 0.3 the position is 1.2, giving
    // sorted[1] + 0.2 (sorted[2] - sorted[1]). For q = 1 the position is the last rank, and above
    // is capped so it stays in range.
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<size_t>(std::floor(position));
    const size_t above = std::min(below + 1, sorted.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return sorted[below] + fraction * (sorted[above] - sorted[below]);
}

BootstrapResult bootstrapIntervals(std::span<const double> x, const std::vector<std::vector<double>>& trials,
                                   const CurveFitter& fit, const BootstrapSettings& settings)
{
    BootstrapResult result;
    if (trials.empty() || trials.front().empty())
        return result;
    const size_t count = trials.front().size();
    std::vector<size_t> chosen(count);
    std::iota(chosen.begin(), chosen.end(), size_t{0});
    // Here chosen holds 0 to count - 1, so every trial counts once. The empty start lets the model
    // choose its own starts.
    const CurveFit full = fit(x, meansOver(trials, chosen), {});
    if (!full.ok())
        return result;

    std::map<std::string, std::vector<double>> samples;
    std::mt19937_64 generator(settings.seed);
    for (int r = 0; r < settings.resamples; ++r) {
        for (size_t& k : chosen)
            k = std::min(static_cast<size_t>(unitIntervalDraw(generator) * static_cast<double>(count)), count - 1);
        const CurveFit resampled = fit(x, meansOver(trials, chosen), full.parameters);
        if (!resampled.ok())
            continue;
        ++result.resamplesFitted;
        for (const FittedValue& v : resampled.values)
            samples[v.key].push_back(v.value);
    }
    // Bias-corrected percentiles: z0 measures how far the resamples' median lies from the
    // fit to all trials, and both ends shift by it (Efron 1987), which keeps the coverage of a
    // skewed, biased estimate, such as a weak surround's gain, near the nominal level.
    const double z = gsl_cdf_ugaussian_Pinv(1.0 - (1.0 - settings.level) / 2.0);
    for (const FittedValue& v : full.values) {
        // A key that no resample reported has no samples. The fraction then divides by one and
        // comes out 0, and both ends are NaN from quantileOfSorted.
        std::vector<double>& values = samples[v.key];
        std::sort(values.begin(), values.end());
        const auto below = std::lower_bound(values.begin(), values.end(), v.value) - values.begin();
        const auto equal = std::upper_bound(values.begin(), values.end(), v.value) - values.begin() - below;
        const double fraction = (static_cast<double>(below) + 0.5 * static_cast<double>(equal))
                              / static_cast<double>(std::max<size_t>(values.size(), 1));
        // Clamping keeps z0 finite when every sample lies on one side of the full fit's value.
        // With z0 = 0 and level 0.95, the ends are the 2.5th and 97.5th percentiles.
        const double z0 = gsl_cdf_ugaussian_Pinv(std::clamp(fraction, 1e-6, 1.0 - 1e-6));
        result.intervals.push_back({v.key, quantileOfSorted(values, gsl_cdf_ugaussian_P(2.0 * z0 - z)),
                                    quantileOfSorted(values, gsl_cdf_ugaussian_P(2.0 * z0 + z))});
    }
    return result;
}

}  // namespace tessaly
