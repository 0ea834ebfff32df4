// The browser's binding of the core: the Neuron class and the module's functions of API.md.
#include "WebNeuron.h"

#include "DataText.h"
#include "ExampleList.h"
#include "MysteryGuess.h"
#include "NumberFormat.h"
#include "ParameterFileReader.h"
#include "PicturePixels.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

using emscripten::val;

namespace tessaly {

namespace {

// A copy the caller keeps: typed arrays over the module's memory move when it grows.
val bytesCopy(const std::vector<std::uint8_t>& bytes)
{
    // The typed_memory_view only reads the vector's storage in place; slice copies the bytes into
    // an array JavaScript owns before the view can go stale.
    return val::global("Uint8Array").new_(emscripten::typed_memory_view(bytes.size(), bytes.data()))
        .call<val>("slice");
}

val doublesCopy(const std::vector<double>& values)
{
    // The same copying as bytesCopy, for doubles as a Float64Array.
    return val::global("Float64Array").new_(emscripten::typed_memory_view(values.size(), values.data()))
        .call<val>("slice");
}

// The example's parameter file, packed into the module's own file system by the build.
std::optional<std::string> exampleText(std::string_view name)
{
    // A name missing from the example list gives nullopt before any file is opened.
    if (!findExampleEntry(name))
        return std::nullopt;
    std::ifstream file("/examples/" + std::string(name) + ".txt", std::ios::binary);
    // A listed example whose file cannot be opened also gives nullopt, which loadExample reports
    // as no such example.
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    // The whole file is read in binary mode, so its line endings reach readParameterFile
    // unchanged.
    text << file.rdbuf();
    return text.str();
}

double elapsedMilliseconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// The JavaScript face of one neuron.
class Neuron {
public:
    // Keys come in settings order, the same order parameterValues and setParameterValues walk.
    val parameterKeys() const
    {
        val keys = val::array();
        for (const ParameterRow* row : parametersInSettingsOrder())
            keys.call<void>("push", std::string(row->key));
        return keys;
    }

    val parameterInfo(const std::string& key) const
    {
        // An unknown key gives null instead of an object, so the caller can test for it.
        const ParameterRow* row = findParameterRow(key);
        if (!row)
            return val::null();
        val info = val::object();
        info.set("key", std::string(row->key));
        info.set("caption", std::string(row->caption));
        info.set("unit", std::string(row->unit));
        // Parameters without an editor get an empty page name.
        info.set("page", row->hasEditor ? pageName(row->page) : "");
        info.set("hasEditor", row->hasEditor);
        info.set("displayOnly", row->displayOnly);
        info.set("integer", row->type == ValueType::Integer);
        // Slider fields appear only for parameters with a slider, which holds integer positions
        // with value = position / scale; for example scale 10 and positions 0 .. 600 give 0 .. 60
        // in steps of 0.1.
        if (const WebNeuron::Slider* slider = neuron_.slider(key)) {
            info.set("minimum", double(slider->minimum) / slider->scale);
            info.set("maximum", double(slider->maximum) / slider->scale);
            info.set("step", 1.0 / slider->scale);
            info.set("position", slider->position);
            info.set("scale", slider->scale);
        }
        info.set("value", neuron_.value(*row));
        info.set("text", text(key));
        return info;
    }

    double value(const std::string& key) const
    {
        const ParameterRow* row = findParameterRow(key);
        // An unknown key gives NaN.
        return row ? neuron_.value(*row) : std::numeric_limits<double>::quiet_NaN();
    }

    std::string text(const std::string& key) const
    {
        const ParameterRow* row = findParameterRow(key);
        if (!row)
            return "";
        // Integer parameters are cut to 32 bits before printing; floating ones use the program's
        // own number format.
        return row->type == ValueType::Float ? numberText(neuron_.value(*row))
                                             : std::to_string(static_cast<std::int32_t>(neuron_.value(*row)));
    }

    std::string setParameter(const std::string& key, const std::string& text) { return neuron_.setParameter(key, text); }
    std::string sliderValue(const std::string& key, double position)
    {
        const WebNeuron::Slider* slider = neuron_.slider(key);
        if (!slider)
            return "";
        // The value is scaled and floored back to a position: 2.57 at scale 10 becomes position
        // 25. A key without a slider returns an empty string with nothing moved.
        return neuron_.moveSlider(key, floorToInt(position * slider->scale));
    }

    val parameterValues() const
    {
        val values = val::object();
        for (const ParameterRow* row : parametersInSettingsOrder())
            values.set(std::string(row->key), neuron_.value(*row));
        return values;
    }

    std::string setParameterValues(val values)
    {
        // The copy starts from the current parameters, so keys the object omits, or gives as null
        // or undefined, keep their values.
        Parameters parameters = neuron_.state().parameters;
        for (const ParameterRow* row : parametersInSettingsOrder()) {
            const val given = values[std::string(row->key)];
            if (given.isUndefined() || given.isNull())
                continue;
            // The row's member pointer selects which field of the copy is written, by the row's
            // value type.
            if (row->type == ValueType::Float)
                parameters.*row->number = given.as<double>();
            else
                parameters.*row->integer = given.as<std::int32_t>();
        }
        // All values are applied together in one loadParameters call, whose message is returned.
        return neuron_.loadParameters(parameters);
    }

    std::string showPage(const std::string& name)
    {
        // Only these four pages can be asked for by name; any other name gets the message below
        // and nothing is brought up to date.
        for (const Page page : {Page::ReceptiveField, Page::Stimulus, Page::PSTH, Page::Experiment})
            if (name == pageName(page))
                return neuron_.bringUpToDate(page);
        return "There is no page \"" + name + "\".";
    }

    // Each picture as its page shows it.
    val fieldRGBA()
    {
        // The page is brought up to date first so the copied picture matches the current
        // parameters.
        neuron_.bringUpToDate(Page::ReceptiveField);
        return bytesCopy(neuron_.fieldRgba());
    }
    val stimulusRGBA()
    {
        neuron_.bringUpToDate(Page::Stimulus);
        return bytesCopy(neuron_.stimulusRgba());
    }
    // Reads the radius the field was last built with from the cache, without building anything.
    double fieldRadius() const { return neuron_.state().cache.RadiusOfReceptiveFieldBuilt; }

    val stimulusCentre() const
    {
        const StimulusCentre centre = tessaly::stimulusCentre(neuron_.state().parameters);
        val point = val::object();
        point.set("x", centre.x);
        point.set("y", centre.y);
        return point;
    }

    std::string computePsth() { return neuron_.computePsth(); }
    val psthValues() const { return doublesCopy(neuron_.state().PSTHValues); }
    bool psthComputed() const { return neuron_.psthShown(); }

    // What the desktop's PSTH plot marks: the bins computed (0 .. computedBins - 1, the rest
    // hold the spontaneous activity alone) and the stimulus switched on at time 0 and off at
    // switchOffTime, in bin switchOffBin.
    val psthTiming() const
    {
        const ModelState& state = neuron_.state();
        val timing = val::object();
        timing.set("computedBins", state.ComputedBinCount);
        timing.set("switchOnBin", 0);
        // The switch-off bin is the parameter exactly as set.
        timing.set("switchOffBin", state.parameters.turn_off_signal_PSTH_response);
        timing.set("switchOffTime", state.TurnOffTime);
        timing.set("timeScale", state.parameters.TimeScale);
        return timing;
    }

    val psthTableRows() const
    {
        val rows = val::array();
        // The table stays empty until a PSTH has been shown.
        if (!neuron_.psthShown())
            return rows;
        const std::vector<double>& values = neuron_.state().PSTHValues;
        // Bin 0 is not tabulated; row i shows bin i.
        for (size_t bin = 1; bin < values.size(); ++bin) {
            val row = val::array();
            row.call<void>("push", std::to_string(bin));
            row.call<void>("push", numberText(values[bin]));
            rows.call<void>("push", row);
        }
        return rows;
    }

    // As Save PSTH data: the PSTH brought up to date first.
    std::string psthDataText()
    {
        // The PSTH is brought up to date before its values are read.
        neuron_.bringUpToDate(Page::PSTH);
        // Each value goes on its own numbered line, number and value separated by ", ".
        return numberedLinesText(neuron_.state().PSTHValues, ", ");
    }

    std::string experimentBegin() { return neuron_.experimentBegin(); }

    val experimentStep(int count)
    {
        // count bounds the work of this call; the returned flag tells whether the sweep has
        // finished, while done and total let the page show progress.
        const bool finished = neuron_.experimentStep(count);
        val progress = val::object();
        progress.set("done", neuron_.experimentDone());
        progress.set("total", neuron_.experimentTotal());
        progress.set("finished", finished);
        return progress;
    }

    val experimentValues() const { return doublesCopy(neuron_.state().ExperimentValues); }
    std::string experimentCsvText() const
    {
        // Comma-separated, with the radius taken from experimentFieldRadius() and not from the
        // current parameters.
        return experimentTableText(neuron_.state().ExperimentValues, neuron_.experimentFieldRadius(), ',');
    }
    std::string experimentDataText() const { return numberedLinesText(neuron_.state().ExperimentValues, ", "); }

    std::string readParameterFile(const std::string& text, const std::string& fileName)
    {
        return neuron_.readParameterFile(text, fileName);
    }
    std::string parameterFileText() const { return neuron_.parameterFileText(); }

    std::string loadExample(const std::string& name)
    {
        const std::optional<std::string> file = exampleText(name);
        if (!file)
            return "There is no example \"" + name + "\".";
        // The example name with ".txt" is passed as the file name that messages show.
        return neuron_.readParameterFile(*file, name + ".txt");
    }

    std::string startMystery(double seed)
    {
        // Written so that NaN fails the range test as well; a fractional seed such as 12.5 is
        // refused with the same message.
        if (!(seed >= double(SmallestTypedSeed) && seed <= double(LargestTypedSeed)) || seed != std::floor(seed))
            return typedSeedRangeMessage();
        return neuron_.startMystery(static_cast<std::uint64_t>(seed));
    }

    bool mysteryActive() const { return neuron_.mystery().has_value(); }

    val judgeGuess(double radius, bool onCentre) const
    {
        // Without a running mystery the answer is null.
        if (!neuron_.mystery())
            return val::null();
        // The guess is judged against the hidden radius and centre type, which are only read here;
        // the mystery stays active.
        const GuessVerdict verdict =
            tessaly::judgeGuess({radius, onCentre}, neuron_.mystery()->radius, neuron_.mystery()->onCentre);
        val answer = val::object();
        answer.set("text", verdict.text);
        answer.set("closeness", verdict.closeness);
        return answer;
    }

    val revealMystery()
    {
        const std::optional<MysteryNeuron> neuron = neuron_.revealMystery();
        // Nothing to reveal gives null.
        if (!neuron)
            return val::null();
        val answer = val::object();
        // The 64-bit seed becomes a JavaScript number, exact only up to 2^53.
        answer.set("seed", static_cast<double>(neuron->seed));
        answer.set("DistanceToSoma", neuron->DistanceToSoma);
        answer.set("ExponentialDecay", neuron->ExponentialDecay);
        answer.set("Parameter1", neuron->Parameter1);
        answer.set("Parameter2", neuron->Parameter2);
        answer.set("radius", neuron->radius);
        answer.set("onCentre", neuron->onCentre);
        answer.set("answerLine", mysteryAnswerLine(*neuron));
        return answer;
    }

private:
    WebNeuron neuron_;
};

// One object per example, in the list's order, with its name, title and description.
val exampleList()
{
    val list = val::array();
    for (const ExampleEntry& entry : exampleEntries()) {
        val example = val::object();
        example.set("name", std::string(entry.name));
        example.set("title", std::string(entry.title));
        example.set("description", std::string(entry.description));
        list.call<void>("push", example);
    }
    return list;
}

double freshSeed()
{
    // Returned as a double because JavaScript numbers are doubles; a seed above 2^53 would be
    // rounded.
    return static_cast<double>(freshMysterySeed());
}

// The seeds startMystery takes, and its message for any other.
val typedSeedRange()
{
    val range = val::object();
    range.set("minimum", static_cast<double>(SmallestTypedSeed));
    range.set("maximum", static_cast<double>(LargestTypedSeed));
    range.set("message", typedSeedRangeMessage());
    return range;
}

// Larger files are refused unread, with the desktop's message.
double parameterFileSizeLimit()
{
    // Passed as a double, JavaScript's number type.
    return static_cast<double>(ParameterFileSizeLimit);
}

std::string tooLargeMessage(const std::string& fileName)
{
    return parameterFileTooLargeMessage(fileName);
}

// Mean milliseconds per computePsth on a fresh neuron; alternating DistanceToSoma between 18 and
// 19 makes every call rebuild the field. A repeats of 0 or less divides by 1 instead of zero.
double timePsth(int repeats)
{
    WebNeuron neuron;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) {
        // A new field each time, as a changed neuron parameter would ask for.
        neuron.setParameter("DistanceToSoma", i % 2 ? "18" : "19");
        neuron.computePsth();
    }
    return elapsedMilliseconds(start) / std::max(repeats, 1);
}

double timeExperiment()
{
    WebNeuron neuron;
    const auto start = std::chrono::steady_clock::now();
    neuron.experimentBegin();
    // Steps in chunks of 2^20 until finished; the time measured includes experimentBegin.
    while (!neuron.experimentStep(1 << 20)) {
    }
    return elapsedMilliseconds(start);
}

}  // namespace tessaly

EMSCRIPTEN_BINDINGS(tessaly)
{
    using namespace tessaly;
    // Exposes Neuron to JavaScript as class Neuron with a no-argument constructor, each method
    // under its C++ name.
    emscripten::class_<Neuron>("Neuron")
        .constructor<>()
        .function("parameterKeys", &Neuron::parameterKeys)
        .function("parameterInfo", &Neuron::parameterInfo)
        .function("value", &Neuron::value)
        .function("text", &Neuron::text)
        .function("setParameter", &Neuron::setParameter)
        .function("sliderValue", &Neuron::sliderValue)
        .function("parameterValues", &Neuron::parameterValues)
        .function("setParameterValues", &Neuron::setParameterValues)
        .function("fieldRGBA", &Neuron::fieldRGBA)
        .function("stimulusRGBA", &Neuron::stimulusRGBA)
        .function("fieldRadius", &Neuron::fieldRadius)
        .function("stimulusCentre", &Neuron::stimulusCentre)
        .function("showPage", &Neuron::showPage)
        .function("computePsth", &Neuron::computePsth)
        .function("psthValues", &Neuron::psthValues)
        .function("psthComputed", &Neuron::psthComputed)
        .function("psthTiming", &Neuron::psthTiming)
        .function("psthTableRows", &Neuron::psthTableRows)
        .function("psthDataText", &Neuron::psthDataText)
        .function("experimentBegin", &Neuron::experimentBegin)
        .function("experimentStep", &Neuron::experimentStep)
        .function("experimentValues", &Neuron::experimentValues)
        .function("experimentCsvText", &Neuron::experimentCsvText)
        .function("experimentDataText", &Neuron::experimentDataText)
        .function("readParameterFile", &Neuron::readParameterFile)
        .function("parameterFileText", &Neuron::parameterFileText)
        .function("loadExample", &Neuron::loadExample)
        .function("startMystery", &Neuron::startMystery)
        .function("mysteryActive", &Neuron::mysteryActive)
        .function("judgeGuess", &Neuron::judgeGuess)
        .function("revealMystery", &Neuron::revealMystery);
    emscripten::function("exampleList", &exampleList);
    // Two functions are renamed for JavaScript: freshMysterySeed calls freshSeed and
    // parameterFileTooLargeMessage calls tooLargeMessage; the rest keep their names.
    emscripten::function("freshMysterySeed", &freshSeed);
    emscripten::function("typedSeedRange", &typedSeedRange);
    emscripten::function("parameterFileSizeLimit", &parameterFileSizeLimit);
    emscripten::function("parameterFileTooLargeMessage", &tooLargeMessage);
    emscripten::function("timePsth", &timePsth);
    emscripten::function("timeExperiment", &timeExperiment);
}
