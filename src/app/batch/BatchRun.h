#pragma once

#include <QString>

#include <optional>

namespace tessaly {

struct BatchOptions;
struct Model;
struct Parameters;
class ModelView;

// Start-up defaults, then the parameter file, then every --set in order. The error names the
// file and the reason.
std::optional<QString> loadBatchParameters(const BatchOptions& options, Parameters& parameters);

// Checks that every output can be created where it was asked for, before any work, so that a
// bad output path fails the run without leaving earlier outputs behind. Creates the image
// folder when it is missing.
std::optional<QString> prepareOutputs(const BatchOptions& options);

// "key: value" lines of the derived quantities of the last PSTH computation.
QString summaryText(const Model& model);

// The start of every run and of every set of a sweep: the parameters (already limited) into
// the model, then one display-mode PSTH.
void computeDisplayPSTH(Model& model, const Parameters& parameters, ModelView& view);

// The variable-radius experiment that --experiment runs after the display-mode PSTH.
void runExperiment(Model& model, ModelView& view);

struct BatchResult {
    QString summary;               // empty unless asked for
    std::optional<QString> error;  // the first output that could not be written
};

// One display-mode PSTH from the given parameters (already limited), then the outputs the
// options ask for; the experiment runs after the PSTH outputs have been taken. With an image
// folder it needs a QGuiApplication for the plots' text; without one nothing is drawn.
BatchResult runBatch(const BatchOptions& options, const Parameters& parameters, ModelView& view);

}  // namespace tessaly
