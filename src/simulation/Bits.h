#pragma once

#include <cstdint>
#include <cstring>

namespace tessaly {

// The 64 bits of a double, for comparisons that tell a NaN from a NaN-free value and -0 from 0.
// std::bit_cast does the same where the standard library has it; the browser build's does not.
inline std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

}  // namespace tessaly
