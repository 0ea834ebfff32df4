/*
 * Checks that SortDelays sorts doubles in place in ascending order and moves a parallel int32
 * index array along with them, over random, mostly zero, descending, all-equal, tiny and empty
 * inputs.
 */
#include "SortDelays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace tessaly {
namespace {

// Sorting must order the keys and carry every index along with its key.
void expectSortedWithIndices(std::vector<double> keys)
{
    const std::vector<double> original = keys;
    std::vector<std::int32_t> indices(keys.size());
    std::iota(indices.begin(), indices.end(), 0);
    SortDelays(keys.data(), static_cast<std::int32_t>(keys.size()), indices.data());

    std::vector<double> expected = original;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    // Sorted, the indices must be exactly 0..n-1: none lost, none duplicated.
    std::vector<std::int32_t> seen = indices;
    std::sort(seen.begin(), seen.end());
    for (size_t k = 0; k < keys.size(); ++k) {
        EXPECT_EQ(seen[k], static_cast<std::int32_t>(k));
        // Each key must match the original key at the index carried with it.
        EXPECT_EQ(keys[k], original[static_cast<size_t>(indices[k])]);
    }
}

TEST(SortDelays, OrdersKeysAndIndicesTogether)
{
    // A fixed seed keeps the random input the same on every run.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(0.0, 10.0);
    std::vector<double> randomKeys(5000);
    for (double& key : randomKeys)
        key = uniform(random);
    std::vector<double> mostlyZero(3000, 0.0);  // the pixels outside a receptive field
    for (size_t i = 0; i < mostlyZero.size(); i += 7)
        mostlyZero[i] = static_cast<double>(i % 13);
    std::vector<double> descending(1000);
    // iota through reverse iterators fills 999 down to 0.
    std::iota(descending.rbegin(), descending.rend(), 0.0);

    for (const auto& keys : {randomKeys, mostlyZero, descending, std::vector<double>(100, 1.0),
                             std::vector<double>{3, 1, 2}, std::vector<double>{5},
                             std::vector<double>{}})
        expectSortedWithIndices(keys);
}

}  // namespace
}  // namespace tessaly
