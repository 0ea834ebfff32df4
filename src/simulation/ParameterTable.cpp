/*
 * Declares every parameter once as a row of a constant table and answers lookups over it. Small
 * constexpr builders fill a row in layers: number or integer sets the key, member and caption,
 * withEditor adds the editor's page and range, shaping sets the pin-legend flags, and the named
 * helpers combine these for each group of rows. The table is kept in page order. A second order,
 * by settingsPosition, is built once on first use and drives the key lookup, while the member
 * lookups and the comparisons walk the table itself.
 */
#include "ParameterTable.h"

#include "Bits.h"
#include "ModelState.h"
#include "TranslateMarker.h"

#include <algorithm>
#include <array>

namespace tessaly {

namespace {

using P = Parameters;

// The offset bars run from minus to plus half the field, so a centred stimulus sits at 0; integer
// division drops the odd pixel of an odd size.
constexpr int HalfWidth = ModelState::FieldWidth / 2;
constexpr int HalfHeight = ModelState::FieldHeight / 2;
// The size bar reaches six fifths of the field width; the multiplication comes first, so only one
// truncation happens: a width of 201 gives 1206 / 5 = 241.
constexpr int LargestStimulus = ModelState::FieldWidth * 6 / 5;

// A float row: type keeps its default Float, and fileKey copies key, so every number goes to the
// parameter file under its own name unless a caller changes fileKey afterwards.
constexpr ParameterRow number(std::string_view section, std::string_view key, double P::*member,
                              int settingsPosition, const char* caption, std::string_view unit)
{
    ParameterRow row;
    row.key = key;
    row.section = section;
    row.number = member;
    row.fileKey = key;
    row.settingsPosition = settingsPosition;
    row.caption = caption;
    row.unit = unit;
    return row;
}

// An integer row leaves fileKey empty, so the parameter file skips it unless a caller sets one, as
// inversion does; the stimulus type reaches the file through its own pair instead.
constexpr ParameterRow integer(std::string_view section, std::string_view key,
                               std::int32_t P::*member, int settingsPosition,
                               const char* caption = "",
                               CaptionValue captionValue = CaptionValue::Integer)
{
    ParameterRow row;
    row.key = key;
    row.section = section;
    row.type = ValueType::Integer;
    row.integer = member;
    row.settingsPosition = settingsPosition;
    row.caption = caption;
    row.captionValue = captionValue;
    return row;
}

// recomputes names the computation that a change made in this editor starts.
constexpr ParameterRow withEditor(ParameterRow row, Page page, EditorLimits limits,
                                  Computation recomputes)
{
    row.hasEditor = true;
    row.page = page;
    row.limits = limits;
    row.recomputes = recomputes;
    return row;
}

// Taking the row by value and returning it lets the builders chain inside one constant expression.
constexpr ParameterRow shaping(ParameterRow row, bool psth, bool experiment)
{
    row.shapesPSTH = psth;
    row.shapesExperiment = experiment;
    return row;
}

// A number with an editor whose change starts a computation and shapes both curves.
constexpr ParameterRow edited(std::string_view section, Page page, Computation recomputes,
                              std::string_view key, double P::*member, int settingsPosition,
                              const char* caption, std::string_view unit, EditorLimits limits)
{
    return shaping(withEditor(number(section, key, member, settingsPosition, caption, unit), page,
                              limits, recomputes),
                   true, true);
}

// The neuron: every change rebuilds the field, and with it everything drawn from it.
constexpr ParameterRow neuron(std::string_view key, double P::*member, int settingsPosition,
                              const char* caption, std::string_view unit, EditorLimits limits)
{
    return edited("ReceptiveField", Page::ReceptiveField, Computation::ReceptiveField, key, member,
                  settingsPosition, caption, unit, limits);
}

// The stimulus geometry: its bars preview the stimulus while they move. The experiment centres
// the stimulus and sweeps its size itself.
constexpr ParameterRow geometry(std::string_view key, double P::*member, int settingsPosition,
                                const char* caption, EditorLimits limits)
{
    // Only the PSTH flag is set, so the pin legend never counts these three values against the
    // experiment curve.
    ParameterRow row = shaping(withEditor(number("Stimulus", key, member, settingsPosition,
                                                 caption, "pixels"),
                                          Page::Stimulus, limits, Computation::Stimulus),
                               true, false);
    row.drawsPreview = true;
    return row;
}

constexpr ParameterRow fieldRadius()
{
    // Derived: every receptive field build overwrites it and sets its bar's range and ticks,
    // so it is never a difference of its own.
    ParameterRow row = withEditor(number("ReceptiveField", "RadiusOfReceptiveField",
                                         &P::RadiusOfReceptiveField, 0,
                                         TESSALY_TRANSLATE_NOOP("Parameter", "Radius of receptive field"),
                                         "pixels"),
                                  Page::ReceptiveField, {0, 150, 1, 1}, Computation::None);
    // displayOnly together with Computation::None means moving this bar starts nothing;
    // settingsPosition 0 puts the row first in the settings order.
    row.displayOnly = true;
    return row;
}

// A control of the stimulus page without an editor: a radio button pair or a check box.
constexpr ParameterRow stimulusControl(std::string_view key, std::int32_t P::*member,
                                       int settingsPosition, const char* caption,
                                       CaptionValue captionValue)
{
    // There is no withEditor call, so hasEditor stays false; page and recomputes are set by hand
    // so that a change still belongs to the stimulus page and starts the stimulus computation.
    ParameterRow row = shaping(integer("Stimulus", key, member, settingsPosition, caption, captionValue),
                               true, true);
    row.page = Page::Stimulus;
    row.recomputes = Computation::Stimulus;
    return row;
}

constexpr ParameterRow stimulusType()
{
    // The parameter file writes the radio buttons as the pair CircularStimulus/GratingStimulus.
    ParameterRow row = stimulusControl("StimulusType", &P::StimulusType, 8,
                                       TESSALY_TRANSLATE_NOOP("Parameter", "Stimulus type"),
                                       CaptionValue::StimulusKind);
    // Besides the pair, the file also writes StimulusType under its own key, after the other
    // entries of its section.
    row.alsoUnderKey = true;
    return row;
}

constexpr ParameterRow rotation()
{
    ParameterRow row = shaping(withEditor(number("Stimulus", "StimulusRotationAngle",
                                                 &P::StimulusRotationAngle, 9,
                                                 TESSALY_TRANSLATE_NOOP("Parameter", "Rotation of stimulus (degrees)"),
                                                 "degrees"),
                                          Page::Stimulus, {0, 180, 10, 1}, Computation::Stimulus),
                               true, true);
    // The file key differs from the settings key, and alsoUnderKey writes the value under both.
    // keepsRadians sends the pictures to the model's radian value, and gratingOnly ties the
    // value's weight in the legend to grating sets.
    row.fileKey = "RotationOfStimulus";
    row.alsoUnderKey = true;
    row.keepsRadians = true;
    row.gratingOnly = true;
    return row;
}

constexpr ParameterRow inversion()
{
    ParameterRow row = stimulusControl("InvertedStimulus", &P::InvertedStimulus, 10,
                                       TESSALY_TRANSLATE_NOOP("Parameter", "Inverted stimulus"),
                                       CaptionValue::Switch);
    // integer() left fileKey empty; copying the key puts the inversion switch into the parameter
    // file as InvertedStimulus.
    row.fileKey = row.key;
    return row;
}

constexpr ParameterRow psth(std::string_view key, double P::*member, int settingsPosition,
                            const char* caption, std::string_view unit, EditorLimits limits)
{
    return edited("PSTH", Page::PSTH, Computation::PSTH, key, member, settingsPosition, caption,
                  unit, limits);
}

// An end of the averaging range. Every PSTH computation narrows its range to the ON phase;
// 0 .. 100 until the first one.
constexpr ParameterRow averagingBound(std::string_view key, std::int32_t P::*member,
                                      int settingsPosition, const char* caption)
{
    // With Computation::None and only the experiment flag set, moving either end starts no
    // computation, and the legend weighs the value against the experiment curve alone.
    return shaping(withEditor(integer("CircularStimulusExperiment", key, member,
                                      settingsPosition, caption),
                              Page::Experiment, {0, 100, 1, 1}, Computation::None),
                   false, true);
}

// Rows in page order. Across the 17 rows, the settingsPosition values 0 to 16 each occur exactly
// once, which makeSettingsOrder needs in order to fill every slot; a new row must take the next
// free position.
constexpr std::array Rows{
    fieldRadius(),
    neuron("ExponentialDecay", &P::ExponentialDecay, 2,
           TESSALY_TRANSLATE_NOOP("Parameter", "Dendritic attenuation (exponential decay constant)"),
           "per pixel of path length", {0, 1000, 50, 1000}),
    neuron("DistanceToSoma", &P::DistanceToSoma, 1,
           TESSALY_TRANSLATE_NOOP("Parameter", "Distance to soma"), "pixels", {0, 50, 1, 1}),
    neuron("Parameter1", &P::Parameter1, 3, TESSALY_TRANSLATE_NOOP("Parameter", "Parameter #1"),
           "pixels per time unit", {0, 26, 1, 1}),
    neuron("Parameter2", &P::Parameter2, 4, TESSALY_TRANSLATE_NOOP("Parameter", "Parameter #2"),
           "time units", {0, 15, 1, 1}),
    stimulusType(),
    geometry("RadiusOfStimulus", &P::RadiusOfStimulus, 5,
             TESSALY_TRANSLATE_NOOP("Parameter", "Size of stimulus"), {0, LargestStimulus, 10, 1}),
    geometry("StimulusXOffset", &P::StimulusXOffset, 6,
             TESSALY_TRANSLATE_NOOP("Parameter", "Stimulus X offset"),
             {-HalfWidth, HalfWidth, 10, 1}),
    geometry("StimulusYOffset", &P::StimulusYOffset, 7,
             TESSALY_TRANSLATE_NOOP("Parameter", "Stimulus Y offset"),
             {-HalfHeight, HalfHeight, 10, 1}),
    rotation(),
    inversion(),
    psth("SpontaneousActivity", &P::SpontaneousActivity, 12,
         TESSALY_TRANSLATE_NOOP("Parameter", "Spontaneous activity"), "spikes per second",
         {0, 100, 1, 1}),
    psth("TimeScale", &P::TimeScale, 13, TESSALY_TRANSLATE_NOOP("Parameter", "Time scale"),
         "time units per bin", {1, 1000, 50, 1000}),
    averagingBound("begin_PSTH_circular_stimulus_of_variable_radius_experiment",
                   &P::begin_PSTH_circular_stimulus_of_variable_radius_experiment, 15,
                   TESSALY_TRANSLATE_NOOP("Parameter", "begin from (PSTH output starting point)")),
    averagingBound("end_PSTH_circular_stimulus_of_variable_radius_experiment",
                   &P::end_PSTH_circular_stimulus_of_variable_radius_experiment, 16,
                   TESSALY_TRANSLATE_NOOP("Parameter", "end at (PSTH output ending point)")),
    // Set by the window's page and by every PSTH computation.
    integer("TessalyDemo", "ActivePage", &P::ActivePage, 11),
    integer("CircularStimulusExperiment", "turn_off_signal_PSTH_response",
            &P::turn_off_signal_PSTH_response, 14),
};

// Puts each row at the index of its settingsPosition. Every position must lie in 0..Rows.size()-1
// and occur once, or a slot stays null.
std::array<const ParameterRow*, Rows.size()> makeSettingsOrder()
{
    std::array<const ParameterRow*, Rows.size()> order{};
    for (const ParameterRow& row : Rows)
        order[static_cast<size_t>(row.settingsPosition)] = &row;
    return order;
}

// Only A to Z are folded, so any other byte, UTF-8 ones included, must match exactly; the
// four-iterator equal returns false for strings of different lengths.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&lower](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::span<const ParameterRow> parameterTable()
{
    return Rows;
}

// The function-local static is built once, on the first call, and the language makes that
// initialisation thread-safe; its pointers stay valid because Rows has static storage.
std::span<const ParameterRow* const> parametersInSettingsOrder()
{
    static const std::array<const ParameterRow*, Rows.size()> order = makeSettingsOrder();
    return order;
}

// Keys are distinct even when case is ignored, so the search order does not change the result.
// Only key is compared, so a file key such as RotationOfStimulus finds nothing.
const ParameterRow* findParameterRow(std::string_view key)
{
    for (const ParameterRow* row : parametersInSettingsOrder())
        if (sameIgnoringAsciiCase(row->key, key))
            return row;
    return nullptr;
}

// Returns the first row in table order whose member pointer equals the argument.
const ParameterRow* findParameterRow(double Parameters::*member)
{
    for (const ParameterRow& row : Rows)
        if (row.number == member)
            return &row;
    return nullptr;
}

const ParameterRow* findParameterRow(std::int32_t Parameters::*member)
{
    for (const ParameterRow& row : Rows)
        if (row.integer == member)
            return &row;
    return nullptr;
}

// Float rows are read through number and integer rows through integer; 0.0 and -0.0 count as
// different here, though == calls them equal.
bool sameValue(const ParameterRow& row, const Parameters& a, const Parameters& b)
{
    if (row.type == ValueType::Float)
        return bitsOf(a.*row.number) == bitsOf(b.*row.number);
    return a.*row.integer == b.*row.integer;
}

// Walks the table in page order and stops at the first row that differs; the derived field radius
// counts like any other value.
bool sameParameters(const Parameters& a, const Parameters& b)
{
    return std::all_of(Rows.begin(), Rows.end(),
                       [&](const ParameterRow& row) { return sameValue(row, a, b); });
}

}  // namespace tessaly
