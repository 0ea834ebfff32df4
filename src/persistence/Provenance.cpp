#include "Provenance.h"

#include "MysteryNeuron.h"
#include "ParameterKeys.h"

#include <cmath>
#include <limits>

namespace tessaly {

namespace {

// The keys a mapping exercise keeps secret: every value the hidden neuron sets (found by
// setting a neuron of NaNs), and the switch-off bin, which its longest delay decides.
bool hiddenByMystery(const ParameterKey& key)
{
    if (key.key == QLatin1String("turn_off_signal_PSTH_response"))
        return true;
    if (key.type != ValueType::Float)
        return false;
    constexpr double unset = std::numeric_limits<double>::quiet_NaN();
    MysteryNeuron probe;
    probe.DistanceToSoma = probe.ExponentialDecay = probe.Parameter1 = probe.Parameter2 = probe.radius = unset;
    Parameters parameters;
    applyMysteryNeuron(probe, parameters);
    return std::isnan(parameters.*key.floatMember);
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
    for (const ParameterKey& key : parameterKeys())
        if (!provenance.mysterySeed || !hiddenByMystery(key))
            text += key.key + u'=' + parameterText(provenance.parameters, key) + u'\n';
    if (!provenance.protocol.isEmpty())
        text += QStringLiteral("Protocol=") + provenance.protocol + u'\n';
    if (provenance.seed)
        text += QStringLiteral("Seed=%1\n").arg(*provenance.seed);
    return text;
}

}  // namespace tessaly
