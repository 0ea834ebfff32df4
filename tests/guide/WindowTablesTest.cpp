// What the window's own tables expect of the help texts, the examples and the mystery neuron:
// every editor has help, and values loaded into the editors stand as they are.

#include "EditorTable.h"
#include "Examples.h"
#include "MysteryNeuron.h"
#include "ParameterFile.h"
#include "ToolTipTexts.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tessaly {
namespace {

using namespace Qt::StringLiterals;

std::string text(const QString& s) { return s.toStdString(); }

TEST(WindowTables, EveryEditorsLabelEditAndBarHasHelp)
{
    for (const auto* table : {&parameterEditorSpecs(), &rangeEditorSpecs()})
        for (const EditorSpec& spec : *table)
            for (const QString& name : {spec.labelName(), spec.editName, spec.trackBarName})
                EXPECT_TRUE(controlHelp(name)) << text(name);
    EXPECT_TRUE(controlHelp(rangeCaptionLabelSpec().objectName));
}

// The window shows a loaded value by moving its editor's bar to floor(value * scale), which
// sets the value to position / scale: only a value on a step within the range stays as it is.
::testing::AssertionResult standsInItsEditor(const EditorSpec& spec, double value)
{
    const double position = std::floor(value * spec.scale);
    if (position / spec.scale != value)
        return ::testing::AssertionFailure() << value << " is not on a step of " << 1.0 / spec.scale;
    if (position < spec.minimum || position > spec.maximum)
        return ::testing::AssertionFailure() << value << " lies outside " << spec.minimum << " .. "
                                             << spec.maximum;
    return ::testing::AssertionSuccess();
}

TEST(WindowTables, ExamplesStandInTheEditorsAsLoaded)
{
    for (const Example& example : examples()) {
        const Parameters p = readExample(example).value().parameters;
        for (const EditorSpec& spec : parameterEditorSpecs()) {
            if (spec.displayOnly)
                continue;
            EXPECT_TRUE(standsInItsEditor(spec, p.*spec.parameter))
                << text(example.name) << ": " << text(spec.editName);
        }
        EXPECT_LT(p.begin_PSTH_circular_stimulus_of_variable_radius_experiment,
                  p.end_PSTH_circular_stimulus_of_variable_radius_experiment);
    }
}

TEST(WindowTables, MysteryNeuronsStandInTheNeuronEditors)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        Parameters p;
        applyMysteryNeuron(drawMysteryNeuron(seed), p);
        for (const EditorSpec& spec : parameterEditorSpecs()) {
            if (spec.page != Page::ReceptiveField || spec.displayOnly)
                continue;
            EXPECT_TRUE(standsInItsEditor(spec, p.*spec.parameter))
                << seed << ": " << text(spec.editName);
        }
    }
}

}  // namespace
}  // namespace tessaly
