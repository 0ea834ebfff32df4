#include "PlotSources.h"

#include "Model.h"

#include <bit>
#include <cstdint>

namespace tessaly {

ComputationInputs inputsOf(const Model& model)
{
    return {model.parameters, model.StimulusRotationRadians};
}

bool sameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

bool sameMembers(const Parameters& a, const Parameters& b,
                 std::initializer_list<double Parameters::*> members)
{
    for (double Parameters::*member : members)
        if (!sameBits(a.*member, b.*member))
            return false;
    return true;
}

namespace {

// The field depends on the neuron alone.
bool sameNeuron(const ComputationInputs& a, const ComputationInputs& b)
{
    return sameMembers(a.parameters, b.parameters,
                       {&Parameters::DistanceToSoma, &Parameters::ExponentialDecay,
                        &Parameters::Parameter1, &Parameters::Parameter2});
}

// The stimulus picture is drawn over the field.
bool sameNeuronAndStimulus(const ComputationInputs& a, const ComputationInputs& b)
{
    return sameNeuron(a, b)
        && sameMembers(a.parameters, b.parameters,
                       {&Parameters::RadiusOfStimulus, &Parameters::StimulusXOffset,
                        &Parameters::StimulusYOffset})
        && a.parameters.StimulusType == b.parameters.StimulusType
        && a.parameters.InvertedStimulus == b.parameters.InvertedStimulus
        && sameBits(a.rotationRadians, b.rotationRadians);
}

template <class Same>
bool sameWhenBoth(const std::optional<ComputationInputs>& a,
                  const std::optional<ComputationInputs>& b, Same same)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return same(*a, *b);
}

}  // namespace

bool sameReceptiveField(const std::optional<ComputationInputs>& a,
                        const std::optional<ComputationInputs>& b)
{
    return sameWhenBoth(a, b, sameNeuron);
}

bool sameStimulus(const std::optional<ComputationInputs>& a,
                  const std::optional<ComputationInputs>& b)
{
    return sameWhenBoth(a, b, sameNeuronAndStimulus);
}

bool samePsthPlot(const std::optional<ComputationInputs>& a,
                  const std::optional<ComputationInputs>& b)
{
    return sameWhenBoth(a, b, [](const ComputationInputs& x, const ComputationInputs& y) {
        return sameNeuronAndStimulus(x, y)
            && sameMembers(x.parameters, y.parameters,
                           {&Parameters::SpontaneousActivity, &Parameters::TimeScale});
    });
}

}  // namespace tessaly
