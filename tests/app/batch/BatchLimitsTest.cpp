/*
 * Checks the limits applied to loaded parameters and the degree-to-radian conversion. Each
 * FloatLimit names a Parameters member by pointer-to-member, so one parameterised test writes the
 * given value, runs limitLoadedParameters and reads the same member back for an exact comparison.
 * StimulusType and rotationRadians get their own tests.
 */
#include "BatchRun.h"
#include "ParameterLimits.h"
#include "Parameters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace tessaly {
namespace {

struct FloatLimit {
    const char* name;
    double Parameters::*member;
    double given;
    double expected;
};

void PrintTo(const FloatLimit& limit, std::ostream* out) { *out << limit.name; }

class FloatLimitCase : public ::testing::TestWithParam<FloatLimit> {};

TEST_P(FloatLimitCase, IsAppliedWithoutRounding)
{
    Parameters parameters;
    parameters.*GetParam().member = GetParam().given;
    limitLoadedParameters(parameters);
    const double result = parameters.*GetParam().member;
    // NaN never compares equal to itself, so EXPECT_EQ would fail even when NaN passes through
    // unchanged; a NaN expectation checks isnan instead.
    if (std::isnan(GetParam().expected))
        EXPECT_TRUE(std::isnan(result));
    else
        EXPECT_EQ(result, GetParam().expected);
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using P = Parameters;

// Exact expectations show that the limits clamp without rounding. Zero stays, and -1e-300 becomes
// 1 because it lies below zero, however near zero it is. Fractions such as 18.7 and 0.0015 come
// back unchanged, as do the StimulusXOffset and ExponentialDecay values given.
INSTANTIATE_TEST_SUITE_P(
    BatchLimits, FloatLimitCase,
    ::testing::Values(
        FloatLimit{"NegativeDistanceBecomesOne", &P::DistanceToSoma, -3.0, 1.0},
        FloatLimit{"ZeroDistanceStays", &P::DistanceToSoma, 0.0, 0.0},
        FloatLimit{"FractionalDistanceIsNotRounded", &P::DistanceToSoma, 18.7, 18.7},
        FloatLimit{"DistanceBeyondTheBarStays", &P::DistanceToSoma, 80.0, 80.0},
        FloatLimit{"NegativeFieldRadiusBecomesOne", &P::RadiusOfReceptiveField, -1.0, 1.0},
        FloatLimit{"TinyNegativeParameter1BecomesOne", &P::Parameter1, -1e-300, 1.0},
        FloatLimit{"ZeroParameter1Stays", &P::Parameter1, 0.0, 0.0},
        FloatLimit{"NegativeParameter2BecomesOne", &P::Parameter2, -0.5, 1.0},
        FloatLimit{"NegativeSpontaneousActivityBecomesZero", &P::SpontaneousActivity, -2.0, 0.0},
        FloatLimit{"SmallSpontaneousActivityStays", &P::SpontaneousActivity, 0.25, 0.25},
        FloatLimit{"ZeroTimeScaleBecomesOne", &P::TimeScale, 0.0, 1.0},
        FloatLimit{"NegativeTimeScaleBecomesOne", &P::TimeScale, -0.1, 1.0},
        FloatLimit{"FineTimeScaleIsNotRounded", &P::TimeScale, 0.0015, 0.0015},
        FloatLimit{"NaNTimeScalePasses", &P::TimeScale, NaN, NaN},
        FloatLimit{"NaNDistancePasses", &P::DistanceToSoma, NaN, NaN},
        FloatLimit{"NegativeStimulusRadiusBecomesZero", &P::RadiusOfStimulus, -5.0, 0.0},
        FloatLimit{"OffsetBeyondTheBarStays", &P::StimulusXOffset, -300.4, -300.4},
        FloatLimit{"NegativeDecayIsNotLimited", &P::ExponentialDecay, -1.0, -1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BatchLimits, StimulusTypeOutsideOneToTwoBecomesCircular)
{
    // 0, 3, 7 and -1 lie outside 1..2 and become 1, while 1 and 2 stay.
    for (const auto& [given, expected] :
         {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 1}, {7, 1}, {-1, 1}}) {
        Parameters parameters;
        parameters.StimulusType = given;
        limitLoadedParameters(parameters);
        EXPECT_EQ(parameters.StimulusType, expected) << "given " << given;
    }
}

TEST(BatchRotation, IsTheExtendedPrecisionProductRoundedOnce)
{
    EXPECT_EQ(rotationRadians(0.0), 0.0);
    EXPECT_EQ(rotationRadians(180.0), M_PI);
    EXPECT_EQ(rotationRadians(90.0), M_PI / 2);
    // Angles at which the double product rounds twice and lands one unit off.
    int differing = 0;
    for (int degrees = 0; degrees <= 180; ++degrees) {
        const double extended = rotationRadians(degrees);
        // The reference multiplies in long double and rounds to double once; degrees * M_PI /
        // 180.0 rounds after the product and again after the division.
        const double exact = static_cast<double>(degrees * 3.14159265358979323846264338327950288L / 180.0L);
        EXPECT_EQ(extended, exact) << degrees;
        if (extended != degrees * M_PI / 180.0)
            ++differing;
    }
    // At least one angle from 0 to 180 must differ between the two formulas, or the exact
    // comparison above could not show that extended precision is used.
    EXPECT_GT(differing, 0) << "no angle tells the two precisions apart";
}

}  // namespace
}  // namespace tessaly
