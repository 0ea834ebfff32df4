/*
 * Tests the table that binds parameter key names to Parameters members. readParameters fills a
 * parameter set from an IniDocument, setParameter sets one parameter from text after checking its
 * name and type, and parameterText prints a value as the file writes it. findParameterKey finds a
 * table entry by name, ignoring case.
 */
#include "IniDocument.h"
#include "ParameterKeys.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;
using testing::expectSameParameters;

TEST(ParameterKeys, TableMatchesTheParameterTypes)
{
    ASSERT_EQ(parameterKeys().size(), 17u);
    for (const ParameterKey& key : parameterKeys()) {
        // Each entry sets exactly the one member pointer that matches its value type.
        EXPECT_EQ(key.floatMember != nullptr, key.type == ValueType::Float) << key.key.data();
        EXPECT_EQ(key.integerMember != nullptr, key.type == ValueType::Integer) << key.key.data();
    }
    // The settings save order has the same number of keys as the table, starts with ActivePage and
    // ends where the table ends.
    const std::vector<const ParameterKey*> saveOrder = settingsSaveOrder();
    ASSERT_EQ(saveOrder.size(), parameterKeys().size());
    EXPECT_EQ(saveOrder.front()->key, "ActivePage"_L1);
    EXPECT_EQ(saveOrder.back()->key, parameterKeys().back().key);
}

TEST(ParameterKeys, MissingOrUnparsableValuesTakeTheStartUpDefault)
{
    // A comma decimal, a spaced number, an empty value, a word for an integer, "3.0" for the
    // integer ActivePage, and "1e1" and "." for floats show which texts are read and which keep
    // the default.
    const IniDocument document = IniDocument::fromText(
        "[ReceptiveField]\nExponentialDecay=0,05\nParameter1= 12.5 \nParameter2=\n"
        "[Stimulus]\nStimulusType=two\nInvertedStimulus=1\nStimulusRotationAngle=1e1\n"
        "[TessalyDemo]\nActivePage=3.0\n"
        "[PSTH]\nTimeScale=.\n");
    Parameters expected = DefaultParameters;
    expected.Parameter1 = 12.5;
    expected.InvertedStimulus = 1;
    expected.StimulusRotationAngle = 10.0;
    expected.TimeScale = 0.0;  // a lone full stop reads as 0
    expectSameParameters(readParameters(document), expected);
    // An empty document gives exactly the defaults.
    expectSameParameters(readParameters(IniDocument()), DefaultParameters);
}

struct SetCase {
    const char* key;
    const char* value;
    bool accepted;
};

TEST(ParameterKeys, SetParameterChecksNameAndType)
{
    // An integer refuses a fraction and a float refuses a comma decimal. linux_graphics_engine
    // appears in files but cannot be set here.
    const SetCase cases[] = {
        {"TimeScale", "0.5", true},
        {"StimulusType", "2", true},
        {"end_PSTH_circular_stimulus_of_variable_radius_experiment", "-4", true},
        {"StimulusType", "2.5", false},
        {"TimeScale", "0,5", false},
        {"TimeScale", "", false},
        {"linux_graphics_engine", "2", false},
        {"NoSuchKey", "1", false},
    };
    for (const SetCase& c : cases) {
        Parameters parameters = DefaultParameters;
        const QString key = QString::fromUtf8(c.key);
        const QString value = QString::fromUtf8(c.value);
        const Result<void> set = setParameter(parameters, key, value);
        EXPECT_EQ(bool(set), c.accepted) << c.key << "=" << c.value;
        if (c.accepted) {
            // An accepted value must print back as exactly the text that was given.
            EXPECT_EQ(parameterText(parameters, *findParameterKey(key)), value);
        } else {
            expectSameParameters(parameters, DefaultParameters);
            // A refusal leaves every parameter at its default and names the key in the message.
            EXPECT_TRUE(!set && set.error().contains(key)) << c.key;
        }
    }
}

TEST(ParameterKeys, ValuesPrintInTheFileFormat)
{
    Parameters parameters = DefaultParameters;
    parameters.TimeScale = std::nan("");
    // NaN is written as "Nan".
    EXPECT_EQ(parameterText(parameters, *findParameterKey(u"TimeScale"_s)), u"Nan"_s);
    EXPECT_EQ(parameterText(parameters, *findParameterKey(u"ExponentialDecay"_s)), u"0.05"_s);
    // The lookup ignores case, so "activepage" finds ActivePage.
    EXPECT_EQ(parameterText(parameters, *findParameterKey(u"activepage"_s)), u"1"_s);
}

}  // namespace
}  // namespace tessaly
