#pragma once

#include "FieldOverlay.h"
#include "ModelState.h"
#include "PlotCurve.h"

#include <QImage>

#include <optional>

namespace tessaly {

// The model state with its four 500 x 500 plots, 24 bits per pixel (memory order blue, green,
// red), drawn by the computations as they go. One instance, owned by whoever shows it (the
// main window, the batch tool when it writes pictures, a test).
struct Model : ModelState, private ModelPictures {
    Model();

    QImage ReceptiveFieldBitmap;
    QImage StimulusBitmap;
    QImage PSTHBitmap;
    QImage ExperimentBitmap;

    // What each bitmap was drawn from, kept as it is drawn: a vector file or a plot with pins
    // then shows what the bitmap shows, even after the state has moved on (an experiment run
    // leaves the PSTH of its last radius in PSTHValues, not the one plotted). None while a
    // bitmap is blank.
    struct DrawnFrom {
        std::optional<FieldOverlay> receptiveField;
        std::optional<FieldOverlay> stimulus;
        std::optional<PlotCurve> psth;
        std::optional<PlotCurve> experiment;
    } drawnFrom;

private:
    void drawReceptiveField(const ModelState& state) override;
    void drawStimulus(const ModelState& state) override;
    void blankPSTHPlot() override;
    void drawPSTHPlot(const ModelState& state) override;
    void drawExperimentPlot(const ModelState& state) override;
};

// A lab protocol's curve (curve.lab present) drawn into the experiment bitmap and kept as
// what it was drawn from.
void showLabCurve(Model& model, PlotCurve curve);

// Every picture drawn again in the model's palette, which has just changed, from what it was
// drawn from: nothing is computed again, and a picture not yet drawn, or a stimulus picture
// that is stale, stays as it is (its next drawing takes the palette).
void repaintInPalette(Model& model);

// resetModelState, and every bitmap black.
void resetModel(Model& model);

}  // namespace tessaly
