#include "PoissonProcess.h"

#include <algorithm>
#include <cmath>

namespace tessaly {

namespace {

// Spikes per second as spikes per millisecond; what is no positive frequency fires nothing.
double ratePerMs(double ratePerSecond)
{
    return ratePerSecond > 0.0 ? ratePerSecond / 1000.0 : 0.0;
}

// An exponential with mean 1.
double exponentialDraw(std::mt19937_64& generator)
{
    return -std::log(unitIntervalDraw(generator));
}

}  // namespace

std::mt19937_64 spikeGenerator(std::uint64_t seed, int trial, SpikeStream stream)
{
    std::seed_seq words{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                        static_cast<std::uint32_t>(trial), static_cast<std::uint32_t>(stream)};
    return std::mt19937_64(words);
}

double unitIntervalDraw(std::mt19937_64& generator)
{
    // 0 is left out, so that the logarithm of an exponential draw stays finite.
    return static_cast<double>((generator() >> 11) + 1) * 0x1p-53;
}

std::vector<double> drawPoissonSpikes(std::span<const double> ratesPerSecond, double binMs,
                                      std::mt19937_64& generator)
{
    std::vector<double> spikes;
    double untilNext = exponentialDraw(generator);  // integrated rate left before the next spike
    for (size_t bin = 0; bin < ratesPerSecond.size(); ++bin) {
        const double rate = ratePerMs(ratesPerSecond[bin]);
        if (rate <= 0.0)
            continue;
        const double start = static_cast<double>(bin) * binMs;
        double elapsed = 0.0;  // ms into this bin
        for (;;) {
            const double wait = untilNext / rate;
            if (elapsed + wait >= binMs) {
                // Rounding must not leave a negative rest, which would put a spike before its bin.
                untilNext = std::max(0.0, untilNext - (binMs - elapsed) * rate);
                break;
            }
            elapsed += wait;
            spikes.push_back(start + elapsed);
            untilNext = exponentialDraw(generator);
        }
    }
    return spikes;
}

}  // namespace tessaly
