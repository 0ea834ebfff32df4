/*
 * Decides whether two sets of computation inputs give the same receptive field, stimulus picture
 * or PSTH plot. It walks the parameter table and compares only the rows whose recomputes entry
 * names a computation the plot depends on. Each plot check widens that set: the field alone, then
 * field and stimulus, then all three. Rows marked keepsRadians compare the rotation in radians in
 * place of the row's parameter.
 */
#include "PlotSources.h"

#include "Model.h"
#include "ParameterTable.h"

#include <algorithm>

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

namespace {

// Whether every parameter whose change starts one of the computations gives the same in both;
// the rotation as the radians the pictures are drawn from.
bool sameFor(const ComputationInputs& a, const ComputationInputs& b,
             std::initializer_list<Computation> computations)
{
    for (const ParameterRow& row : parameterTable()) {
        // A row whose recomputes lies outside the list cannot change this plot, so it is skipped.
        if (std::ranges::find(computations, row.recomputes) == computations.end())
            continue;
        // The first differing row ends the check with false.
        if (row.keepsRadians ? !sameBits(a.rotationRadians, b.rotationRadians)
                             : !sameValue(row, a.parameters, b.parameters))
            return false;
    }
    return true;
}

// The field depends on the neuron alone.
bool sameNeuron(const ComputationInputs& a, const ComputationInputs& b)
{
    return sameFor(a, b, {Computation::ReceptiveField});
}

// The stimulus picture is drawn over the field.
bool sameNeuronAndStimulus(const ComputationInputs& a, const ComputationInputs& b)
{
    return sameFor(a, b, {Computation::ReceptiveField, Computation::Stimulus});
}

template <class Same>
bool sameWhenBoth(const std::optional<ComputationInputs>& a,
                  const std::optional<ComputationInputs>& b, Same same)
{
    // Two absent inputs count as the same, since neither plot was built; one absent and one
    // present differ.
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
        return sameFor(x, y,
                       {Computation::ReceptiveField, Computation::Stimulus, Computation::PSTH});
    });
}

}  // namespace tessaly
