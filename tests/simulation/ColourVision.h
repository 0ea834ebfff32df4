#pragma once

#include <array>

namespace tessaly {

// What an sRGB colour looks like to someone without one kind of cone, and how far apart two
// colours look: the means to check that a palette's colours stay apart.

struct Lab {
    double L, a, b;
};

enum class Deficiency { None, Protanopia, Deuteranopia };

// The colour as seen with the deficiency at full severity, by the matrices of Machado,
// Oliveira & Fernandes (2009) applied to linear RGB; 8-bit sRGB channels in, CIELAB (D65) out.
Lab seenAs(Deficiency deficiency, int red, int green, int blue);

// CIEDE2000 colour difference (Sharma, Wu & Dalal 2005), with kL = kC = kH = 1.
double ciede2000(const Lab& first, const Lab& second);

}  // namespace tessaly
