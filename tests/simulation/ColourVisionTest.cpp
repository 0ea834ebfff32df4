// The colour-difference formula against its published test data, and the field's ON and OFF
// zones as people with protanopia or deuteranopia see them, in each palette.

#include "ColourVision.h"
#include "CoreFixture.h"
#include "ReceptiveField.h"

#include <algorithm>
#include <cstdio>

namespace tessaly {
namespace {

// Sharma, Wu & Dalal (2005), Table 1: the 34 pairs and their CIEDE2000 differences.
struct SharmaPair {
    Lab first, second;
    double difference;
};

constexpr SharmaPair SharmaPairs[] = {
    {{50.0000, 2.6772, -79.7751}, {50.0000, 0.0000, -82.7485}, 2.0425},
    {{50.0000, 3.1571, -77.2803}, {50.0000, 0.0000, -82.7485}, 2.8615},
    {{50.0000, 2.8361, -74.0200}, {50.0000, 0.0000, -82.7485}, 3.4412},
    {{50.0000, -1.3802, -84.2814}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -1.1848, -84.8006}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, -0.9009, -85.5211}, {50.0000, 0.0000, -82.7485}, 1.0000},
    {{50.0000, 0.0000, 0.0000}, {50.0000, -1.0000, 2.0000}, 2.3669},
    {{50.0000, -1.0000, 2.0000}, {50.0000, 0.0000, 0.0000}, 2.3669},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0009}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0010}, 7.1792},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0011}, 7.2195},
    {{50.0000, 2.4900, -0.0010}, {50.0000, -2.4900, 0.0012}, 7.2195},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0009, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0010, -2.4900}, 4.8045},
    {{50.0000, -0.0010, 2.4900}, {50.0000, 0.0011, -2.4900}, 4.7461},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 0.0000, -2.5000}, 4.3065},
    {{50.0000, 2.5000, 0.0000}, {73.0000, 25.0000, -18.0000}, 27.1492},
    {{50.0000, 2.5000, 0.0000}, {61.0000, -5.0000, 29.0000}, 22.8977},
    {{50.0000, 2.5000, 0.0000}, {56.0000, -27.0000, -3.0000}, 31.9030},
    {{50.0000, 2.5000, 0.0000}, {58.0000, 24.0000, 15.0000}, 19.4535},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.1736, 0.5854}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2972, 0.0000}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 1.8634, 0.5757}, 1.0000},
    {{50.0000, 2.5000, 0.0000}, {50.0000, 3.2592, 0.3350}, 1.0000},
    {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    {{63.0109, -31.0961, -5.8663}, {62.8187, -29.7946, -4.0864}, 1.2630},
    {{61.2901, 3.7196, -5.3901}, {61.4292, 2.2480, -4.9620}, 1.8731},
    {{35.0831, -44.1164, 3.7933}, {35.0232, -40.0716, 1.5901}, 1.8645},
    {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    {{36.4612, 47.8580, 18.3852}, {36.2715, 50.5065, 21.2231}, 1.4146},
    {{90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
    {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    {{6.7747, -0.2908, -2.4247}, {5.8714, -0.0985, -2.2286}, 0.6377},
    {{2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
};

TEST(ColourDifference, MatchesThePublishedPairs)
{
    for (size_t i = 0; i < std::size(SharmaPairs); ++i) {
        const SharmaPair& pair = SharmaPairs[i];
        // The table gives four decimals; the formula is symmetric.
        EXPECT_NEAR(ciede2000(pair.first, pair.second), pair.difference, 5e-5) << "pair " << i + 1;
        EXPECT_NEAR(ciede2000(pair.second, pair.first), pair.difference, 5e-5) << "pair " << i + 1;
    }
}

TEST(ColourDifference, SimulationLeavesGreyAndTheIdentityLeavesEverything)
{
    // Machado's matrices keep white white (each row sums to 1), so greys stay grey.
    for (Deficiency d : {Deficiency::Protanopia, Deficiency::Deuteranopia})
        for (int grey : {0, 128, 255})
            EXPECT_LT(ciede2000(seenAs(d, grey, grey, grey), seenAs(Deficiency::None, grey, grey, grey)), 1e-3);
    // sRGB red in CIELAB (D65).
    const Lab red = seenAs(Deficiency::None, 255, 0, 0);
    EXPECT_NEAR(red.L, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
}

// The ON and OFF zones of a field with no decay, where both reach their palette colour at full
// strength: the brightest pixel of each zone as the picture shows it.
struct ZoneColours {
    QRgb on, off;
};

ZoneColours zoneColours(Model& model, RecordingView& view, const Palette& palette)
{
    model.palette = &palette;
    model.parameters.ExponentialDecay = 0.0;
    buildReceptiveField(model, view);
    size_t strongestOn = 0, strongestOff = 0;
    for (size_t i = 0; i < model.PrimaryWeight.size(); ++i) {
        if (model.PrimaryWeight[i] > model.PrimaryWeight[strongestOn])
            strongestOn = i;
        if (model.PrimaryWeight[i] < model.PrimaryWeight[strongestOff])
            strongestOff = i;
    }
    const auto pixelOf = [&model](size_t index) {
        const int i = static_cast<int>(index);
        return model.ReceptiveFieldBitmap.pixel(i / Model::FieldHeight, i % Model::FieldHeight);
    };
    return {pixelOf(strongestOn), pixelOf(strongestOff)};
}

double zoneDifference(const ZoneColours& zones, Deficiency deficiency)
{
    const auto seen = [deficiency](QRgb c) { return seenAs(deficiency, qRed(c), qGreen(c), qBlue(c)); };
    return ciede2000(seen(zones.on), seen(zones.off));
}

// The numbers the README states; each asserted here to the two decimals it gives.
struct ZoneCase {
    const char* palette;
    const Palette& colours;
    QRgb on, off;  // the rendered zones at full strength
    double normal, protanopia, deuteranopia;
    bool safe;  // the claim: apart by more than 20 whichever cones are missing
};

TEST(ColourBlindSafety, OnAndOffZonesStayApartWithTheColourBlindPalette)
{
    const ZoneCase cases[] = {
        {"classic", DefaultPalette, qRgb(0, 255, 0), qRgb(255, 0, 0), 86.61, 42.42, 19.41, false},
        {"colour-blind", ColourBlindPalette, qRgb(86, 180, 233), qRgb(213, 94, 0), 52.27, 52.09, 52.75, true},
    };
    std::printf("CIEDE2000 between the ON and OFF zones (full strength):\n"
                "  palette       normal  protanopia  deuteranopia\n");
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.palette);
        auto model = std::make_unique<Model>();
        RecordingView view;
        const ZoneColours zones = zoneColours(*model, view, c.colours);
        EXPECT_EQ(zones.on, c.on);
        EXPECT_EQ(zones.off, c.off);
        const double normal = zoneDifference(zones, Deficiency::None);
        const double protanopia = zoneDifference(zones, Deficiency::Protanopia);
        const double deuteranopia = zoneDifference(zones, Deficiency::Deuteranopia);
        std::printf("  %-12s  %6.2f  %10.2f  %12.2f\n", c.palette, normal, protanopia, deuteranopia);
        EXPECT_NEAR(normal, c.normal, 0.005);
        EXPECT_NEAR(protanopia, c.protanopia, 0.005);
        EXPECT_NEAR(deuteranopia, c.deuteranopia, 0.005);
        EXPECT_EQ(std::min(protanopia, deuteranopia) > 20.0, c.safe);
    }
}

}  // namespace
}  // namespace tessaly
