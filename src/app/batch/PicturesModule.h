#pragma once

#include "BatchRun.h"

#include <QString>

namespace tessaly {

struct BatchOptions;
struct Parameters;

// The file name of the module that draws and encodes the pictures. It is the one part of the
// batch tool that needs a graphics library, loaded only by the runs that write images.
inline constexpr char PicturesModuleFileName[] = "tessaly-batch-pictures.so";

// The module's entry point: runBatch on a model that draws its pictures, inside a
// QGuiApplication made for the plots' text. Returns 0.
using RunBatchWithPictures = int (*)(const BatchOptions* options, const Parameters* parameters,
                                     BatchResult* result, char* programName);
inline constexpr char RunBatchWithPicturesSymbol[] = "tessalyRunBatchWithPictures";

// A second entry point, in plain C types for the Python module, which links no Qt: the four
// pictures of a run with --images and --experiment (receptive field, stimulus, PSTH after the
// display-mode PSTH, the experiment after the experiment) from the parameters (already
// limited), as rows of RGB bytes, PictureSide x PictureSide each, into pixels (4 x that size).
// Returns 0, or 1 when a picture has another size.
inline constexpr int PictureSide = 500;
using DrawPictures = int (*)(const Parameters* parameters, unsigned char* pixels);
inline constexpr char DrawPicturesSymbol[] = "tessalyDrawPictures";

// Loads the module from beside the program (or from the library folder of an installed one)
// and runs the batch through it. A module that cannot be loaded is a failure that says so.
BatchResult runBatchWithPictures(const BatchOptions& options, const Parameters& parameters,
                                 char* programName);

}  // namespace tessaly
