#include "Model.h"

#include "BitmapCanvas.h"
#include "ExperimentPlot.h"
#include "PsthPlot.h"
#include "ReceptiveFieldPicture.h"
#include "StimulusPicture.h"

#include <utility>

namespace tessaly {

Model::Model()
    : ReceptiveFieldBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      StimulusBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      PSTHBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      ExperimentBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888)
{
    pictures = this;
    // The field pictures start black and the plots white, as an empty plot looks.
    for (QImage* bitmap : {&ReceptiveFieldBitmap, &StimulusBitmap})
        bitmap->fill(Qt::black);
    for (QImage* bitmap : {&PSTHBitmap, &ExperimentBitmap})
        bitmap->fill(Qt::white);
}

void Model::drawReceptiveField(const ModelState& state)
{
    drawReceptiveFieldPicture(ReceptiveFieldBitmap, state);
    drawnFrom.receptiveField = fieldOverlayOf(state, false);
}

void Model::drawStimulus(const ModelState& state)
{
    drawStimulusPicture(StimulusBitmap, ReceptiveFieldBitmap, state);
    drawnFrom.stimulus = fieldOverlayOf(state, true);
}

void Model::blankPSTHPlot()
{
    BitmapCanvas(PSTHBitmap).fillWhite();
    drawnFrom.psth.reset();
}

void Model::drawPSTHPlot(const ModelState& state)
{
    drawnFrom.psth = psthCurveOf(state);
    BitmapCanvas canvas(PSTHBitmap);
    tessaly::drawPSTHPlot(canvas, *drawnFrom.psth);
}

void Model::drawExperimentPlot(const ModelState& state)
{
    drawnFrom.experiment = experimentCurveOf(state);
    BitmapCanvas canvas(ExperimentBitmap);
    tessaly::drawExperimentPlot(canvas, *drawnFrom.experiment);
}

void showLabCurve(Model& model, PlotCurve curve)
{
    model.drawnFrom.experiment = std::move(curve);
    BitmapCanvas canvas(model.ExperimentBitmap);
    tessaly::drawExperimentPlot(canvas, *model.drawnFrom.experiment);
}

void resetModel(Model& model)
{
    resetModelState(model);
    for (QImage* bitmap : {&model.ReceptiveFieldBitmap, &model.StimulusBitmap, &model.PSTHBitmap,
                           &model.ExperimentBitmap})
        bitmap->fill(Qt::black);
    model.drawnFrom = {};
}

}  // namespace tessaly
