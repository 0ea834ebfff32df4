#include "Examples.h"

#include "ParameterFile.h"

namespace tessaly {

namespace {

Example example(const char* name, const char* title, const char* description)
{
    const QString fileName = QLatin1String(name);
    return {fileName, QString::fromUtf8(title), QString::fromUtf8(description),
            QStringLiteral(":/examples/") + fileName + QStringLiteral(".txt")};
}

// Each description is a claim that the example tests compute and check; the numbers in it
// are what the model gives for the example's parameters. Titles and descriptions stay English
// here (the batch tool lists them so); the window shows them translated.
std::vector<Example> makeExamples()
{
    return {
        example("default", QT_TRANSLATE_NOOP("Example", "Default neuron"),
                QT_TRANSLATE_NOOP("Example",
                "An ON-centre neuron: a green centre of radius 31 inside a red OFF surround that "
                "ends at radius 106; the spot above the centre excites it.")),
        example("small-field", QT_TRANSLATE_NOOP("Example", "Small receptive field"),
                QT_TRANSLATE_NOOP("Example",
                "A short dendritic wave (Parameter #1 5, Parameter #2 8) shrinks the field to "
                "radius 30: the same spot now falls mostly on the OFF surround and the neuron "
                "fires below its spontaneous rate.")),
        example("large-field", QT_TRANSLATE_NOOP("Example", "Large receptive field"),
                QT_TRANSLATE_NOOP("Example",
                "A faster dendritic wave (Parameter #1 22) stretches the field to radius 214: "
                "the spot lies inside the ON centre and the response rises to a sustained "
                "plateau without a transient.")),
        example("off-centre", QT_TRANSLATE_NOOP("Example", "OFF-centre neuron"),
                QT_TRANSLATE_NOOP("Example",
                "With the soma 40 pixels away the wave reaches the centre in its negative phase: "
                "the centre is OFF (red), the surround ON (green, bright with the attenuation at "
                "0.02), and the spot lowers the firing below the spontaneous rate.")),
        example("surround-spot", QT_TRANSLATE_NOOP("Example", "Spot on the surround"),
                QT_TRANSLATE_NOOP("Example",
                "A small spot 65 pixels above the centre lies wholly in the OFF surround: the "
                "neuron fires below its spontaneous rate while the light is on.")),
        example("dark-spot", QT_TRANSLATE_NOOP("Example", "Inverted spot over an OFF centre"),
                QT_TRANSLATE_NOOP("Example",
                "An inverted stimulus lights everything except a spot over the OFF centre of "
                "the neuron above: of its field only the ON surround is lit, and the neuron "
                "fires above its spontaneous rate.")),
        example("grating-vertical", QT_TRANSLATE_NOOP("Example", "Vertical grating"),
                QT_TRANSLATE_NOOP("Example",
                "Vertical stripes 60 pixels wide put a dark stripe over the centre and light "
                "stripes on the surround at either side: the neuron fires below its spontaneous "
                "rate.")),
        example("grating-horizontal", QT_TRANSLATE_NOOP("Example", "Horizontal grating"),
                QT_TRANSLATE_NOOP("Example",
                "The same grating turned by 90 degrees lays a light stripe across the centre: "
                "the neuron is excited, with an ON transient above its sustained response.")),
        example("on-transient", QT_TRANSLATE_NOOP("Example", "ON transient on a fine time scale"),
                QT_TRANSLATE_NOOP("Example",
                "At 0.05 time units per bin a centred spot of radius 50 shows the ON transient: "
                "the centre's excitation arrives first and peaks at more than twice the "
                "sustained response left once the surround's inhibition has arrived.")),
        example("area-summation",
                QT_TRANSLATE_NOOP("Example",
                "Area summation and centre-surround antagonism (run the experiment)"),
                QT_TRANSLATE_NOOP("Example",
                "Area summation over the sustained phase (bins 40 to 195): the response grows "
                "with the spot up to radius 31, the edge of the ON centre, and the OFF "
                "surround's antagonism then pulls it far below the spontaneous rate.")),
    };
}

}  // namespace

const std::vector<Example>& examples()
{
    static const std::vector<Example> all = makeExamples();
    return all;
}

const Example* findExample(const QString& name)
{
    for (const Example& example : examples())
        if (example.name == name)
            return &example;
    return nullptr;
}

Result<ParameterFileRead> readExample(const Example& example)
{
    return readParameterFile(example.resourcePath);
}

}  // namespace tessaly
