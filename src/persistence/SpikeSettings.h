#pragma once

#include "SpikeTrains.h"

#include <cstdint>

namespace tessaly {

class IniDocument;

// The spike controls of the PSTH page, kept from one run to the next in a section of their own
// ("Spikes"). A settings file stays as it was until the user changes one of them from its
// default: only then is the section written, with all four keys.
struct SpikeSettings {
    bool showRaster = false;
    int trials = DefaultTrials;
    std::uint64_t seed = DefaultSpikeSeed;
    double msPerUnit = DefaultMsPerUnit;
    bool operator==(const SpikeSettings&) const = default;
};

inline constexpr char SpikeSettingsSection[] = "Spikes";

// Each key with its default when missing or unparsable; values are not limited here.
SpikeSettings readSpikeSettings(const IniDocument& document);

// Writes the keys whose stored value differs, once the section exists or the settings differ
// from the defaults; otherwise leaves the document as it is.
void writeSpikeSettings(IniDocument& document, const SpikeSettings& settings);

}  // namespace tessaly
