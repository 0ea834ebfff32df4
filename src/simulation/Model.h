#pragma once

#include "ModelState.h"

#include <QImage>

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

private:
    void drawReceptiveField(const ModelState& state) override;
    void drawStimulus(const ModelState& state) override;
    void blankPSTHPlot() override;
    void drawPSTHPlot(const ModelState& state) override;
    void drawExperimentPlot(const ModelState& state) override;
};

// resetModelState, and every bitmap black.
void resetModel(Model& model);

}  // namespace tessaly
