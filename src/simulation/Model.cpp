/*
 * The four bitmaps of the model, drawn by the computations through the ModelPictures steps and
 * redrawn on demand. Each drawing step first records in drawnFrom what it draws from (a field
 * overlay or a plot curve), then paints the bitmap. repaintInPalette later draws every recorded
 * picture again in the new palette without recomputing anything, and blankPSTHPlot and resetModel
 * clear the records so that a blank bitmap stays blank.
 */
#include "Model.h"

#include "BitmapCanvas.h"
#include "ExperimentPlot.h"
#include "PsthPlot.h"
#include "ReceptiveField.h"
#include "ReceptiveFieldPicture.h"
#include "Stimulus.h"
#include "StimulusPicture.h"

#include <algorithm>
#include <utility>

namespace tessaly {

namespace {

// The stimulus picture over the field picture redrawn: the pixels that the stimulus lightened
// on the field before lightened on it now. Lightening changes every pixel of a field picture,
// none of which is white, so the lightened pixels are those that differ from the field before.
void recolourStimulusPicture(QImage& bitmap, const QImage& fieldBefore, const QImage& field)
{
    // Each channel is raised by HighlightIncrement and capped at 255, so a bright channel
    // saturates instead of wrapping round to dark.
    const auto lightened = [](int value) { return std::min(255, value + HighlightIncrement); };
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb c = field.pixel(x, y);
            // The test is against the field picture before the change, since the stimulus picture
            // was drawn over those old colours; comparing with the new field would mark every
            // pixel as lit.
            const bool lit = bitmap.pixel(x, y) != fieldBefore.pixel(x, y);
            bitmap.setPixel(x, y, lit ? qRgb(lightened(qRed(c)), lightened(qGreen(c)), lightened(qBlue(c))) : c);
        }
    }
}

}  // namespace

Model::Model()
    : ReceptiveFieldBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      StimulusBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      PSTHBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888),
      ExperimentBitmap(FieldWidth, FieldHeight, QImage::Format_BGR888)
{
    // The computations reach the drawing steps only through this pointer, as ModelPictures is a
    // private base.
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
    // With no curve recorded, a palette change leaves this white plot as it is.
    drawnFrom.psth.reset();
}

void Model::drawPSTHPlot(const ModelState& state)
{
    // The curve is recorded before drawing, so a later repaint draws this same curve even after
    // PSTHValues have moved on.
    drawnFrom.psth = psthCurveOf(state);
    BitmapCanvas canvas(PSTHBitmap);
    tessaly::drawPSTHPlot(canvas, *drawnFrom.psth, {}, *state.palette);
}

void Model::drawExperimentPlot(const ModelState& state)
{
    drawnFrom.experiment = experimentCurveOf(state);
    BitmapCanvas canvas(ExperimentBitmap);
    tessaly::drawExperimentPlot(canvas, *drawnFrom.experiment, {}, *state.palette);
}

void showLabCurve(Model& model, PlotCurve curve)
{
    model.drawnFrom.experiment = std::move(curve);
    BitmapCanvas canvas(model.ExperimentBitmap);
    tessaly::drawExperimentPlot(canvas, *model.drawnFrom.experiment, {}, *model.palette);
}

void repaintInPalette(Model& model)
{
    // The copy must be taken before recolouring, because the stimulus recolouring finds its lit
    // pixels by comparing with the old field.
    const QImage fieldBefore = model.ReceptiveFieldBitmap.copy();
    recolourReceptiveField(model);
    // A stale stimulus picture is skipped; its next drawing takes the new palette anyway.
    if (model.drawnFrom.stimulus && !model.StimulusStale)
        recolourStimulusPicture(model.StimulusBitmap, fieldBefore, model.ReceptiveFieldBitmap);
    if (model.drawnFrom.psth) {
        BitmapCanvas canvas(model.PSTHBitmap);
        tessaly::drawPSTHPlot(canvas, *model.drawnFrom.psth, {}, *model.palette);
    }
    if (model.drawnFrom.experiment) {
        BitmapCanvas canvas(model.ExperimentBitmap);
        tessaly::drawExperimentPlot(canvas, *model.drawnFrom.experiment, {}, *model.palette);
    }
}

void resetModel(Model& model)
{
    resetModelState(model);
    // Unlike the constructor, which makes the plots white, a reset blackens all four bitmaps.
    for (QImage* bitmap : {&model.ReceptiveFieldBitmap, &model.StimulusBitmap, &model.PSTHBitmap,
                           &model.ExperimentBitmap})
        bitmap->fill(Qt::black);
    // Emptied so that a later palette change leaves the black bitmaps untouched.
    model.drawnFrom = {};
}

}  // namespace tessaly
