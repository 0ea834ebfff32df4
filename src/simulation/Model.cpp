#include "Model.h"

#include "ExperimentPlot.h"
#include "PlotPainter.h"
#include "PsthPlot.h"
#include "ReceptiveFieldPicture.h"
#include "StimulusPicture.h"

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
}

void Model::drawStimulus(const ModelState& state)
{
    drawStimulusPicture(StimulusBitmap, ReceptiveFieldBitmap, state);
}

void Model::blankPSTHPlot() { fillWhite(PSTHBitmap); }

void Model::drawPSTHPlot(const ModelState& state) { tessaly::drawPSTHPlot(PSTHBitmap, state); }

void Model::drawExperimentPlot(const ModelState& state)
{
    tessaly::drawExperimentPlot(ExperimentBitmap, state);
}

void resetModel(Model& model)
{
    resetModelState(model);
    for (QImage* bitmap : {&model.ReceptiveFieldBitmap, &model.StimulusBitmap, &model.PSTHBitmap,
                           &model.ExperimentBitmap})
        bitmap->fill(Qt::black);
}

}  // namespace tessaly
