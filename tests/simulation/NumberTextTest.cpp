#include "NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tessaly {
namespace {

TEST(NumberText, GeneralFormatKeepsFifteenDigitsWithoutTrailingZeros)
{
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
    EXPECT_EQ(formatNumber(roundToDecimals(6 * std::sqrt(106.0 * 106 + 18 * 18) / 11, 2)), u"58.65");
    EXPECT_EQ(formatNumber(roundToDecimals(12 * std::sqrt(106.0 * 106 + 18 * 18) / 11, 2)), u"117.29");
    EXPECT_EQ(roundToDecimals(0.125, 2), 0.12);   // exactly halfway: the even hundredth
    EXPECT_EQ(roundToDecimals(0.375, 2), 0.38);
    EXPECT_EQ(roundToDecimals(1.03125, 4), 1.0312);  // an exact binary tie at four places
}

TEST(NumberText, ReadingAcceptsDecimalTextOnly)
{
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

}  // namespace
}  // namespace tessaly
