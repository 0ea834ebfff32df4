#pragma once

#include "Parameters.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessaly {

// The version of the program, as --version and the About box show it.
QString programVersion();

// Where a picture or a run came from: the parameters that made it, and where they apply, the
// lab's protocol with its settings and the seed of the random draws.
struct Provenance {
    Parameters parameters;
    QString protocol;                   // empty: no protocol applies
    std::optional<std::uint64_t> seed;  // none: nothing random was drawn
    // During a mapping exercise: the seed of the hidden neuron, whose own values are left out.
    std::optional<std::uint64_t> mysterySeed;
};

// The text that vector pictures carry: "Tessaly VERSION" on the first line, then one
// "KEY=VALUE" line per parameter as --set takes it, then "Protocol=..." and "Seed=..." where
// they apply. The window and the batch tool write the same text for the same picture.
QString provenanceText(const Provenance& provenance);

}  // namespace tessaly
