#pragma once

namespace tessaly {

// Plot pages by their ActivePage number; the tab order of the window differs.
enum class Page { ReceptiveField = 1, Stimulus = 2, PSTH = 3, Experiment = 4 };

}  // namespace tessaly
