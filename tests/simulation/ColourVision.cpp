/*
 * Predicts how an sRGB colour looks to a viewer with protanopia or deuteranopia and measures
 * colour differences. seenAs undoes the sRGB gamma, applies a 3×3 simulation matrix in linear RGB,
 * clamps each channel to [0, 1], and converts through XYZ to CIE Lab relative to the D65 white.
 * ciede2000 then gives the CIEDE2000 difference of two such Lab colours.
 */
#include "ColourVision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tessaly {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Used for any deficiency other than the two below, so the colour passes through unchanged.
constexpr Matrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Machado, Oliveira & Fernandes 2009, severity 1.0.
constexpr Matrix Protanopia{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix Deuteranopia{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};

double linear(int channel)
{
    // Inverse sRGB transfer function: a linear segment near black, a power curve above it; 255
    // gives exactly 1.
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double labF(double t)
{
    constexpr double delta = 6.0 / 29.0;
    // CIE Lab's f: cube root above (6/29)³, a linear piece below so that dark colours keep a
    // finite slope.
    return t > delta * delta * delta ? std::cbrt(t) : t / (3 * delta * delta) + 4.0 / 29.0;
}

double degrees(double radians) { return radians * 180.0 / std::numbers::pi; }
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

}  // namespace

Lab seenAs(Deficiency deficiency, int red, int green, int blue)
{
    const Matrix& m = deficiency == Deficiency::Protanopia     ? Protanopia
                    : deficiency == Deficiency::Deuteranopia ? Deuteranopia
                                                             : Identity;
    const std::array<double, 3> in{linear(red), linear(green), linear(blue)};
    std::array<double, 3> rgb{};
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    // sRGB primaries to XYZ, relative to the D65 white.
    const double x = (0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2]) / 0.95047;
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = (0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2]) / 1.08883;
    // For white under Identity, x, y and z are all close to 1, giving L close to 100 and a and b
    // close to 0.
    return {116 * labF(y) - 16, 500 * (labF(x) - labF(y)), 200 * (labF(y) - labF(z))};
}

double ciede2000(const Lab& first, const Lab& second)
{
    const double c1 = std::hypot(first.a, first.b);
    const double c2 = std::hypot(second.a, second.b);
    const double cMean7 = std::pow((c1 + c2) / 2, 7);
    // Stretches a* for colours of low chroma, so that neutral greys get the weighting the formula
    // expects.
    const double g = 0.5 * (1 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * first.a;
    const double a2 = (1 + g) * second.a;
    const double c1p = std::hypot(a1, first.b);
    const double c2p = std::hypot(a2, second.b);
    const auto hue = [](double b, double a) {
        // An achromatic colour has no hue; 0 is used so the later steps stay defined.
        if (a == 0 && b == 0)
            return 0.0;
        const double h = degrees(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(first.b, a1);
    const double h2 = hue(second.b, a2);

    const double dL = second.L - first.L;
    const double dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        // Takes the shorter way round the hue circle: hues 350 and 10 give 10 - 350 = -340,
        // wrapped to 20.
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(radians(dh / 2));

    const double lMean = (first.L + second.L) / 2;
    const double cpMean = (c1p + c2p) / 2;
    double hMean = h1 + h2;
    // When either chroma is zero the hue mean is the plain sum, as the formula specifies.
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hMean = (h1 + h2) / 2;
        else
            hMean = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(radians(hMean - 30)) + 0.24 * std::cos(radians(2 * hMean))
                   + 0.32 * std::cos(radians(3 * hMean + 6)) - 0.20 * std::cos(radians(4 * hMean - 63));
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cpMean7 = std::pow(cpMean, 7);
    const double rC = 2 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7)));
    const double sL = 1 + 0.015 * std::pow(lMean - 50, 2) / std::sqrt(20 + std::pow(lMean - 50, 2));
    const double sC = 1 + 0.045 * cpMean;
    const double sH = 1 + 0.015 * cpMean * t;
    // The rotation term couples chroma and hue differences for blue hues, where dTheta peaks
    // around 275 degrees.
    const double rT = -std::sin(radians(2 * dTheta)) * rC;
    return std::sqrt(std::pow(dL / sL, 2) + std::pow(dC / sC, 2) + std::pow(dH / sH, 2)
                     + rT * (dC / sC) * (dH / sH));
}

}  // namespace tessaly
