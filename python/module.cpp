// The Python module: the model's computations on NumPy arrays. Plain core only, no Qt; each
// call computes on a model of its own with the GIL released, so Python threads run in parallel.

#include "Bootstrap.h"
#include "FitData.h"
#include "HeadlessView.h"
#include "ModelState.h"
#include "ParameterFileReader.h"
#include "ParameterLimits.h"
#include "ParameterTable.h"
#include "Protocol.h"
#include "ProtocolFitter.h"
#include "RunSummary.h"
#include "SetMeasures.h"
#include "SpikeTrains.h"

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace py = pybind11;
using namespace pybind11::literals;
using namespace tessaly;

namespace {

// The model's messages (an unusable time scale, a stimulus that covers nothing) are no
// errors: they are kept while the GIL is released and become Python warnings afterwards.
class CollectingView : public HeadlessView {
public:
    // Called by the model while it computes, with the GIL released, so it only stores the text and
    // touches no Python object.
    void report(const std::string& message) override { messages.push_back(message); }

    // One entry per report, in the order the model reported them. Each computation makes its own
    // view (computedModel makes one, and so does each set of a sweep), so no lock guards the
    // vector.
    std::vector<std::string> messages;
};

// As the batch tool prints them: line feeds alone in a single run; in a sweep one line each,
// after the set's index.
void warn(const std::vector<std::string>& messages, const std::string& prefix = {},
          const std::string& lineBreak = "\n")
{
    // Taken by value so that the line breaks can be rewritten in a copy without changing the
    // caller's vector.
    for (std::string message : messages) {
        // The search resumes where the replacement starts. Neither "\n" nor " " contains "\r\n",
        // so nothing is replaced twice. Example: "a\r\nb" becomes "a\nb" in a single run and "a b"
        // in a sweep.
        for (size_t at = message.find("\r\n"); at != std::string::npos; at = message.find("\r\n", at))
            message.replace(at, 2, lineBreak);
        // PyErr_WarnEx returns nonzero when a warnings filter turns the warning into an exception.
        // The Python error is then already set, and error_already_set carries it to the caller.
        if (PyErr_WarnEx(PyExc_UserWarning, (prefix + message).c_str(), 1) != 0)
            throw py::error_already_set();
    }
}

// Also lowercases ASCII A to Z, so spellings can be compared while ignoring case and underscores.
// Example: "Distance_To_Soma" and "distance_to_soma" both become "distancetosoma".
std::string withoutUnderscores(std::string_view name)
{
    std::string plain;
    for (char c : name)
        if (c != '_')
            plain += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    return plain;
}

// A key as the files spell it, in any case, or in snake_case: distance_to_soma.
const ParameterRow& rowNamed(const std::string& name)
{
    // An exact match goes first. Otherwise the table is scanned in order and the first row whose
    // normalised key matches wins. An unknown name raises TypeError, which __getattr__ turns into
    // AttributeError.
    if (const ParameterRow* row = findParameterRow(name))
        return *row;
    const std::string plain = withoutUnderscores(name);
    for (const ParameterRow& row : parameterTable())
        if (withoutUnderscores(row.key) == plain)
            return row;
    throw py::type_error("Unknown parameter \"" + name + "\"");
}

std::string keyOf(const ParameterRow& row) { return std::string(row.key); }

// A Python bool is an int subclass, so bools are rejected explicitly; otherwise True would pass as
// 1. Float rows take int or float. Integer rows take only int, within the int32 range. Example:
// 2**31 raises ValueError, and 3.0 for an integer row raises TypeError.
void setValue(Parameters& parameters, const ParameterRow& row, const py::handle& value)
{
    // The text is used only in the error messages.
    const std::string text = py::str(value);
    const bool isBool = py::isinstance<py::bool_>(value);
    if (row.type == ValueType::Float) {
        if (isBool || !(py::isinstance<py::int_>(value) || py::isinstance<py::float_>(value)))
            throw py::type_error(keyOf(row) + ": \"" + text + "\" is an invalid float");
        // row.number and row.integer point to the row's field inside Parameters, chosen by
        // row.type.
        parameters.*row.number = value.cast<double>();
        return;
    }
    if (isBool || !py::isinstance<py::int_>(value))
        throw py::type_error(keyOf(row) + ": \"" + text + "\" is an invalid integer");
    const auto number = value.cast<long long>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        throw py::value_error(keyOf(row) + ": \"" + text + "\" is an invalid integer");
    parameters.*row.integer = static_cast<std::int32_t>(number);
}

// The inverse of setValue: integer rows come back as Python int and float rows as float, so a
// value read and written again keeps its type.
py::object valueOf(const Parameters& parameters, const ParameterRow& row)
{
    if (row.type == ValueType::Float)
        return py::float_(parameters.*row.number);
    return py::int_(parameters.*row.integer);
}

// Keys follow the settings order. Used by to_dict and for pickling, where unpickling applies the
// dict to DefaultParameters through withValues.
py::dict dictOf(const Parameters& parameters)
{
    py::dict values;
    for (const ParameterRow* row : parametersInSettingsOrder())
        values[py::str(keyOf(*row))] = valueOf(parameters, *row);
    return values;
}

// Works on a copy. When an unknown key or a bad value throws part way, the caller's Parameters is
// unchanged. If two accepted spellings of one parameter appear, the later one in the dict's order
// wins.
Parameters withValues(Parameters parameters, const py::dict& values)
{
    for (const auto& [key, value] : values)
        setValue(parameters, rowNamed(py::str(key)), value);
    return parameters;
}

// Limits a copy, so the Python object keeps the values exactly as they were given.
Parameters limited(Parameters parameters)
{
    limitLoadedParameters(parameters);
    return parameters;
}

// A model with the display-mode PSTH of the parameters, limited as a single run limits them.
std::unique_ptr<ModelState> computedModel(const Parameters& parameters)
{
    auto model = std::make_unique<ModelState>();  // megabytes of arrays: off the stack
    // Declared outside the released block so that its messages are still there for warn, which
    // needs the GIL.
    CollectingView view;
    {
        // Nothing inside this block may touch Python objects; the GIL comes back at the closing
        // brace.
        py::gil_scoped_release released;
        computeDisplayPSTH(*model, limited(parameters), view);
    }
    warn(view.messages);
    return model;
}

// With no base object given, pybind11 copies the values into the new array. The array therefore
// outlives the vector, whose model is freed when the calling function returns.
py::array_t<double> arrayOf(const std::vector<double>& values)
{
    return py::array_t<double>(static_cast<py::ssize_t>(values.size()), values.data());
}

Protocol protocolOf(const std::string& name)
{
    if (const std::optional<Protocol> protocol = protocolNamed(name))
        return *protocol;
    throw py::value_error("protocol needs area-summation, annulus, position, spatial-frequency or "
                          "orientation, got \"" + name + "\"");
}

// !(value > 0.0) also rejects NaN, and isfinite rejects infinities. The value is returned so that
// callers can assign it directly.
double positiveNumber(const char* name, double value)
{
    if (!std::isfinite(value) || !(value > 0.0))
        throw py::value_error(std::string(name) + " needs a number above 0, got \"" + std::string(py::str(py::float_(value))) + "\"");
    return value;
}

// The lab's settings from the keywords, checked as the batch tool checks its options: a range
// in the unit of the curve's x (stripe width for the spatial frequency).
ProtocolSettings protocolSettings(const std::string& name, const py::object& range, const py::object& spot,
                                  const py::object& angle, const py::object& size, int trials,
                                  std::uint64_t seed, double msPerUnit)
{
    // Each keyword is checked against the protocol before use. None leaves the default in
    // ProtocolSettings.
    ProtocolSettings settings;
    settings.protocol = protocolOf(name);
    // Checked before any value is converted, so a misplaced keyword is refused even when its value
    // is valid.
    if (!spot.is_none() || !angle.is_none())
        if (settings.protocol != Protocol::PositionScan)
            throw py::value_error("spot and angle apply to protocol \"position\"");
    if (!size.is_none() && settings.protocol != Protocol::Orientation)
        throw py::value_error("size applies to protocol \"orientation\"");
    if (!range.is_none()) {
        // The cast throws when range is not a sequence of three numbers.
        const auto [from, to, step] = range.cast<std::tuple<double, double, double>>();
        if (!std::isfinite(from) || !std::isfinite(to) || !std::isfinite(step) || !(step > 0.0) || to < from)
            throw py::value_error("range needs (FROM, TO, STEP) with FROM <= TO and STEP above 0");
        // For the spatial frequency the range comes in stripe widths and is halved here. Example:
        // (2, 10, 1) becomes (1, 5, 0.5). _experiment maps the curve's x back with
        // stripeWidthOfSize.
        const double scale = settings.protocol == Protocol::SpatialFrequency ? 0.5 : 1.0;
        settings.range = SweepRange{from * scale, to * scale, step * scale};
    }
    if (!spot.is_none())
        settings.spotSize = positiveNumber("spot", spot.cast<double>());
    if (!angle.is_none()) {
        settings.angleDegrees = angle.cast<double>();
        if (!std::isfinite(settings.angleDegrees))
            throw py::value_error("angle needs a finite number");
    }
    if (!size.is_none())
        settings.gratingSize = positiveNumber("size", size.cast<double>());
    // Zero trials is allowed and means no trial statistics; _experiment then returns only x and y.
    if (trials < 0 || trials > MaximumBatchTrials)
        throw py::value_error("trials needs a whole number from 0 to " + std::to_string(MaximumBatchTrials));
    settings.trials = trials;
    settings.seed = seed;
    settings.msPerUnit = positiveNumber("ms_per_unit", msPerUnit);
    return settings;
}

// The lab window keyword: None for the neuron's sustained phase, else (FROM, TO) in time units.
std::optional<TimeWindow> windowOf(const py::object& window)
{
    if (window.is_none())
        return std::nullopt;
    const auto [from, to] = window.cast<std::pair<double, double>>();
    // isfinite also rejects NaN, which every comparison would otherwise let pass.
    if (!std::isfinite(from) || !std::isfinite(to) || from < 0.0 || !(to > from))
        throw py::value_error("window needs (FROM, TO) in time units with 0 <= FROM < TO");
    return TimeWindow{from, to};
}

// The model's PSTH is computed first, with its warnings raised while the GIL is held. The GIL is
// then released for the whole protocol run, which only reads and writes C++ objects.
ProtocolCurve curveOf(const Parameters& parameters, const ProtocolSettings& settings,
                      const std::optional<TimeWindow>& window)
{
    std::unique_ptr<ModelState> model = computedModel(parameters);
    ProtocolSettings inWindow = settings;
    inWindow.window = window;
    py::gil_scoped_release released;
    return runProtocol(*model, inWindow);
}

// Only the exact lowercase names are accepted.
FitModel fitModelOf(const std::string& name)
{
    if (name == "dog")
        return FitModel::DifferenceOfGaussians;
    if (name == "rog")
        return FitModel::RatioOfGaussians;
    throw py::value_error("fit needs dog or rog, got \"" + name + "\"");
}

// One axis of a sweep: the parameter and its values, each as the parameter holds it.
struct Axis {
    // Points into the parameter table found by rowNamed.
    const ParameterRow* row;
    // A whole Parameters per value because setValue writes through the row's member pointer into a
    // Parameters.
    std::vector<Parameters> values;  // a parameter set each, only row's value used
};

// Decodes a mixed-radix index in which the last axis varies fastest. Example: axes of 2 and 3
// values with index 4 give the last axis 4 % 3 = 1, then the first axis 1 % 2 = 1. Index 5 gives
// (1, 2).
Parameters setOf(const Parameters& base, const std::vector<Axis>& axes, std::int64_t index)
{
    Parameters parameters = base;
    for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) {
        const auto count = static_cast<std::int64_t>(axis->values.size());
        const Parameters& value = axis->values[static_cast<size_t>(index % count)];
        index /= count;
        if (axis->row->type == ValueType::Float)
            parameters.*axis->row->number = value.*axis->row->number;
        else
            parameters.*axis->row->integer = value.*axis->row->integer;
    }
    return parameters;
}

// Builds the axes, picks this shard's set indices, measures them in parallel chunks, then
// assembles a dict of NumPy columns.
py::dict sweep(const py::dict& grid, const Parameters& base, bool metrics, std::optional<std::string> fitName,
               std::optional<int> jobs, std::optional<std::pair<int, int>> shard,
               const py::object& window)
{
    std::vector<Axis> axes;
    std::int64_t size = 1;
    // Python dicts keep insertion order, so the axes follow the order of the grid's keys. The
    // first key varies slowest.
    for (const auto& [key, values] : grid) {
        Axis axis{&rowNamed(py::str(key)), {}};
        for (const py::handle value : py::iter(values)) {
            // Only this row's field of holder is ever read; the rest stays at the defaults.
            Parameters holder;
            setValue(holder, *axis.row, value);
            axis.values.push_back(holder);
        }
        if (axis.values.empty())
            throw py::value_error(keyOf(*axis.row) + ": no values to sweep");
        size *= static_cast<std::int64_t>(axis.values.size());
        // Checked after each multiplication, so the set count stays within int32 before the next
        // factor is applied.
        if (size > 2147483647)
            throw py::value_error("the sweep has more than 2147483647 sets");
        axes.push_back(std::move(axis));
    }
    // The default (0, 1) means one shard holding every set.
    const auto [shardIndex, shardCount] = shard.value_or(std::pair{0, 1});
    if (shardCount < 1 || shardIndex < 0 || shardIndex >= shardCount)
        throw py::value_error("shard needs (K, N) with 0 <= K < N");
    std::optional<FitModel> fit;
    // The fit needs each set's area summation, which only metrics computes.
    if (fitName) {
        if (!metrics)
            throw py::value_error("fit in a sweep needs metrics: it fits each set's area summation");
        fit = fitModelOf(*fitName);
    }
    // The window keyword is read only when metrics is on.
    const std::optional<MetricsRequest> metricsRequest =
        metrics ? std::optional(MetricsRequest{windowOf(window)}) : std::nullopt;

    // Shard K takes every N-th set starting at K. Example: 10 sets and shard (1, 3) give 1, 4 and
    // 7.
    std::vector<std::int64_t> indices;
    for (std::int64_t index = shardIndex; index < size; index += shardCount)
        indices.push_back(index);
    // Pre-sized so that each thread writes only the slots it claimed, without a lock.
    std::vector<SetMeasures> measures(indices.size());
    std::vector<std::vector<std::string>> messages(indices.size());
    // jobs, or the hardware's thread count (at least 1), clamped to between 1 and the number of
    // sets. Example: 8 cores and 3 sets give 3 workers. jobs=0 gives 1, and an empty shard still
    // gets one worker.
    const int workers = static_cast<int>(std::clamp<std::int64_t>(
        jobs.value_or(static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))), 1,
        std::max<std::int64_t>(static_cast<std::int64_t>(indices.size()), 1)));
    // One model per worker, reused from set to set, so the large arrays are allocated once rather
    // than per set.
    std::vector<std::unique_ptr<ModelState>> models;
    for (int w = 0; w < workers; ++w)
        models.push_back(std::make_unique<ModelState>());

    // Chunks of sets between which Ctrl+C is looked for, with the GIL held.
    const size_t chunk = static_cast<size_t>(workers) * 16;
    // Between chunks the GIL is retaken for warnings, errors and signals. A chunk already started
    // always runs to its end.
    for (size_t begin = 0; begin < indices.size(); begin += chunk) {
        const size_t end = std::min(indices.size(), begin + chunk);
        std::string failure;
        {
            py::gil_scoped_release released;
            // Each thread claims the next unclaimed position; a value past end stops it. The
            // counter restarts at begin for every chunk.
            std::atomic<size_t> next = begin;
            std::vector<std::thread> threads;
            std::mutex failureMutex;
            for (int w = 0; w < workers; ++w)
                threads.emplace_back([&, w] {
                    for (size_t p = next++; p < end; p = next++) {
                        CollectingView view;
                        try {
                            // The set is limited as a single run limits it before being measured.
                            // A worker's model is never used by another thread.
                            measures[p] = measureSet(*models[static_cast<size_t>(w)],
                                                     limited(setOf(base, axes, indices[p])),
                                                     metricsRequest, view, fit);
                        } catch (const std::exception& error) {
                            // The mutex guards the shared string. When several sets fail, only the
                            // last message written is kept, and the other threads finish the
                            // chunk.
                            std::lock_guard lock(failureMutex);
                            failure = "set " + std::to_string(indices[p]) + " failed: " + error.what();
                        }
                        // Kept even for a set that failed, so its messages are still raised as
                        // warnings.
                        messages[p] = std::move(view.messages);
                    }
                });
            for (std::thread& thread : threads)
                thread.join();
        }
        // Raised in set order, whichever thread measured the set. In a sweep line breaks become
        // spaces, as the prefix already names the set.
        for (size_t p = begin; p < end; ++p)
            warn(messages[p], "set " + std::to_string(indices[p]) + ": ", " ");
        // Thrown after the chunk's warnings, and the measures gathered so far are discarded.
        if (!failure.empty())
            throw std::runtime_error(failure);
        // Runs Python's signal handlers, so Ctrl+C raises KeyboardInterrupt here, at most one
        // chunk of workers × 16 sets after the key press.
        if (PyErr_CheckSignals() != 0)
            throw py::error_already_set();
    }

    // The table's columns, as the batch tool names them.
    const auto rows = static_cast<py::ssize_t>(indices.size());
    py::dict table;
    // Builds a float64 column by calling value for each row index.
    auto numbers = [rows](auto value) {
        py::array_t<double> column(rows);
        auto out = column.mutable_unchecked<1>();
        for (py::ssize_t i = 0; i < rows; ++i)
            out(i) = value(static_cast<size_t>(i));
        return column;
    };
    // Builds a NumPy array of dtype object holding Python str values, one per row.
    auto strings = [rows](auto text) {
        py::list column;
        for (py::ssize_t i = 0; i < rows; ++i)
            column.append(py::str(text(static_cast<size_t>(i))));
        return py::module_::import("numpy").attr("array")(column, "dtype"_a = "object");
    };
    // NaN marks a missing measure in the numeric columns.
    const double none = std::nan("");
    table["index"] = py::array_t<std::int64_t>(rows, indices.data());
    for (const Axis& axis : axes)
        table[py::str(keyOf(*axis.row))] = numbers([&](size_t i) {
            const Parameters swept = setOf(base, axes, indices[i]);
            return axis.row->type == ValueType::Float ? swept.*axis.row->number
                                                      : double(swept.*axis.row->integer);
        });
    // The column order is fixed by position. The radius, the off-signal flag and the bin count
    // come first, then the peak's value and bin, then the trough's.
    const std::span<const char* const> psthColumns = psthMeasureColumns();
    table[psthColumns[0]] = numbers([&](size_t i) { return measures[i].RadiusOfReceptiveField; });
    table[psthColumns[1]] = numbers([&](size_t i) { return double(measures[i].turn_off_signal_PSTH_response); });
    table[psthColumns[2]] = numbers([&](size_t i) { return double(measures[i].ComputedBinCount); });
    for (int k = 0; k < 2; ++k) {
        // k = 0 fills the peak columns and k = 1 the trough columns. A missing extreme gives NaN
        // in both its value column and its bin column.
        auto extreme = [&, k](size_t i) { return k == 0 ? measures[i].peak : measures[i].trough; };
        table[psthColumns[3 + 2 * k]] = numbers([&](size_t i) { return extreme(i) ? extreme(i)->value : none; });
        table[psthColumns[4 + 2 * k]] = numbers([&](size_t i) { return extreme(i) ? double(extreme(i)->bin) : none; });
    }
    if (metrics) {
        const std::span<const char* const> columns = experimentMeasureColumns();
        table[columns[0]] = strings([&](size_t i) { return measures[i].onCentre ? "ON" : "OFF"; });
        table[columns[1]] = numbers([&](size_t i) {
            return measures[i].areaSummation ? double(measures[i].areaSummation->optimalRadius) : none;
        });
        size_t column = 2;
        // Each member pointer picks one rate, and the columns follow the order that
        // areaSummationRates gives.
        for (double AreaSummation::*rate : areaSummationRates())
            table[columns[column++]] = numbers([&](size_t i) {
                return measures[i].areaSummation ? (*measures[i].areaSummation).*rate : none;
            });
        table[columns[column++]] = numbers([&](size_t i) {
            // NaN both when a set has no area summation and when it has one without an evoked
            // suppression index.
            return measures[i].areaSummation ? measures[i].areaSummation->suppressionIndexEvoked.value_or(none) : none;
        });
        table[columns[column++]] = numbers([&](size_t i) { return measures[i].window.from(); });
        table[columns[column++]] = numbers([&](size_t i) { return measures[i].window.to(); });
        // A bool column, so it is built directly rather than through numbers.
        py::array_t<bool> early(rows);
        auto flags = early.mutable_unchecked<1>();
        for (py::ssize_t i = 0; i < rows; ++i)
            flags(i) = measures[static_cast<size_t>(i)].window.endsEarly;
        table[columns[column++]] = early;
        table[columns[column++]] = strings([&](size_t i) { return measures[i].emptyReason; });
        // Counted across the whole shard so that the warning is given once, not once per set.
        size_t earlySets = 0;
        for (const SetMeasures& set : measures)
            earlySets += set.window.endsEarly ? 1 : 0;
        if (earlySets > 0)
            warn({"the lab window ends before the neuron's last arrival in " + std::to_string(earlySets)
                  + " of " + std::to_string(measures.size()) + " sets (window_ends_early)"});
    }
    // Fit columns appear only when a fit model was named. That in turn requires metrics, which
    // sweep checks at the start.
    if (metrics && fit) {
        for (const char* key : areaFitKeys())
            table[key] = numbers([&](size_t i) { return measures[i].areaFit ? measures[i].areaFit->value(key) : none; });
        table["fit_failure"] = strings([&](size_t i) {
            // The fit's own error when a fit was made; otherwise the set's empty reason, or "no
            // radius swept" when that is empty.
            std::string failure = measures[i].areaFit ? measures[i].areaFit->error
                                : measures[i].emptyReason.empty() ? std::string("no radius swept")
                                                                  : measures[i].emptyReason;
            // Replacing commas and line feeds keeps each entry on one line and free of commas.
            std::replace(failure.begin(), failure.end(), ',', ';');
            std::replace(failure.begin(), failure.end(), '\n', ' ');
            return failure;
        });
    }
    return table;
}

}  // namespace

PYBIND11_MODULE(_tessaly, m)
{
    m.doc() = "The Tessaly model neuron: PSTH, receptive field, the lab's protocols and sweeps.";

    // Python sees Parameters only through the parameter table. Attribute names, keyword arguments
    // and dict keys all go through rowNamed.
    py::class_<Parameters>(m, "Parameters")
        .def(py::init([](const py::kwargs& values) { return withValues(DefaultParameters, values); }))
        .def("__getattr__", [](const Parameters& p, const std::string& name) {
            try {
                // Python calls __getattr__ only after normal lookup fails, so methods such as
                // replace still resolve. AttributeError keeps hasattr and getattr with a default
                // working.
                return valueOf(p, rowNamed(name));
            } catch (const py::type_error&) {
                throw py::attribute_error("Unknown parameter \"" + name + "\"");
            }
        })
        .def("__setattr__", [](Parameters& p, const std::string& name, const py::object& value) {
            // Every assignment goes through setValue, so an unknown name raises TypeError instead
            // of adding a new attribute.
            setValue(p, rowNamed(name), value);
        })
        .def("replace", [](const Parameters& p, const py::kwargs& values) { return withValues(p, values); })
        .def("to_dict", &dictOf)
        .def("__eq__", [](const Parameters& a, const Parameters& b) { return sameParameters(a, b); })
        .def("__repr__", [](const Parameters& p) {
            // Lists every key in settings order with its value's Python repr, for example
            // DistanceToSoma=3.
            std::string text = "Parameters(";
            bool first = true;
            for (const ParameterRow* row : parametersInSettingsOrder()) {
                text += (first ? "" : ", ") + keyOf(*row) + "=" + std::string(py::repr(valueOf(p, *row)));
                first = false;
            }
            return text + ")";
        })
        .def(py::pickle(&dictOf, [](const py::dict& values) { return withValues(DefaultParameters, values); }));

    // The same names and order that to_dict and the repr use.
    m.def("keys", [] {
        std::vector<std::string> keys;
        for (const ParameterRow* row : parametersInSettingsOrder())
            keys.push_back(keyOf(*row));
        return keys;
    });

    m.def("_parameters_from_text", [](const py::bytes& text) {
        // Only the parameters are returned from what readParameterFileText reads.
        return readParameterFileText(std::string_view(text)).parameters;
    });

    m.def("psth", [](const Parameters& p) { return arrayOf(computedModel(p)->PSTHValues); }, "parameters"_a);

    // Whole values become int, truncated by the cast; the others stay float.
    m.def("summary", [](const Parameters& p) {
        const std::unique_ptr<ModelState> model = computedModel(p);
        py::dict values;
        for (const SummaryValue& line : runSummary(*model))
            values[line.key] = line.whole ? py::object(py::int_(static_cast<std::int64_t>(line.value)))
                                          : py::object(py::float_(line.value));
        return values;
    }, "parameters"_a);

    m.def("receptive_field", [](const Parameters& p) {
        const std::unique_ptr<ModelState> model = computedModel(p);
        // Stored column by column (x * FieldHeight + y): rows of the array are y.
        py::array_t<double> field({ModelState::FieldHeight, ModelState::FieldWidth});
        auto out = field.mutable_unchecked<2>();
        // Example: x = 2, y = 5 reads index 2 × FieldHeight + 5 and lands in row 5, column 2.
        for (py::ssize_t x = 0; x < ModelState::FieldWidth; ++x)
            for (py::ssize_t y = 0; y < ModelState::FieldHeight; ++y)
                out(y, x) = model->PrimaryWeight[static_cast<size_t>(x * ModelState::FieldHeight + y)];
        return field;
    }, "parameters"_a);

    // experiment() in __init__.py: the arrays, and what the window was.
    m.def("_experiment", [](const Parameters& p, const std::string& protocol, const py::object& range,
                            const py::object& spot, const py::object& angle, const py::object& size,
                            int trials, std::uint64_t seed, double msPerUnit, const py::object& window) {
        // The keywords are checked by protocolSettings and windowOf before any model is computed.
        const ProtocolCurve curve = curveOf(p, protocolSettings(protocol, range, spot, angle, size,
                                                                trials, seed, msPerUnit), windowOf(window));
        std::vector<double> x, y, raw, mean, sem;
        for (const ProtocolPoint& point : curve.points) {
            // Spatial-frequency points go back to stripe widths, the unit in which range was
            // given.
            x.push_back(curve.protocol == Protocol::SpatialFrequency ? stripeWidthOfSize(point.value) : point.value);
            y.push_back(point.response);
            raw.push_back(point.responseRaw);
            mean.push_back(point.trials.mean);
            sem.push_back(point.trials.sem);
        }
        py::dict info;
        info["window"] = py::make_tuple(curve.window.from(), curve.window.to());
        info["window_bins"] = py::make_tuple(curve.window.bins.begin, curve.window.bins.end);
        // The same window in milliseconds. Example: (10, 20) with 2 ms per unit gives (20, 40).
        info["window_ms"] = py::make_tuple(curve.window.from() * msPerUnit, curve.window.to() * msPerUnit);
        info["window_ends_early"] = curve.window.endsEarly;
        info["response_raw"] = arrayOf(raw);
        // Mean and SEM arrays are included only when trials were run.
        const py::tuple arrays = trials > 0 ? py::make_tuple(arrayOf(x), arrayOf(y), arrayOf(mean), arrayOf(sem))
                                            : py::make_tuple(arrayOf(x), arrayOf(y));
        return py::make_tuple(arrays, info);
    }, "parameters"_a, "protocol"_a, "range"_a, "spot"_a, "angle"_a, "size"_a, "trials"_a, "seed"_a,
       "ms_per_unit"_a, "window"_a);

    m.def("fit", [](const Parameters& p, const std::string& model, const std::string& protocol,
                    const py::object& range, const py::object& spot, const py::object& angle,
                    const py::object& size, int trials, std::uint64_t seed, double msPerUnit, int resamples,
                    const py::object& window) {
        const FitModel fitModel = fitModelOf(model);
        const ProtocolSettings settings = protocolSettings(protocol, range, spot, angle, size, trials, seed, msPerUnit);
        // An unsuitable pairing of protocol and fit model is refused before the model is computed.
        if (const std::optional<std::string> problem = fitProblem(settings.protocol, fitModel))
            throw py::value_error(*problem);
        if (resamples < 10 || resamples > 100000)
            throw py::value_error("resamples needs a whole number from 10 to 100000");
        const ProtocolCurve curve = curveOf(p, settings, windowOf(window));
        CurveFit fit;
        std::vector<ConfidenceInterval> intervals;
        {
            // The fit and the bootstrap resamples run without the GIL.
            py::gil_scoped_release released;
            const FitData data = fitDataOf(curve);
            const CurveFitter fitter = protocolFitter(curve.protocol, fitModel);
            fit = fitter(data.x, data.y, {});
            // Intervals are computed only for a successful fit whose data carries trials.
            if (fit.ok() && data.withIntervals)
                intervals = bootstrapIntervals(data.x, data.trials, fitter, {resamples, seed}).intervals;
        }
        // Raised after the GIL is taken back at the end of the block.
        if (!fit.ok())
            throw py::value_error("the fit failed: " + fit.error);
        py::dict values;
        // Each fitted value gets its own key, plus KEY_ci_low and KEY_ci_high when a bootstrap
        // interval with the same key exists.
        for (const FittedValue& value : fit.values) {
            values[py::str(value.key)] = value.value;
            for (const ConfidenceInterval& interval : intervals)
                if (interval.key == value.key) {
                    values[py::str(value.key + "_ci_low")] = interval.low;
                    values[py::str(value.key + "_ci_high")] = interval.high;
                }
        }
        return values;
    }, "parameters"_a, "model"_a = "dog", "protocol"_a = "area-summation", "range"_a = py::none(),
       "spot"_a = py::none(), "angle"_a = py::none(), "size"_a = py::none(), "trials"_a = 0,
       "seed"_a = DefaultSpikeSeed, "ms_per_unit"_a = DefaultMsPerUnit, "resamples"_a = 1000,
       "window"_a = py::none());

    m.def("spikes", [](const Parameters& p, int trials, std::uint64_t seed, double msPerUnit) {
        if (trials < MinimumTrials || trials > MaximumBatchTrials)
            throw py::value_error("trials needs a whole number from 1 to " + std::to_string(MaximumBatchTrials));
        // The returned value is not needed; the call only refuses a bad ms_per_unit before the
        // model is computed.
        positiveNumber("ms_per_unit", msPerUnit);
        const std::unique_ptr<ModelState> model = computedModel(p);
        if (const std::optional<std::string> problem = spikeTrainProblem(*model, msPerUnit))
            throw py::value_error(*problem);
        std::vector<SpikeTrain> trains;
        {
            py::gil_scoped_release released;
            const TrialRates rates = trialRatesOf(*model, msPerUnit);
            // Trial numbers start at 1 and are passed, with the seed, to drawSpikeTrain.
            for (int trial = 1; trial <= trials; ++trial)
                trains.push_back(drawSpikeTrain(rates, trial, seed));
        }
        py::list arrays;
        // A separate array per trial, since the trains can differ in length.
        for (const SpikeTrain& train : trains)
            arrays.append(arrayOf(train));
        return arrays;
    }, "parameters"_a, "trials"_a = DefaultTrials, "seed"_a = DefaultSpikeSeed,
       "ms_per_unit"_a = DefaultMsPerUnit);

    // The pictures come from the batch tool's picture module, which links Qt Gui: loaded here
    // on the first call only, and kept loaded as the batch tool keeps it.
    m.def("_pictures", [](const Parameters& p, const std::string& modulePath) {
        constexpr int side = 500;  // the pictures' side, as the module draws them
        // dlopen of a path that is already loaded returns the same handle, and no dlclose follows.
        // RTLD_LOCAL keeps the module's symbols out of the global namespace.
        void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
        using DrawPictures = int (*)(const Parameters*, unsigned char*);
        const auto draw = module ? reinterpret_cast<DrawPictures>(dlsym(module, "tessalyDrawPictures")) : nullptr;
        if (!draw)
            throw std::runtime_error("Cannot draw the pictures: " + modulePath + " was not loaded ("
                                     + dlerror() + ")");
        // Four RGB pictures of 500 × 500 pixels, 3 000 000 bytes in total, written directly by the
        // module.
        py::array_t<std::uint8_t> pixels({4, side, side, 3});
        // Drawn from limited parameters, as a single run draws them.
        const Parameters parameters = limited(p);
        if (draw(&parameters, pixels.mutable_data()) != 0)
            throw std::runtime_error("Cannot draw the pictures: a picture has another size");
        return pixels;
    });

    // Every keyword is required here.
    m.def("_sweep", &sweep, "grid"_a, "base"_a, "metrics"_a, "fit"_a, "jobs"_a, "shard"_a, "window"_a);
    // The build's one version number, the same that tessaly-batch --version prints.
    m.attr("__version__") = TESSALY_VERSION;
    // The experiment's averaging range in time units, the metrics' window before the lab had
    // its own (kept one release for code that passes it on).
    m.attr("default_spike_seed") = py::int_(DefaultSpikeSeed);
    m.attr("default_ms_per_unit") = py::float_(DefaultMsPerUnit);
    // A (FROM, TO) tuple, in the form that the window keyword of _experiment, fit and _sweep
    // accepts.
    m.attr("default_metrics_window") = py::make_tuple(DefaultMetricsWindow.from, DefaultMetricsWindow.to);
}
