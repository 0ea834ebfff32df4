#include "SortDelays.h"

#include <utility>

namespace tessaly {

namespace {

void swapPositions(double* keys, std::int32_t* indices, std::int32_t a, std::int32_t b)
{
    std::swap(keys[a], keys[b]);
    std::swap(indices[a], indices[b]);
}

void quickSort(double* keys, std::int32_t* indices, std::int32_t lo, std::int32_t hi)
{
    // The left part is sorted by recursion, then the right part by the next turn of the loop:
    // the same order of work as two recursive calls, with one frame less per level.
    while (hi - lo > 15) {
        swapPositions(keys, indices, (lo + hi) / 2, lo);
        const double pivot = keys[lo];
        std::int32_t i = lo;
        std::int32_t j = hi + 1;
        for (;;) {
            do
                ++i;
            while (i <= hi && keys[i] < pivot);  // position hi + 1 counts as above every key
            do
                --j;
            while (keys[j] > pivot);  // stops at lo at the latest, which holds the pivot
            if (j < i)
                break;
            swapPositions(keys, indices, i, j);
        }
        swapPositions(keys, indices, lo, j);
        quickSort(keys, indices, lo, j - 1);
        lo = i;
    }
}

}  // namespace

void SortDelays(double* keys, std::int32_t count, std::int32_t* indices)
{
    if (count <= 0)
        return;
    quickSort(keys, indices, 0, count - 1);
    for (std::int32_t i = 1; i < count; ++i) {
        const double key = keys[i];
        const std::int32_t index = indices[i];
        std::int32_t j = i;
        for (; j > 0 && keys[j - 1] > key; --j) {
            keys[j] = keys[j - 1];
            indices[j] = indices[j - 1];
        }
        keys[j] = key;
        indices[j] = index;
    }
}

}  // namespace tessaly
