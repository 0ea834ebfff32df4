#include "SessionOptions.h"

namespace tessaly {

namespace {

// The protocol option as --protocol and its settings would give it: a spatial frequency's
// range in stripe widths, the orientation's step as its range.
ProtocolOption protocolOptionOf(const ProtocolSettings& settings)
{
    ProtocolOption option;
    option.protocol = settings.protocol;
    if (settings.range) {
        const double scale = settings.protocol == Protocol::SpatialFrequency ? 2.0 : 1.0;
        option.range = ProtocolRangeOption{settings.range->from * scale, settings.range->to * scale,
                                           settings.range->step * scale};
    } else if (settings.protocol == Protocol::Orientation) {
        option.range = ProtocolRangeOption{0.0, 180.0, settings.stepDegrees};
    }
    option.spotSize = settings.spotSize;
    option.angleDegrees = settings.angleDegrees;
    option.gratingSize = settings.gratingSize;
    return option;
}

}  // namespace

void takeSessionDefaults(const Session& session, const QStringList& given, BatchOptions& options,
                         ProtocolOption& protocol, bool& protocolNamed)
{
    const auto open = [&given](const char* option) { return !given.contains(QLatin1String(option)); };
    if (open("--trials"))
        options.trials = session.spikes.trials;
    if (open("--seed"))
        options.seed = session.spikes.seed;
    if (open("--ms-per-unit"))
        options.msPerUnit = session.spikes.msPerUnit;

    const ProtocolSettings& lab = session.lab.settings;
    const bool labChosen = lab.protocol != Protocol::AreaSummation || lab.range || lab.trials > 0;
    // The images draw the variable-radius experiment, and a sweep's table its metrics: neither
    // takes a protocol.
    const bool protocolWanted = (!options.experimentFile.isEmpty() || options.fit)
                             && options.imageDirectory.isEmpty() && options.tableFile.isEmpty();
    if (protocolNamed || !labChosen || !protocolWanted)
        return;
    protocol = protocolOptionOf(lab);
    protocolNamed = true;
    if (open("--trials"))
        options.protocolTrials = lab.trials;
}

}  // namespace tessaly
