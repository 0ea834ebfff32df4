#include "ParameterKeys.h"

#include "IniDocument.h"
#include "NumberText.h"

#include <algorithm>
#include <array>

namespace tessaly {

namespace {

constexpr ParameterKey floatKey(const char* section, const char* key, double Parameters::*member)
{
    return {QLatin1String(section), QLatin1String(key), ValueType::Float, member, nullptr};
}

constexpr ParameterKey integerKey(const char* section, const char* key,
                                  std::int32_t Parameters::*member)
{
    return {QLatin1String(section), QLatin1String(key), ValueType::Integer, nullptr, member};
}

using P = Parameters;

constexpr std::array Keys{
    floatKey("ReceptiveField", "RadiusOfReceptiveField", &P::RadiusOfReceptiveField),
    floatKey("ReceptiveField", "DistanceToSoma", &P::DistanceToSoma),
    floatKey("ReceptiveField", "ExponentialDecay", &P::ExponentialDecay),
    floatKey("ReceptiveField", "Parameter1", &P::Parameter1),
    floatKey("ReceptiveField", "Parameter2", &P::Parameter2),
    floatKey("Stimulus", "RadiusOfStimulus", &P::RadiusOfStimulus),
    floatKey("Stimulus", "StimulusXOffset", &P::StimulusXOffset),
    floatKey("Stimulus", "StimulusYOffset", &P::StimulusYOffset),
    integerKey("Stimulus", "StimulusType", &P::StimulusType),
    floatKey("Stimulus", "StimulusRotationAngle", &P::StimulusRotationAngle),
    integerKey("Stimulus", "InvertedStimulus", &P::InvertedStimulus),
    integerKey("TessalyDemo", "ActivePage", &P::ActivePage),
    floatKey("PSTH", "SpontaneousActivity", &P::SpontaneousActivity),
    floatKey("PSTH", "TimeScale", &P::TimeScale),
    integerKey("CircularStimulusExperiment", "turn_off_signal_PSTH_response",
               &P::turn_off_signal_PSTH_response),
    integerKey("CircularStimulusExperiment",
               "begin_PSTH_circular_stimulus_of_variable_radius_experiment",
               &P::begin_PSTH_circular_stimulus_of_variable_radius_experiment),
    integerKey("CircularStimulusExperiment",
               "end_PSTH_circular_stimulus_of_variable_radius_experiment",
               &P::end_PSTH_circular_stimulus_of_variable_radius_experiment),
};

// Parses text as the key's type and stores it; false when it is no such number.
bool assign(Parameters& parameters, const ParameterKey& key, const QString& text)
{
    if (key.type == ValueType::Float) {
        const std::optional<double> number = parseNumber(text);
        if (number)
            parameters.*key.floatMember = *number;
        return number.has_value();
    }
    const std::optional<std::int32_t> number = parseInteger(text);
    if (number)
        parameters.*key.integerMember = *number;
    return number.has_value();
}

}  // namespace

std::span<const ParameterKey> parameterKeys()
{
    return Keys;
}

std::vector<const ParameterKey*> settingsSaveOrder()
{
    const ParameterKey* page = findParameterKey(QStringLiteral("ActivePage"));
    std::vector<const ParameterKey*> order{page};
    for (const ParameterKey& key : Keys)
        if (&key != page)
            order.push_back(&key);
    return order;
}

const ParameterKey* findParameterKey(const QString& name)
{
    for (const ParameterKey& key : Keys)
        if (name.compare(key.key, Qt::CaseInsensitive) == 0)
            return &key;
    return nullptr;
}

Parameters readParameters(const IniDocument& document)
{
    Parameters parameters = DefaultParameters;
    for (const ParameterKey& key : Keys)
        if (const std::optional<QString> text = document.value(key.section, key.key))
            assign(parameters, key, *text);
    return parameters;
}

bool holdsParameterKeys(const IniDocument& document)
{
    return std::any_of(std::begin(Keys), std::end(Keys), [&document](const ParameterKey& key) {
        return document.contains(key.section, key.key);
    });
}

QString parameterText(const Parameters& parameters, const ParameterKey& key)
{
    return key.type == ValueType::Float ? formatNumber(parameters.*key.floatMember)
                                        : QString::number(parameters.*key.integerMember);
}

Result<void> setParameter(Parameters& parameters, const QString& key, const QString& valueText)
{
    const ParameterKey* entry = findParameterKey(key);
    if (!entry)
        return Failure{QStringLiteral("Unknown parameter \"%1\"").arg(key)};
    if (assign(parameters, *entry, valueText.trimmed()))
        return {};
    return Failure{QStringLiteral("%1: %2").arg(
        entry->key, entry->type == ValueType::Float ? invalidFloatMessage(valueText)
                                                    : invalidIntegerMessage(valueText))};
}

}  // namespace tessaly
