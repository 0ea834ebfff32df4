#pragma once

#include "AtomicFile.h"
#include "Page.h"
#include "Parameters.h"
#include "Result.h"
#include "SetMeasures.h"
#include "SpikeTrains.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace tessaly {

struct BatchOptions;
struct ModelState;
class ModelView;

// Start-up defaults, then the parameter file (or session file) or the example, then every --set
// in order. A
// failure names the file and the reason.
Result<Parameters> loadBatchParameters(const BatchOptions& options);

// Checks that every output can be written where it was asked for, before any work, so that a
// bad output path fails the run without leaving earlier outputs behind: a new file needs a
// writable folder, an existing one (or a device, a FIFO) must be writable itself. Creates the
// image folder when it is missing.
Result<void> prepareOutputs(const BatchOptions& options);

// The bytes on standard output, flushed; a write error (a full disk, a closed pipe) is a
// failure with the reason.
Result<void> writeStandardOutput(const QByteArray& bytes);
Result<void> writeStandardOutput(const NextPiece& nextPiece);

// "key: value" lines of the derived quantities of the last PSTH computation.
QString summaryText(const ModelState& model);

// The variable-radius experiment that --experiment runs after the display-mode PSTH.
void runExperiment(ModelState& model, ModelView& view);

// What a run gives: the summary text (empty unless asked for); a failure names the first
// output that could not be written.
using BatchResult = Result<QString>;

enum class PictureFormat;
using ImageFormat = PictureFormat;

// The plots of a model that draws its pictures, as image files.
class PictureEncoder {
public:
    virtual ~PictureEncoder() = default;
    // Nothing when the encoder fails.
    virtual std::optional<QByteArray> encode(Page page, ImageFormat format) const = 0;
    // The PSTH plot with the trains' raster over it (drawn at msPerUnit ms per time unit), in
    // the format given.
    virtual std::optional<QByteArray> encodeRaster(std::span<const SpikeTrain> trains,
                                                   double msPerUnit, ImageFormat format) const = 0;
};

// One display-mode PSTH from the given parameters (already limited) on the given model, then
// the outputs the options ask for; the experiment runs after the PSTH outputs (spike trains,
// sound and raster among them) have been taken.
// The images are written when pictures are given: the model is then the one they encode.
BatchResult runBatch(const BatchOptions& options, const Parameters& parameters, ModelView& view,
                     ModelState& model, const PictureEncoder* pictures);

}  // namespace tessaly
