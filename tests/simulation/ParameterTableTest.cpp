/*
 * Checks the table of parameter rows. Keys must be unique regardless of case, and each row must
 * hold exactly the member pointer its type calls for. Rows must be found again by key and by
 * member pointer. The settings order must list each row once, each editor's range must hold the
 * default, and sameParameters must notice a change in any row.
 */
#include "ParameterTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace tessaly {
namespace {

// The cast to unsigned char keeps tolower defined for bytes above 127.
std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

TEST(ParameterTable, EveryRowNamesOneMemberOfItsTypeUnderAKeyOfItsOwn)
{
    std::set<std::string> keys;
    for (const ParameterRow& row : parameterTable()) {
        const std::string key(row.key);
        // Keys are stored lower-cased, so two keys differing only in case collide here, and the
        // lookup below must find a row from its lower-cased key.
        EXPECT_TRUE(keys.insert(lowerCase(row.key)).second) << key;
        EXPECT_EQ(row.number != nullptr, row.type == ValueType::Float) << key;
        EXPECT_EQ(row.integer != nullptr, row.type == ValueType::Integer) << key;
        EXPECT_FALSE(row.section.empty()) << key;
        EXPECT_EQ(findParameterRow(lowerCase(row.key)), &row) << key;
        EXPECT_EQ(row.type == ValueType::Float ? findParameterRow(row.number)
                                               : findParameterRow(row.integer),
                  &row)
            << key;
    }
    EXPECT_EQ(findParameterRow("NoSuchParameter"), nullptr);
}

TEST(ParameterTable, SettingsOrderHoldsEveryRowOnce)
{
    const auto order = parametersInSettingsOrder();
    // An equal size together with a duplicate-free set and no null entry means no row is listed
    // twice or left out as null.
    ASSERT_EQ(order.size(), parameterTable().size());
    std::set<const ParameterRow*> rows(order.begin(), order.end());
    EXPECT_EQ(rows.size(), order.size());
    EXPECT_EQ(rows.count(nullptr), 0u);
}

// A default outside its editor's range would be clamped by the bar at start-up.
TEST(ParameterTable, EveryEditorsRangeHoldsItsDefault)
{
    for (const ParameterRow& row : parameterTable()) {
        if (!row.hasEditor)
            continue;
        const std::string key(row.key);
        const double value = row.type == ValueType::Float ? DefaultParameters.*row.number
                                                          : DefaultParameters.*row.integer;
        EXPECT_LT(row.limits.minimum, row.limits.maximum) << key;
        // The default is compared after multiplying by the editor's scale, since the limits apply
        // to the scaled value.
        EXPECT_GE(value * row.limits.scale, row.limits.minimum) << key;
        EXPECT_LE(value * row.limits.scale, row.limits.maximum) << key;
        EXPECT_NE(*row.caption, '\0') << key;
    }
}

// Every member of the set takes part in the comparison, bit for bit.
TEST(ParameterTable, SameParametersSeesEveryRowAndTellsZeroSigns)
{
    for (const ParameterRow& row : parameterTable()) {
        Parameters changed = DefaultParameters;
        // A nonzero float is negated and an integer is raised by one, so every row differs from
        // the default.
        if (row.type == ValueType::Float)
            changed.*row.number = -(DefaultParameters.*row.number) - 0.0;
        else
            changed.*row.integer += 1;
        // A zero default becomes -0.0, which compares equal to 0.0 with ==, so sameParameters must
        // compare bits to tell the two apart.
        if (row.type == ValueType::Float && DefaultParameters.*row.number == 0.0)
            changed.*row.number = -0.0;
        EXPECT_FALSE(sameParameters(changed, DefaultParameters)) << row.key;
        EXPECT_TRUE(sameParameters(changed, changed)) << row.key;
    }
}

}  // namespace
}  // namespace tessaly
