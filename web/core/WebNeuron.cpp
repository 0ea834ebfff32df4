/*
 * Runs the shared neuron model for the browser by being the ModelView and ModelPictures its
 * computations call back into, keeping the model state, one slider per editable parameter row and
 * two RGBA picture buffers. Edits arrive through setParameter and moveSlider: each writes the
 * parameter, lines the slider up with it, runs the row's recompute step and hands back the reports
 * collected meanwhile. loadParameters applies a whole set in a fixed order that ends with the PSTH
 * and the averaging-range bars. While a sweep exists the editing entry points do nothing or
 * refuse, and an active mystery neuron locks the receptive-field page until revealMystery clears
 * it.
 */
#include "WebNeuron.h"

#include "NumberFormat.h"
#include "ParameterFileReader.h"
#include "ParameterFileText.h"
#include "ParameterLimits.h"
#include "PicturePixels.h"
#include "Psth.h"
#include "ReceptiveField.h"
#include "Stimulus.h"

#include <algorithm>

namespace tessaly {

namespace {

// Precondition: key must name a row in the parameter table, because the lookup result is
// dereferenced without a check.
const ParameterRow& rowOf(std::string_view key)
{
    return *findParameterRow(key);
}

// Every slider a neuron has: the settings-file order of the desktop's editors.
constexpr std::string_view NeuronEditors[] = {"RadiusOfReceptiveField", "DistanceToSoma", "Parameter1",
                                               "Parameter2"};
constexpr std::string_view StimulusAndPsthEditors[] = {"RadiusOfStimulus", "StimulusXOffset", "StimulusYOffset",
                                                        "StimulusRotationAngle", "ExponentialDecay",
                                                        "TimeScale", "SpontaneousActivity"};
// Index 0 is the range's begin bound and index 1 its end; experimentBegin relies on that order.
constexpr std::string_view RangeEditors[] = {"begin_PSTH_circular_stimulus_of_variable_radius_experiment",
                                             "end_PSTH_circular_stimulus_of_variable_radius_experiment"};

// The neuron's values stay hidden, and stay, while the mystery lasts.
constexpr const char* MysteryLocked = "The mystery neuron's parameters stay hidden until it is revealed.";

}  // namespace

// The experiment's stimulus-size bar is the Radius of stimulus slider, as on the desktop.
struct WebNeuron::Sweep : ExperimentControls {
    Sweep(WebNeuron& neuron) : neuron_(neuron) {}
    int radiusBarPosition() const override { return neuron_.sliderOf(rowOf("RadiusOfStimulus")).position; }
    void setRadiusBarPosition(int position) override { neuron_.moveBar(rowOf("RadiusOfStimulus"), position); }
    // Nothing is redrawn per radius here; the run's results are read after experimentStep finishes
    // it.
    void radiusDone(int) override {}

    WebNeuron& neuron_;
    // The user's stimulus size and offsets with their sliders, given back after the run.
    std::vector<std::pair<const ParameterRow*, std::pair<double, Slider>>> kept;
    // Optional so it can be built only after kept holds the user's values.
    std::optional<VariableRadiusSweep> run;
};

WebNeuron::WebNeuron()
    : state_(std::make_unique<ModelState>()), field_(PictureRgbaSize), stimulus_(PictureRgbaSize)
{
    // Set before loadParameters, whose PSTH run draws into field_ and stimulus_ through this
    // object.
    state_->pictures = this;
    for (const ParameterRow& row : parameterTable()) {
        if (!row.hasEditor)
            continue;
        // Every bar starts at position 0; loadParameters then moves each one to its value. Rows
        // without an editor get no slider, so sliderOf throws for them.
        const Slider slider{row.limits.minimum, row.limits.maximum, 0, row.limits.scale};
        sliders_.emplace(row.key, slider);
    }
    loadParameters(DefaultParameters);
}

WebNeuron::~WebNeuron() = default;

// Null for an unknown key and for a row without an editor.
const WebNeuron::Slider* WebNeuron::slider(std::string_view key) const
{
    const ParameterRow* row = findParameterRow(key);
    if (!row)
        return nullptr;
    const auto found = sliders_.find(row->key);
    return found == sliders_.end() ? nullptr : &found->second;
}

double WebNeuron::value(const ParameterRow& row) const
{
    return row.type == ValueType::Float ? state_->parameters.*row.number
                                        : static_cast<double>(state_->parameters.*row.integer);
}

void WebNeuron::setValue(const ParameterRow& row, double value)
{
    if (row.type == ValueType::Float)
        state_->parameters.*row.number = value;
    else
        state_->parameters.*row.integer = static_cast<std::int32_t>(value);
    if (row.keepsRadians)
        state_->StimulusRotationRadians = rotationRadians(state_->parameters.StimulusRotationAngle);
}

void WebNeuron::moveBar(const ParameterRow& row, int position)
{
    Slider& slider = sliderOf(row);
    position = std::clamp(position, slider.minimum, slider.maximum);
    // An unchanged position writes nothing, so a typed value inside the bar's current step is kept
    // exactly.
    if (position == slider.position)
        return;
    slider.position = position;
    // The bar's change step.
    if (row.type == ValueType::Integer) {
        // Integer rows take the position itself; scale plays no part.
        state_->parameters.*row.integer = position;
        return;
    }
    state_->parameters.*row.number = static_cast<double>(position) / slider.scale;
    if (row.keepsRadians)
        state_->StimulusRotationRadians = rotationRadians(position);
}

void WebNeuron::moveBarToValue(const ParameterRow& row)
{
    // With scale 100, a value of 2.375 floors to position 237; if the bar was elsewhere the
    // parameter becomes 2.37, but if it already stood at 237 the 2.375 stays.
    moveBar(row, floorToInt(value(row) * sliderOf(row).scale));
}

void WebNeuron::run(Computation computation)
{
    switch (computation) {
    case Computation::None:
        return;
    case Computation::ReceptiveField:
        buildReceptiveField(*state_, *this);
        return;
    case Computation::Stimulus:
        buildStimulus(*state_, *this);
        return;
    case Computation::PSTH:
        computePSTH(*state_, *this);
        return;
    }
}

// The swap empties messages_, so each report is returned once.
std::string WebNeuron::takeMessages()
{
    std::string messages;
    messages.swap(messages_);
    return messages;
}

void WebNeuron::report(const std::string& message)
{
    if (!messages_.empty())
        messages_ += '\n';
    messages_ += message;
}

void WebNeuron::receptiveFieldRadiusChanged(double radius)
{
    // The radius bar narrows to 0 .. floor(radius) and stands at its end; the build writes the
    // exact radius next.
    Slider& slider = sliderOf(rowOf("RadiusOfReceptiveField"));
    slider.minimum = 0;
    slider.maximum = floorToInt(radius);
    // Clamping first lets moveBar compare against an in-range position: radius 12.8 with the bar
    // at 20 clamps it to 12, and moveBar to 12 then writes nothing.
    slider.position = std::clamp(slider.position, slider.minimum, slider.maximum);
    moveBar(rowOf("RadiusOfReceptiveField"), slider.maximum);
}

void WebNeuron::psthRangeMaximumChanged(int maximum)
{
    for (const std::string_view key : RangeEditors) {
        Slider& slider = sliderOf(rowOf(key));
        slider.minimum = 0;
        slider.maximum = maximum;
        slider.position = std::clamp(slider.position, 0, maximum);
    }
    // A bound outside the range follows to the nearer end, silently.
    for (const std::string_view key : RangeEditors) {
        const ParameterRow& row = rowOf(key);
        Slider& slider = sliderOf(row);
        // The bounds are clamped directly rather than through moveBar: with maximum 50, a begin of
        // 60 becomes 50 and its bar stands at 50.
        const std::int32_t bound = std::clamp(state_->parameters.*row.integer, slider.minimum, slider.maximum);
        state_->parameters.*row.integer = bound;
        slider.position = bound;
    }
}

void WebNeuron::drawReceptiveField(const ModelState& state)
{
    writeFieldRgba(state, field_);
}

void WebNeuron::drawStimulus(const ModelState& state)
{
    // The stimulus picture is written with the field picture as an input, so the field buffer must
    // already be drawn.
    writeStimulusRgba(state, field_, stimulus_);
}

std::string WebNeuron::setParameter(std::string_view key, std::string_view text)
{
    const ParameterRow* row = findParameterRow(key);
    if (!row)
        return "Unknown parameter \"" + std::string(key) + "\"";
    if (sweep_)
        return "The experiment is running.";
    // Rows without an editor are the stimulus type radio buttons and the inversion check box; any
    // other such row, or text other than 0 or 1, is refused.
    if (!row->hasEditor) {
        // The radio buttons and the check box: 0 or 1.
        const std::optional<std::int32_t> choice = parseIntegerText(text);
        const bool chosen = choice && (*choice == 0 || *choice == 1);
        std::int32_t* member = nullptr;
        std::int32_t wanted = 0;
        if (row->integer == &Parameters::StimulusType && chosen) {
            member = &state_->parameters.StimulusType;
            // 1 selects the grating stimulus and 0 the circular one.
            wanted = *choice == 1 ? GratingStimulus : CircularStimulus;
        } else if (row->integer == &Parameters::InvertedStimulus && chosen) {
            member = &state_->parameters.InvertedStimulus;
            wanted = *choice;
        } else {
            return std::string(row->key) + " is set by the window's own controls.";
        }
        // A control that already shows the choice runs nothing.
        if (*member == wanted)
            return "";
        *member = wanted;
        run(Computation::Stimulus);
        return takeMessages();
    }
    // Check order matters: an unknown key or a running sweep is reported before any row-specific
    // refusal, and the mystery lock before parsing.
    if (row->displayOnly)
        return std::string(row->key) + " is found by the receptive field build.";
    if (mystery_ && row->page == Page::ReceptiveField)
        return MysteryLocked;
    const bool integer = row->type == ValueType::Integer;
    // Integer rows accept only integer text, so "2.5" is refused there rather than truncated.
    const std::optional<double> parsed = integer ? [&]() -> std::optional<double> {
        const std::optional<std::int32_t> whole = parseIntegerText(text);
        return whole ? std::optional<double>(*whole) : std::nullopt;
    }() : parseNumberText(text);
    if (!parsed)
        return "\"" + std::string(text) + (integer ? "\" is an invalid integer" : "\" is an invalid float");
    // The typed value is written first, then the bar follows; whether the value survives as typed
    // depends on moveBar's unchanged-position rule.
    setValue(*row, *parsed);
    moveBarToValue(*row);
    run(row->recomputes);
    return takeMessages();
}

std::string WebNeuron::moveSlider(std::string_view key, int position)
{
    const ParameterRow* row = findParameterRow(key);
    // Slider moves that cannot apply are dropped without a message, unlike setParameter.
    if (!row || !row->hasEditor || row->displayOnly || sweep_)
        return "";
    if (mystery_ && row->page == Page::ReceptiveField)
        return MysteryLocked;
    moveBar(*row, position);
    run(row->recomputes);
    return takeMessages();
}

std::string WebNeuron::loadParameters(const Parameters& parameters)
{
    state_->parameters = parameters;
    // As the window applies a loaded set: every limit, then the bars, then the whole chain.
    limitLoadedParameters(state_->parameters);
    for (const std::string_view key : NeuronEditors)
        moveBarToValue(rowOf(key));
    // Set here because the rotation bar's moveBar only refreshes the radians when its position
    // changes.
    state_->StimulusRotationRadians = rotationRadians(state_->parameters.StimulusRotationAngle);
    for (const std::string_view key : StimulusAndPsthEditors)
        moveBarToValue(rowOf(key));
    // Cleared so the PSTH run below starts fresh.
    state_->PSTHInProgress = 0;
    run(Computation::PSTH);
    // The range bars are limited only after the PSTH run, with turn_off_signal_PSTH_response as
    // their maximum, and only then moved to the loaded bounds.
    for (const std::string_view key : RangeEditors) {
        Slider& slider = sliderOf(rowOf(key));
        slider.minimum = 0;
        slider.maximum = state_->parameters.turn_off_signal_PSTH_response;
        slider.position = std::clamp(slider.position, slider.minimum, slider.maximum);
    }
    for (const std::string_view key : RangeEditors)
        moveBarToValue(rowOf(key));
    return takeMessages();
}

std::string WebNeuron::readParameterFile(std::string_view text, std::string_view fileName)
{
    if (sweep_)
        return "";
    if (mystery_)
        return MysteryLocked;
    const ParameterFileContent content = readParameterFileText(text);
    // A file without any parameter key changes nothing.
    if (!content.holdsParameterKeys)
        return "The file \"" + std::string(fileName) + "\" holds no Tessaly neuron parameters.";
    return loadParameters(content.parameters);
}

std::string WebNeuron::parameterFileText() const
{
    const Parameters& p = state_->parameters;
    return newParameterFileText(
        parameterFileEntries(p, p.StimulusType != GratingStimulus, p.StimulusType == GratingStimulus));
}

std::string WebNeuron::computePsth()
{
    run(Computation::PSTH);
    return takeMessages();
}

std::string WebNeuron::bringUpToDate(Page page)
{
    if (sweep_)
        return "";
    // Only the requested page is recomputed, and only if a change marked it stale.
    if (page == Page::ReceptiveField && state_->ReceptiveFieldStale)
        run(Computation::ReceptiveField);
    else if (page == Page::Stimulus && state_->StimulusStale)
        run(Computation::Stimulus);
    else if (page == Page::PSTH && state_->PSTHStale)
        run(Computation::PSTH);
    return takeMessages();
}

std::string WebNeuron::experimentBegin()
{
    // Any earlier sweep is dropped, so a refused start leaves no run behind.
    sweep_.reset();
    if (!timeScaleUsable(state_->parameters.TimeScale))
        return unusableTimeScaleMessage(state_->parameters.TimeScale);
    if (state_->PSTHStale)
        run(Computation::PSTH);
    // Still stale after the run means the PSTH could not be computed; its messages explain why.
    if (state_->PSTHStale)
        return takeMessages();
    // The averaging range in order, as the bars would be exchanged.
    const ParameterRow& begin = rowOf(RangeEditors[0]);
    const ParameterRow& end = rowOf(RangeEditors[1]);
    const int beginPosition = sliderOf(begin).position;
    const int endPosition = sliderOf(end).position;
    // Bars in reverse order are swapped through moveBar, so both parameters follow their new
    // positions.
    if (endPosition < beginPosition) {
        moveBar(begin, endPosition);
        moveBar(end, beginPosition);
    }
    if (averagingRange(*state_).empty())
        return emptyAveragingRangeMessage(*state_);

    sweep_ = std::make_unique<Sweep>(*this);
    for (const std::string_view key : {"RadiusOfStimulus", "StimulusXOffset", "StimulusYOffset"}) {
        const ParameterRow& row = rowOf(key);
        // Values and sliders are kept whole, so the restore gives back an off-step value exactly.
        sweep_->kept.push_back({&row, {value(row), sliderOf(row)}});
    }
    // The cast picks the ModelView base of this object for the run.
    sweep_->run.emplace(*state_, static_cast<ModelView&>(*this), *sweep_);
    if (!sweep_->run->started()) {
        // A run that did not start is dropped so editing works again.
        sweep_.reset();
        return takeMessages();
    }
    return takeMessages();
}

bool WebNeuron::experimentStep(int count)
{
    if (!sweep_)
        return true;
    bool more = true;
    // Stops early once step reports no more radii.
    for (int i = 0; i < count && more; ++i)
        more = sweep_->run->step();
    if (more)
        return false;
    sweep_->run->finish();
    experimentFieldRadius_ = state_->parameters.RadiusOfReceptiveField;
    for (const auto& [row, kept] : sweep_->kept) {
        // Restored with setValue and a direct slider copy, bypassing moveBar's step rule.
        setValue(*row, kept.first);
        sliderOf(*row) = kept.second;
    }
    // The user's stimulus is back, so the stimulus and PSTH pages are recomputed when next shown.
    state_->StimulusStale = true;
    state_->PSTHStale = true;
    state_->DelayOrderValid = 0;
    sweep_.reset();
    return true;
}

int WebNeuron::experimentDone() const
{
    return state_->ExperimentIndex;
}

int WebNeuron::experimentTotal() const
{
    // During a run the total comes from the sweep; afterwards it equals the done count.
    return sweep_ ? sweep_->run->radiiTotal() : state_->ExperimentIndex;
}

std::string WebNeuron::startMystery(std::uint64_t seed)
{
    if (sweep_)
        return "";
    mystery_ = drawMysteryNeuron(seed);
    applyMysteryNeuron(*mystery_, state_->parameters);
    // As the neuron's reset does: each slider, then the whole chain.
    for (const ParameterRow& row : parameterTable())
        if (row.hasEditor && row.page == Page::ReceptiveField)
            moveBarToValue(row);
    run(Computation::PSTH);
    return takeMessages();
}

std::optional<MysteryNeuron> WebNeuron::revealMystery()
{
    std::optional<MysteryNeuron> shown;
    // The swap leaves mystery_ empty, which lifts the lock on the receptive-field page.
    shown.swap(mystery_);
    return shown;
}

}  // namespace tessaly
