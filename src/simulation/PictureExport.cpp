/*
 * Produces a page's pictures for the screen and for export: the stored bitmap with pins and spike
 * raster added, a sharper screen image, SVG and PDF. Field pages reuse their bitmap under an
 * overlay; plot pages are redrawn from the curve the model last computed, through whichever canvas
 * suits the output. Both vector formats share drawVectorPicture and then attach the provenance
 * text, the SVG as metadata and the PDF as document information.
 */
#include "PictureExport.h"

#include "BitmapCanvas.h"
#include "DarkPartsCanvas.h"
#include "ExperimentPlot.h"
#include "Model.h"
#include "PdfInformation.h"
#include "Provenance.h"
#include "PsthPlot.h"
#include "SpikeRaster.h"
#include "VectorCanvas.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QSvgGenerator>

namespace tessaly {

namespace {

// At 96 per inch one drawing unit is one field pixel, and a page FieldWidth pixels wide is
// FieldWidth * 72 / 96 points, so a width of 400 would give 300 points.
constexpr int VectorResolution = 96;  // per inch: a unit of the drawing is a CSS pixel
constexpr QRect PictureSquare(0, 0, ModelState::FieldWidth, ModelState::FieldHeight);

const QImage& bitmapOf(const Model& model, Page page)
{
    // Page::Experiment, and any value outside the four cases, falls through to the experiment
    // bitmap.
    switch (page) {
    case Page::ReceptiveField:
        return model.ReceptiveFieldBitmap;
    case Page::Stimulus:
        return model.StimulusBitmap;
    case Page::PSTH:
        return model.PSTHBitmap;
    case Page::Experiment:
        break;
    }
    return model.ExperimentBitmap;
}

const std::optional<PlotCurve>& plotCurveOf(const Model& model, Page page)
{
    // Any page but the PSTH gets the experiment curve; the callers ask only for the two plot
    // pages.
    return page == Page::PSTH ? model.drawnFrom.psth : model.drawnFrom.experiment;
}

void drawPlot(PlotCanvas& canvas, const PlotCurve& curve, std::span<const Pin> pins,
              const Palette& palette)
{
    if (curve.page == Page::PSTH)
        drawPSTHPlot(canvas, curve, pins, palette);
    else
        drawExperimentPlot(canvas, curve, pins, palette);
}

// The raster belongs to the PSTH plot alone, and to a computed one.
bool drawsRaster(const Model& model, Page page, std::span<const SpikeTrain> raster)
{
    return page == Page::PSTH && !raster.empty() && model.drawnFrom.psth;
}

void drawVectorPicture(QPainter& painter, const Model& model, Page page, std::span<const Pin> pins,
                       std::span<const SpikeTrain> raster, double rasterMsPerUnit)
{
    // Without this a PDF would hold the picture as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The generic family, which every SVG reader knows, rather than the platform's name for it.
    QFont font = painter.font();
    font.setFamily(QStringLiteral("sans-serif"));
    painter.setFont(font);

    const QImage& bitmap = bitmapOf(model, page);
    // Field pages scale their bitmap into the square and draw the overlay only once a computation
    // has left one.
    if (page == Page::ReceptiveField || page == Page::Stimulus) {
        painter.drawImage(PictureSquare, bitmap);
        const auto& overlay = page == Page::ReceptiveField ? model.drawnFrom.receptiveField
                                                           : model.drawnFrom.stimulus;
        if (overlay)
            drawFieldOverlay(painter, *overlay, *model.palette);
        return;
    }
    // Plot pages are drawn anew from the curve rather than from the bitmap, so the output stays
    // vector.
    if (const std::optional<PlotCurve>& curve = plotCurveOf(model, page)) {
        VectorCanvas canvas(painter);
        drawPlot(canvas, *curve, pins, *model.palette);
        if (drawsRaster(model, page, raster)) {
            // The tick spacing is the curve's own TimeScale times rasterMsPerUnit, so the raster
            // follows the parameters the curve was computed from.
            drawRasterTicks(canvas, raster, curve->parameters.TimeScale * rasterMsPerUnit);
            // A file has no pixels to look under: the dark parts are drawn again over the ticks.
            DarkPartsCanvas darkParts(canvas);
            drawPlot(darkParts, *curve, pins, *model.palette);
            drawRasterLabel(canvas, static_cast<int>(raster.size()));
        }
    } else {
        // Blank: the one colour the bitmap is filled with.
        painter.fillRect(PictureSquare, bitmap.pixelColor(0, 0));
    }
}

// The provenance as the SVG's metadata, placed after the description that opens the file.
QByteArray withSvgMetadata(QByteArray svg, const QString& provenance)
{
    // Escaping keeps <, > and & in the provenance from opening XML markup; if "</desc>\n" is not
    // found, the SVG is returned without metadata.
    const QByteArray metadata = "<metadata>" + provenance.toHtmlEscaped().toUtf8() + "</metadata>\n";
    const QByteArray after = "</desc>\n";
    const qsizetype at = svg.indexOf(after);
    if (at >= 0)
        svg.insert(at + after.size(), metadata);
    return svg;
}

}  // namespace

QString pictureProvenance(const Model& model, Page page, std::span<const SpikeTrain> raster,
                          const PictureSource& source)
{
    // Field pages describe the model's current parameters; the seed is filled in only when a
    // raster is drawn.
    Provenance provenance{model.parameters, {}, {}, source.mysterySeed};
    if (page == Page::PSTH || page == Page::Experiment) {
        if (const std::optional<PlotCurve>& curve = plotCurveOf(model, page)) {
            // A plot describes the parameters its curve was computed from, which may differ from
            // the current ones, plus the lab protocol when the curve has one.
            provenance.parameters = curve->parameters;
            if (curve->lab)
                provenance.protocol = QString::fromStdString(curve->lab->protocol);
        }
    }
    if (drawsRaster(model, page, raster))
        provenance.seed = source.rasterSeed;
    return provenanceText(provenance);
}

QImage screenPicture(const Model& model, Page page, std::span<const Pin> pins,
                     std::span<const SpikeTrain> raster, double rasterMsPerUnit, double ratio)
{
    const bool plot = page == Page::PSTH || page == Page::Experiment;
    // Field pages keep their bitmap at any ratio, and at a ratio of 1 or below the plot bitmap
    // serves as it is.
    if (!plot || ratio <= 1.0)
        return pictureImage(model, page, pins, raster, rasterMsPerUnit);
    const QImage& bitmap = bitmapOf(model, page);
    // Ratio times the pixels at the same logical size: a 400 by 400 bitmap at ratio 2 gives 800 by
    // 800 pixels with device pixel ratio 2.
    QImage sharp((QSizeF(bitmap.size()) * ratio).toSize(), QImage::Format_RGB32);
    sharp.setDevicePixelRatio(ratio);
    sharp.fill(Qt::white);
    QPainter painter(&sharp);
    drawVectorPicture(painter, model, page, pins, raster, rasterMsPerUnit);
    painter.end();
    return sharp;
}

QImage pictureImage(const Model& model, Page page, std::span<const Pin> pins,
                    std::span<const SpikeTrain> raster, double rasterMsPerUnit)
{
    const QImage& bitmap = bitmapOf(model, page);
    const bool plot = page == Page::PSTH || page == Page::Experiment;
    const bool withRaster = drawsRaster(model, page, raster);
    // With nothing to add (no pins and no raster), or with no curve yet, the stored bitmap is
    // returned as it is.
    if (!plot || (pins.empty() && !withRaster) || !plotCurveOf(model, page))
        return bitmap;
    // Without pins the raster goes over the bitmap itself, as psthPlotWithRaster draws it.
    QImage image = pins.empty() ? bitmap.copy() : QImage(bitmap.size(), bitmap.format());
    {
        BitmapCanvas canvas(image);
        // With pins, the whole plot, pins included, is redrawn on a fresh image of the bitmap's
        // size and format.
        if (!pins.empty())
            drawPlot(canvas, *plotCurveOf(model, page), pins, *model.palette);
        if (withRaster) {
            drawRasterTicks(canvas, raster,
                            plotCurveOf(model, page)->parameters.TimeScale * rasterMsPerUnit);
            drawRasterLabel(canvas, static_cast<int>(raster.size()));
        }
    }
    return image;
}

QByteArray pictureSvg(const Model& model, Page page, std::span<const Pin> pins,
                      std::span<const SpikeTrain> raster, double rasterMsPerUnit,
                      const PictureSource& source)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // The size and the view box both equal the square, so the SVG's units are field pixels at 96
    // per inch.
    svg.setResolution(VectorResolution);
    svg.setSize(PictureSquare.size());
    svg.setViewBox(PictureSquare);
    svg.setTitle(QStringLiteral("Tessaly"));
    QPainter painter(&svg);
    drawVectorPicture(painter, model, page, pins, raster, rasterMsPerUnit);
    painter.end();
    return withSvgMetadata(bytes, pictureProvenance(model, page, raster, source));
}

QByteArray picturePdf(const Model& model, Page page, std::span<const Pin> pins,
                      std::span<const SpikeTrain> raster, double rasterMsPerUnit,
                      const PictureSource& source)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setCreator(QStringLiteral("Tessaly"));
    pdf.setResolution(VectorResolution);
    const double side = ModelState::FieldWidth * 72.0 / VectorResolution;
    pdf.setPageSize(QPageSize(QSizeF(side, side), QPageSize::Point, QString(), QPageSize::ExactMatch));
    // Zero margins put the painter's origin at the page corner, so the drawing fills the page.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&pdf);
    drawVectorPicture(painter, model, page, pins, raster, rasterMsPerUnit);
    painter.end();
    const QString provenance = pictureProvenance(model, page, raster, source);
    // The first non-empty line of the provenance names the program for both title and creator. The
    // whole text becomes the subject, and its lines joined by "; " become the keywords: lines A
    // and B give "A; B".
    QStringList lines = provenance.split(u'\n', Qt::SkipEmptyParts);
    const QString program = lines.value(0);
    return withPdfInformation(bytes, {program, program, provenance, lines.join(QStringLiteral("; "))});
}

QByteArray vectorPicture(const Model& model, Page page, PictureFormat format,
                         std::span<const Pin> pins, std::span<const SpikeTrain> raster,
                         double rasterMsPerUnit, const PictureSource& source)
{
    switch (format) {
    case PictureFormat::Svg:
        return pictureSvg(model, page, pins, raster, rasterMsPerUnit, source);
    case PictureFormat::Pdf:
        return picturePdf(model, page, pins, raster, rasterMsPerUnit, source);
    case PictureFormat::Png:
    case PictureFormat::Jpeg:
    case PictureFormat::Bmp:
        break;
    }
    // The raster formats have no vector form and give an empty byte array.
    return {};
}

}  // namespace tessaly
