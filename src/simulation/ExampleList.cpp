/*
 * Holds the fixed table of bundled examples and offers two ways into it: the whole table as a span
 * in declaration order, and a linear search by exact name. Each entry's title and description are
 * wrapped in TESSALY_TRANSLATE_NOOP under the "Example" context, so the table holds plain English
 * literals. The entries are compile-time constants with static storage, so the span and the
 * pointers handed out refer straight into the array and stay valid for the whole run; callers own
 * nothing and free nothing.
 */
#include "ExampleList.h"

#include "TranslateMarker.h"

#include <algorithm>

namespace tessaly {

namespace {

// Each description is a claim that the example tests compute and check; the numbers in it
// are what the model gives for the example's parameters. Titles and descriptions stay English
// here (the batch tool lists them so); the window shows them translated.
constexpr ExampleEntry Examples[] = {
    {"default", TESSALY_TRANSLATE_NOOP("Example", "Default neuron"),
     TESSALY_TRANSLATE_NOOP("Example",
     "An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that "
     "ends at radius 106; the spot above the centre excites it.")},
    {"small-field", TESSALY_TRANSLATE_NOOP("Example", "Small receptive field"),
     TESSALY_TRANSLATE_NOOP("Example",
     "A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to "
     "radius 30: the same spot now falls mostly on the OFF surround and the neuron "
     "fires below its spontaneous rate.")},
    {"large-field", TESSALY_TRANSLATE_NOOP("Example", "Large receptive field"),
     TESSALY_TRANSLATE_NOOP("Example",
     "A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: "
     "the spot lies inside the ON centre and the response rises to a sustained "
     "plateau without a transient.")},
    {"off-centre", TESSALY_TRANSLATE_NOOP("Example", "OFF-centre neuron"),
     TESSALY_TRANSLATE_NOOP("Example",
     "With the soma 40 pixels away the wave reaches the centre in its negative phase: "
     "the centre is OFF (red), the surround ON (green, bright with the attenuation at "
     "0.02), and the spot lowers the firing below the spontaneous rate.")},
    {"surround-spot", TESSALY_TRANSLATE_NOOP("Example", "Spot on the surround"),
     TESSALY_TRANSLATE_NOOP("Example",
     "A small spot 65 pixels above the centre lies wholly in the OFF surround: the "
     "neuron fires below its spontaneous rate while the light is on.")},
    {"dark-spot", TESSALY_TRANSLATE_NOOP("Example", "Inverted spot over an OFF centre"),
     TESSALY_TRANSLATE_NOOP("Example",
     "An inverted stimulus lights everything except a spot over the OFF centre of "
     "the neuron above: of its field only the ON surround is lit, and the neuron "
     "fires above its spontaneous rate.")},
    {"grating-vertical", TESSALY_TRANSLATE_NOOP("Example", "Vertical grating"),
     TESSALY_TRANSLATE_NOOP("Example",
     "Vertical stripes 60 pixels wide put a dark stripe over the centre and light "
     "stripes on the surround at either side: the neuron fires below its spontaneous "
     "rate.")},
    {"grating-horizontal", TESSALY_TRANSLATE_NOOP("Example", "Horizontal grating"),
     TESSALY_TRANSLATE_NOOP("Example",
     "The same grating turned by 90 degrees lays a light stripe across the centre: "
     "the neuron is excited, with an ON transient above its sustained response.")},
    {"on-transient", TESSALY_TRANSLATE_NOOP("Example", "ON transient on a fine time scale"),
     TESSALY_TRANSLATE_NOOP("Example",
     "At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: "
     "the centre's excitation arrives first and peaks at more than twice the "
     "sustained response left once the surround's inhibition has arrived.")},
    {"area-summation",
     TESSALY_TRANSLATE_NOOP("Example",
     "Area summation and centre-surround antagonism (run the experiment)"),
     TESSALY_TRANSLATE_NOOP("Example",
     "Area summation over the sustained phase (bins 40 to 195): the response grows "
     "with the spot up to radius 31, the edge of the ON centre, and the OFF "
     "surround's antagonism then pulls it far below the spontaneous rate.")},
};

}  // namespace

// The span views the static array directly, so it never dangles, and it always holds all ten
// entries in table order, the order the menu lists them in.
std::span<const ExampleEntry> exampleEntries()
{
    return Examples;
}

const ExampleEntry* findExampleEntry(std::string_view name)
{
    // entry.name is a const char*, and comparing it with a string_view compares characters, not
    // pointers, so the match is exact and case-sensitive; if two entries shared a name, the first
    // in table order would win.
    const auto found = std::find_if(std::begin(Examples), std::end(Examples),
                                    [name](const ExampleEntry& entry) { return entry.name == name; });
    // Reaching the end means no entry matched, and the caller gets nullptr; otherwise &*found
    // points into the static array and may be kept.
    return found == std::end(Examples) ? nullptr : &*found;
}

}  // namespace tessaly
