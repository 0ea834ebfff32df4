#pragma once

namespace tessaly {

// The computation an editor starts on Return and on releasing its track bar.
enum class Computation { None, ReceptiveField, Stimulus, PSTH };

}  // namespace tessaly
