#include "ParameterCaptions.h"

#include "NumberText.h"

#include <QStringList>

#include <bit>

namespace tessaly {

namespace {

using P = Parameters;

ParameterCaption number(const char* caption, double P::*member, bool psth, bool experiment,
                        bool gratingOnly = false)
{
    return {QLatin1String(caption), CaptionValue::Number, member, nullptr, psth, experiment,
            gratingOnly};
}

ParameterCaption integer(const char* caption, CaptionValue value, std::int32_t P::*member,
                         bool psth, bool experiment)
{
    return {QLatin1String(caption), value, nullptr, member, psth, experiment, false};
}

const ParameterCaption Captions[] = {
    // Derived from the neuron by every build: never a difference of its own.
    number("Radius of receptive field", &P::RadiusOfReceptiveField, false, false),
    number("Dendritic attenuation (exponential decay constant)", &P::ExponentialDecay, true, true),
    number("Distance to soma", &P::DistanceToSoma, true, true),
    number("Parameter #1", &P::Parameter1, true, true),
    number("Parameter #2", &P::Parameter2, true, true),
    integer("Stimulus type", CaptionValue::StimulusKind, &P::StimulusType, true, true),
    number("Size of stimulus", &P::RadiusOfStimulus, true, false),
    number("Stimulus X offset", &P::StimulusXOffset, true, false),
    number("Stimulus Y offset", &P::StimulusYOffset, true, false),
    number("Rotation of stimulus (degrees)", &P::StimulusRotationAngle, true, true, true),
    integer("Inverted stimulus", CaptionValue::Switch, &P::InvertedStimulus, true, true),
    number("Spontaneous activity", &P::SpontaneousActivity, true, true),
    number("Time scale", &P::TimeScale, true, true),
    integer("begin from (PSTH output starting point)", CaptionValue::Integer,
            &P::begin_PSTH_circular_stimulus_of_variable_radius_experiment, false, true),
    integer("end at (PSTH output ending point)", CaptionValue::Integer,
            &P::end_PSTH_circular_stimulus_of_variable_radius_experiment, false, true),
};

// Bit for bit, so that a NaN typed into both sets counts as the same value.
bool differs(const ParameterCaption& entry, const Parameters& a, const Parameters& b)
{
    if (entry.number)
        return std::bit_cast<std::uint64_t>(a.*entry.number) != std::bit_cast<std::uint64_t>(b.*entry.number);
    return a.*entry.integer != b.*entry.integer;
}

QString captionWithValue(const ParameterCaption& entry, const Parameters& p)
{
    switch (entry.value) {
    case CaptionValue::Number:
        return entry.caption + u' ' + formatNumber(p.*entry.number);
    case CaptionValue::Integer:
        return entry.caption + u' ' + QString::number(p.*entry.integer);
    case CaptionValue::StimulusKind:
        return stimulusKindCaption(p.*entry.integer);
    case CaptionValue::Switch:
        break;
    }
    return entry.caption + (p.*entry.integer != 0 ? QLatin1String(" on") : QLatin1String(" off"));
}

}  // namespace

std::span<const ParameterCaption> parameterCaptions() { return Captions; }

QString stimulusKindCaption(std::int32_t stimulusType)
{
    return stimulusType == GratingStimulus ? QStringLiteral("Grating stimulus")
                                           : QStringLiteral("Circular stimulus");
}

QString pinDifferenceText(const Parameters& pinned, const Parameters& current, Page page)
{
    const bool grating = pinned.StimulusType == GratingStimulus || current.StimulusType == GratingStimulus;
    QStringList differences;
    for (const ParameterCaption& entry : Captions) {
        const bool shapes = page == Page::Experiment ? entry.shapesExperiment : entry.shapesPSTH;
        if (shapes && (grating || !entry.gratingOnly) && differs(entry, pinned, current))
            differences.append(captionWithValue(entry, pinned));
    }
    return differences.isEmpty() ? QStringLiteral("Same parameters") : differences.join(QLatin1String(", "));
}

}  // namespace tessaly
