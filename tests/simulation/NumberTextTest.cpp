/*
 * Tests the conversions between numbers and text. They cover general formatting to fifteen
 * significant digits, rounding to a number of decimals with ties to even, and reading decimal text
 * into doubles or 32-bit integers. They also check that out-of-range floors saturate, and they
 * hold the hand-written shortest form of a double against std::to_chars, both on chosen values and
 * on 20000 random bit patterns.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace tessaly {
namespace {

TEST(NumberText, GeneralFormatKeepsFifteenDigitsWithoutTrailingZeros)
{
    // Worked cases: 0.1 + 0.2 is 0.30000000000000004, and cut to fifteen digits it prints "0.3".
    // 0.0001 stays fixed while 0.00001 turns into "1E-5". 1e15 needs sixteen digits, so it
    // switches to "1E15". Negative zero prints "0".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {106.0, "106"},       {0.05, "0.05"},         {0.3, "0.3"},
        {0.1 + 0.2, "0.3"},   {-2.5, "-2.5"},         {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"},   {0.00001, "1E-5"},      {1.5e-7, "1.5E-7"},
        {123456789012345.0, "123456789012345"},       {1e15, "1E15"},
        {1e300, "1E300"},     {-0.0, "0"},            {58.65, "58.65"},
        {std::nan(""), "Nan"}, {std::numeric_limits<double>::infinity(), "+Inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value).toStdString(), c.text) << c.value;
}

TEST(NumberText, RoundingGoesToTheNearestStepWithTiesToEven)
{
    // 106² + 18² = 11560, whose root is about 107.5174; times 6 over 11 that is 58.6459, rounded
    // to 58.65, and times 12 over 11 it is 117.2917, rounded to 117.29.
    EXPECT_EQ(formatNumber(roundToDecimals(6 * std::sqrt(106.0 * 106 + 18 * 18) / 11, 2)), u"58.65");
    EXPECT_EQ(formatNumber(roundToDecimals(12 * std::sqrt(106.0 * 106 + 18 * 18) / 11, 2)), u"117.29");
    // 0.125 and 0.375 are exact in binary, so both are true ties, and each goes to the even last
    // digit: 2 and 8.
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.12);   // exactly halfway: the even hundredth
    EXPECT_EQ(roundToDecimals(0.375, 2), 0.38);
    // 1.03125 is 1 + 1/32, an exact tie between 1.0312 and 1.0313, so the even 2 wins.
    EXPECT_EQ(roundToDecimals(1.03125, 4), 1.0312);  // an exact binary tie at four places
}

TEST(NumberText, ReadingAcceptsDecimalTextOnly)
{
    // Blanks around the text are accepted and "." reads as zero. A bare exponent, a comma, or
    // trailing letters make the text unreadable, while an exponent past the double range gives
    // infinity rather than no value.
    const struct {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"12", 12.0},   {" 12 ", 12.0}, {"+3", 3.0},     {"-3.5", -3.5}, {".", 0.0},
        {"1e3", 1e3},   {"2.5E-2", 0.025}, {"", std::nullopt}, {"  ", std::nullopt},
        {"1e", std::nullopt}, {"0,05", std::nullopt}, {"1.2.3", std::nullopt},
        {"abc", std::nullopt}, {"12a", std::nullopt}, {"1e999", std::numeric_limits<double>::infinity()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseNumber(QString::fromLatin1(c.text)), c.value) << c.text;
}

// Reading refuses a value outside the 32-bit range (2147483648), but it accepts the minimum
// itself. floorToInt instead clamps its result, and maps NaN to 0.
TEST(NumberText, IntegersAndTheirConversionsSaturate)
{
    EXPECT_EQ(parseInteger(QStringLiteral("12")), 12);
    EXPECT_EQ(parseInteger(QStringLiteral(" -5")), -5);
    EXPECT_EQ(parseInteger(QStringLiteral("two")), std::nullopt);
    EXPECT_EQ(parseInteger(QStringLiteral("")), std::nullopt);
    EXPECT_EQ(parseInteger(QStringLiteral("2147483648")), std::nullopt);
    EXPECT_EQ(parseInteger(QStringLiteral("-2147483648")), std::numeric_limits<std::int32_t>::min());

    EXPECT_EQ(floorToInt(2.5), 2);
    EXPECT_EQ(floorToInt(-3.5), -4);
    EXPECT_EQ(floorToInt(std::nan("")), 0);
    EXPECT_EQ(floorToInt(1e300), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(floorToInt(-std::numeric_limits<double>::infinity()),
              std::numeric_limits<std::int32_t>::min());

    EXPECT_EQ(invalidFloatMessage(QString()), u"\"\" is an invalid float");
    EXPECT_EQ(invalidIntegerMessage(QStringLiteral("x")), u"\"x\" is an invalid integer");
}

// The shortest text is written without the standard library's to_chars (the browser's library
// lacks it for doubles), so it is held against to_chars here: the same bytes for the values
// whose notation is a close call, and for doubles drawn from every exponent.
TEST(NumberText, ShortestTextEqualsTheStandardLibrarysShortestForm)
{
    // to_chars with no format argument writes the shortest text that reads back to the same
    // double; 64 bytes holds any such text.
    const auto standard = [](double value) {
        char buffer[64];
        const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, end.ptr);
    };
    const double closeCalls[] = {
        0.0, -0.0, 0.1, 0.3, 0.0001, 0.00001, 1e-4, 123456.0, 100000.0, 1e5, 1e15, 1e16, 1e21,
        1e22, 1e23, 123456789012345680000.0, 5e-324, std::numeric_limits<double>::max(),
        std::numeric_limits<double>::min(), 2.0 / 3.0, -1.0 / 3.0, 1e100, 1.5e-7, 9007199254740993.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 0.1 + 0.2, 106.0, 31.46875};
    for (const double value : closeCalls)
        EXPECT_EQ(shortestText(value), standard(value)) << standard(value);

    // A fixed seed keeps the run repeatable. Casting raw random bits covers every exponent,
    // including subnormal and non-finite patterns. ASSERT stops at the first mismatch so a broken
    // form reports once, not thousands of times.
    std::mt19937_64 bits(20261217);
    for (int i = 0; i < 20000; ++i) {
        const double value = std::bit_cast<double>(bits());
        ASSERT_EQ(shortestText(value), standard(value)) << standard(value);
    }
}

}  // namespace
}  // namespace tessaly
