/*
 * Writes the provenance text. It starts with a version line and then the mystery seed, if there is
 * one. Next comes one line per row of the parameter table, leaving out every value the hidden
 * neuron decides during a mapping exercise. The protocol and the seed follow when present.
 */
#include "Provenance.h"

#include "MysteryNeuron.h"
#include "NumberText.h"
#include "ParameterTable.h"

#include <cmath>
#include <limits>

namespace tessaly {

namespace {

// The values a mapping exercise keeps secret: every value the hidden neuron sets (found by
// setting a neuron of NaNs), and the switch-off bin, which its longest delay decides.
bool hiddenByMystery(const ParameterRow& row)
{
    if (row.integer == &Parameters::turn_off_signal_PSTH_response)
        return true;
    if (row.type != ValueType::Float)
        return false;
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    MysteryNeuron probe;
    // Every input of the hidden neuron is NaN here, so after applyMysteryNeuron a Float field that
    // reads NaN took its value from the neuron.
    probe.DistanceToSoma = probe.ExponentialDecay = probe.Parameter1 = probe.Parameter2 = probe.radius = unset;
    Parameters parameters;
    applyMysteryNeuron(probe, parameters);
    return std::isnan(parameters.*row.number);
}

QString valueText(const Parameters& parameters, const ParameterRow& row)
{
    // The row's type tag picks the reading: Float rows go through formatNumber, integer rows
    // through QString::number.
    return row.type == ValueType::Float ? formatNumber(parameters.*row.number)
                                        : QString::number(parameters.*row.integer);
}

}  // namespace

QString programVersion()
{
    return QStringLiteral(TESSALY_VERSION);
}

QString provenanceText(const Provenance& provenance)
{
    QString text = QStringLiteral("Tessaly ") + programVersion() + u'\n';
    if (provenance.mysterySeed)
        text += QStringLiteral("MysterySeed=%1\n").arg(*provenance.mysterySeed);
    for (const ParameterRow& row : parameterTable())
        if (!provenance.mysterySeed || !hiddenByMystery(row))
            text += QString::fromLatin1(row.key.data(), static_cast<qsizetype>(row.key.size())) + u'='
                  + valueText(provenance.parameters, row) + u'\n';
    if (!provenance.protocol.isEmpty())
        text += QStringLiteral("Protocol=") + provenance.protocol + u'\n';
    if (provenance.seed)
        text += QStringLiteral("Seed=%1\n").arg(*provenance.seed);
    return text;
}

}  // namespace tessaly
