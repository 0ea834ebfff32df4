#pragma once

#include "Page.h"
#include "PictureFormats.h"
#include "SpikeTrains.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

class QImage;

namespace tessaly {

struct Model;
struct Pin;

// A page's picture as an image: the model's own bitmap, or, for a PSTH or experiment plot
// with pins, the same plot drawn afresh with them. The model's bitmaps never carry pins.
// Spike trains given with the PSTH page (raster) are drawn over the plot's upper part as
// psthPlotWithRaster draws them, pixel for pixel; none: no raster. Other pages ignore them.
// The trains' times are in ms, drawn at rasterMsPerUnit milliseconds per time unit.
QImage pictureImage(const Model& model, Page page, std::span<const Pin> pins = {},
                    std::span<const SpikeTrain> raster = {},
                    double rasterMsPerUnit = DefaultMsPerUnit);

// A page's picture for a screen with `ratio` device pixels to a picture pixel. The PSTH and
// experiment plots are drawn afresh as vectors (with the pins and raster given, as pictureImage
// draws them) at the screen's own resolution, so that lines and text stay sharp; the field and
// stimulus pictures, maps of the model's pixels, are the bitmap itself, which the screen shows
// with each pixel as a square of device pixels. The result carries the ratio; at a ratio of 1
// it is pictureImage.
QImage screenPicture(const Model& model, Page page, std::span<const Pin> pins,
                     std::span<const SpikeTrain> raster, double rasterMsPerUnit, double ratio);

// Beyond the model, what a vector picture records of where it came from.
struct PictureSource {
    std::optional<std::uint64_t> rasterSeed;   // the seed of the raster's trains, when one is drawn
    std::optional<std::uint64_t> mysterySeed;  // during a mapping exercise, whose neuron stays hidden
};

// The provenance text (provenanceText) of a page's picture: the parameters its plot was
// computed from (the model's for the field and stimulus pictures), the lab protocol that made
// an experiment plot, and the raster's seed when trains are drawn over the PSTH.
QString pictureProvenance(const Model& model, Page page, std::span<const SpikeTrain> raster,
                          const PictureSource& source);

// A page's picture as a vector file of the bitmap's size and units: 500 x 500 px at 96 per
// inch (375 pt, 132.3 mm square). The PSTH and experiment plots are pure vector drawing (with
// the pins given, as pictureImage draws them); the receptive field and stimulus pictures,
// pixel maps by nature, are embedded as one lossless image with the field's edge, the
// stimulus outline and a scale bar as vectors over it. A blank plot is a blank page. The raster,
// as for pictureImage, lies behind the curve, the axes and the text, as on the bitmap.
// Each file carries pictureProvenance: an SVG in its <metadata> element, a PDF in its document
// information (Title and Creator the program and version, Subject the whole text, Keywords its
// lines joined by "; ").
QByteArray pictureSvg(const Model& model, Page page, std::span<const Pin> pins = {},
                      std::span<const SpikeTrain> raster = {},
                      double rasterMsPerUnit = DefaultMsPerUnit, const PictureSource& source = {});
QByteArray picturePdf(const Model& model, Page page, std::span<const Pin> pins = {},
                      std::span<const SpikeTrain> raster = {},
                      double rasterMsPerUnit = DefaultMsPerUnit, const PictureSource& source = {});

// The writer of a vector format (SVG or PDF) for a page's picture; empty for a bitmap format,
// which is pictureImage encoded with its row's bitmap encoder.
QByteArray vectorPicture(const Model& model, Page page, PictureFormat format,
                         std::span<const Pin> pins = {}, std::span<const SpikeTrain> raster = {},
                         double rasterMsPerUnit = DefaultMsPerUnit, const PictureSource& source = {});

}  // namespace tessaly
