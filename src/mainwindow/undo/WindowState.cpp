#include "WindowState.h"

#include "NumberText.h"

namespace tessaly {

namespace {

bool sameParameters(const Parameters& a, const Parameters& b)
{
    if (!sameMembers(a, b,
                     {&Parameters::RadiusOfReceptiveField, &Parameters::DistanceToSoma,
                      &Parameters::ExponentialDecay, &Parameters::Parameter1,
                      &Parameters::Parameter2, &Parameters::RadiusOfStimulus,
                      &Parameters::StimulusXOffset, &Parameters::StimulusYOffset,
                      &Parameters::StimulusRotationAngle, &Parameters::SpontaneousActivity,
                      &Parameters::TimeScale}))
        return false;
    for (std::int32_t Parameters::*member :
         {&Parameters::StimulusType, &Parameters::InvertedStimulus,
          &Parameters::turn_off_signal_PSTH_response,
          &Parameters::begin_PSTH_circular_stimulus_of_variable_radius_experiment,
          &Parameters::end_PSTH_circular_stimulus_of_variable_radius_experiment,
          &Parameters::ActivePage})
        if (a.*member != b.*member)
            return false;
    return true;
}

}  // namespace

bool editorDiffers(const ParameterEditor::Snapshot& a, const ParameterEditor::Snapshot& b)
{
    return !sameBits(a.value, b.value) || a.position != b.position || a.text != b.text;
}

bool settingsDiffer(const WindowState& a, const WindowState& b)
{
    if (!sameParameters(a.parameters, b.parameters) || !sameBits(a.rotationRadians, b.rotationRadians))
        return true;
    for (size_t i = 0; i < a.editors.size() && i < b.editors.size(); ++i)
        if (a.editors[i].position != b.editors[i].position)
            return true;
    return false;
}

QString settingChangeText(const QString& caption, const QString& before, const QString& after)
{
    return caption + u' ' + before + QStringLiteral(" \u2192 ") + after;
}

QString valueChangeText(const EditorSpec& spec, double before, double after)
{
    auto text = [&spec](double value) {
        return spec.integerMode() ? QString::number(static_cast<std::int32_t>(value))
                                  : formatNumber(value);
    };
    return settingChangeText(spec.caption, text(before), text(after));
}

}  // namespace tessaly
