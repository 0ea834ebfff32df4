#pragma once

#include "Result.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace tessaly {

struct ParameterKey;
struct Parameters;

// One "--sweep KEY=FROM:TO:STEP": the values FROM, FROM + STEP, ... up to TO inclusive.
// The values are stepped in exact decimal arithmetic on the numbers as typed, so that
// 0:1:0.1 gives 0.3 and not 0.30000000000000004, and TO is reached exactly when a step lands
// on it. Each value is handed to the parameter as its decimal text, exactly as "--set
// KEY=0.3" hands it.
struct SweepAxis {
    const ParameterKey* key = nullptr;
    __int128 first = 0;  // FROM, TO and STEP as integers times 10^exponent
    __int128 step = 0;
    int exponent = 0;
    std::int64_t count = 0;

    QString valueText(std::int64_t index) const;
    bool operator==(const SweepAxis&) const = default;
};

// Reads "KEY=FROM:TO:STEP". A failure says what is wrong, in one line.
Result<SweepAxis> parseSweepAxis(const QString& text);

// Every combination of the axes' values, the first axis varying slowest; no axes: one set.
class SweepGrid {
public:
    // The largest grid accepted, so that every index fits the table and a typo like
    // 0:1e9:1 fails at once instead of running for years.
    static constexpr std::int64_t LargestSize = 2147483647;

    explicit SweepGrid(std::vector<SweepAxis> axes);

    std::int64_t size() const { return size_; }
    const std::vector<SweepAxis>& axes() const { return axes_; }

    // The value text of every axis for the set with this index, in axis order.
    std::vector<QString> valueTexts(std::int64_t index) const;

    // The base parameters with the set's values applied after them, as --set applies them.
    Parameters parametersOf(const Parameters& base, std::int64_t index) const;

private:
    std::vector<SweepAxis> axes_;
    std::int64_t size_ = 1;
};

// Fails when the axes give more sets than SweepGrid::LargestSize.
Result<void> checkSweepSize(const std::vector<SweepAxis>& axes);

}  // namespace tessaly
