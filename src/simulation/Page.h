#pragma once

namespace tessaly {

// Plot pages by their ActivePage number; the tab order of the window differs.
enum class Page { ReceptiveField = 1, Stimulus = 2, PSTH = 3, Experiment = 4 };

// The page's name as the code spells it: "ReceptiveField", "Stimulus", "PSTH", "Experiment".
constexpr const char* pageName(Page page)
{
    switch (page) {
    case Page::ReceptiveField:
        return "ReceptiveField";
    case Page::Stimulus:
        return "Stimulus";
    case Page::PSTH:
        return "PSTH";
    case Page::Experiment:
        break;
    }
    return "Experiment";
}

}  // namespace tessaly
