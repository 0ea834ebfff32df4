#pragma once

#include <cstdint>

namespace tessaly {

// Sorts count keys ascending in place and applies every move to the parallel indices: a
// quicksort that leaves parts of up to 16 elements alone, finished by one insertion pass.
void SortDelays(double* keys, std::int32_t count, std::int32_t* indices);

}  // namespace tessaly
