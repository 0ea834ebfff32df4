/*
 * Builds the stimulus as two parallel arrays, StimulusMap (1.0 or 0.0) and the cache's byte mask
 * (1 or 0), both laid out column by column from pixelIndex(x, 0). A spot is filled from the run
 * coveredRun finds in each column; a grating is decided pixel by pixel from its stripe number. The
 * cache's first and last stimulus columns, left by the previous build, let a spot skip columns
 * that are still zero. buildStimulus rebuilds the receptive field first, then fills, redraws,
 * tells the view, and leaves the PSTH marked stale for recomputation.
 */
#include "Stimulus.h"

#include "ModelState.h"
#include "ModelView.h"
#include "ReceptiveField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tessaly {

namespace {

// StimulusMap and its byte mask: the spot's run in every column, the rest the other value.
void fillSpot(ModelState& model, StimulusCentre centre, double radius, bool inverted)
{
    // Inverting only swaps which value the run and the rest of the column receive.
    const double on = inverted ? 0.0 : 1.0;
    const double off = inverted ? 1.0 : 0.0;
    // Start empty: if no column holds a lit pixel, first stays FieldWidth and last -1.
    int firstWritten = ModelState::FieldWidth;
    int lastWritten = -1;
    for (int x = 0; x < ModelState::FieldWidth; ++x) {
        const Run run = coveredRun(centre.y, centre.x - x, radius, ModelState::FieldHeight);
        // A column of zeros that holds zeros already needs no writing.
        const bool zeros = !inverted && run.first > run.last;
        // Such a column is skipped only outside the columns the last build lit; an inverted spot
        // never skips, since every column it writes holds ones.
        if (zeros && (x < model.cache.stimulusFirstColumn || x > model.cache.stimulusLastColumn))
            continue;
        const auto start = static_cast<size_t>(ModelState::pixelIndex(x, 0));
        double* column = model.StimulusMap.data() + start;
        std::uint8_t* mask = model.cache.stimulusMask.data() + start;
        const int runEnd = run.last + 1;
        // An empty run (first 0, last -1) gives runEnd 0, so only the third fill writes, setting
        // the whole column to off.
        std::fill(column, column + run.first, off);
        std::fill(column + run.first, column + runEnd, on);
        std::fill(column + runEnd, column + ModelState::FieldHeight, off);
        std::fill(mask, mask + run.first, static_cast<std::uint8_t>(inverted));
        std::fill(mask + run.first, mask + runEnd, static_cast<std::uint8_t>(!inverted));
        std::fill(mask + runEnd, mask + ModelState::FieldHeight, static_cast<std::uint8_t>(inverted));
        // Inverted spots record every column, so a following normal spot rewrites the whole field.
        if (!zeros) {
            firstWritten = std::min(firstWritten, x);
            lastWritten = x;
        }
    }
    model.cache.stimulusFirstColumn = firstWritten;
    model.cache.stimulusLastColumn = lastWritten;
}

// Stripes across p = cos(theta) sx - sin(theta) sy of width 2 * radius; the stripe number is
// p / width rounded to the nearest integer, ties to even, and even stripes are stimulated. A
// stripe width of 0 gives no finite stripe number: every pixel counts as stripe 0.
void fillGrating(ModelState& model, StimulusCentre centre, double radius, double rotation, bool inverted)
{
    const double width = 2.0 * radius;
    const double cosine = std::cos(rotation);
    const double sine = std::sin(rotation);
    for (int x = 0; x < ModelState::FieldWidth; ++x) {
        const double sx = centre.x - x;
        const auto start = static_cast<size_t>(ModelState::pixelIndex(x, 0));
        for (int y = 0; y < ModelState::FieldHeight; ++y) {
            const double sy = centre.y - y;
            // nearbyint in the default rounding mode rounds ties to even: p / width = 2.5 gives
            // stripe 2, stimulated; 3.5 gives 4. A width of 0 gives an infinite or NaN quotient
            // here.
            const double stripe = std::nearbyint((cosine * sx - sine * sy) / width);
            // fmod keeps the sign, so stripe -3 gives -1 (odd) and stripe -2 gives -0.0, which
            // equals 0.0 (even).
            const bool even = !std::isfinite(stripe) || std::fmod(stripe, 2.0) == 0.0;
            const bool stimulated = even != inverted;
            model.StimulusMap[start + static_cast<size_t>(y)] = stimulated ? 1.0 : 0.0;
            model.cache.stimulusMask[start + static_cast<size_t>(y)] = stimulated;
        }
    }
    // Every column was written, so the next spot build clears all of them.
    model.cache.stimulusFirstColumn = 0;
    model.cache.stimulusLastColumn = ModelState::FieldWidth - 1;
}

}  // namespace

StimulusCentre stimulusCentre(const Parameters& p)
{
    // Rows grow downwards, so a positive YOffset moves the centre up. floor sends 2.7 to 2 and
    // -0.5 to -1.
    return {ModelState::CentreX + std::floor(p.StimulusXOffset),
            ModelState::CentreY - std::floor(p.StimulusYOffset)};
}

Run coveredRun(double centre, double across, double radius, int size)
{
    // Written so that a NaN radius also covers nothing.
    if (!(radius >= 0.0))
        return {};
    const double remaining = radius * radius - across * across;
    if (!(remaining >= 0.0) && std::abs(across) > radius + 1.0)
        return {};
    // The extra pixel on each side keeps rounding in sqrt from losing an edge pixel; the loops
    // below trim with the exact test. Radius 5, across 3, centre 250: half is 5, the window
    // 244..256, trimmed to 246..254, since at 245 the distance is sqrt(34) > 5 and at 246 it is
    // exactly 5.
    const double half = std::sqrt(std::max(remaining, 0.0)) + 1.0;
    double first = std::max(0.0, std::ceil(centre - half));
    // The window is clamped to the line's pixels 0 .. size - 1.
    double last = std::min(double(size - 1), std::floor(centre + half));
    auto covered = [&](double position) {
        const double along = centre - position;
        return std::sqrt(along * along + across * across) <= radius;
    };
    while (first <= last && !covered(first))
        ++first;
    while (last >= first && !covered(last))
        --last;
    // Trimming emptied the window: no pixel of this line is within the radius.
    if (first > last)
        return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

void buildStimulus(ModelState& model, ModelView& view)
{
    buildReceptiveField(model, view);
    // The receptive field was just rebuilt, so the delay order is marked as needing a rebuild.
    model.DelayOrderValid = 0;

    const Parameters& p = model.parameters;
    const bool inverted = p.InvertedStimulus != 0;
    const StimulusCentre centre = stimulusCentre(p);
    const bool grating = p.StimulusType == GratingStimulus;
    if (grating)
        fillGrating(model, centre, p.RadiusOfStimulus, model.StimulusRotationRadians, inverted);
    else
        fillSpot(model, centre, p.RadiusOfStimulus, inverted);

    // With no pictures object the maps are still built, only nothing is drawn.
    if (model.pictures)
        model.pictures->drawStimulus(model);

    view.stimulusBuilt();
    if (p.ActivePage == static_cast<int>(Page::Stimulus))
        view.showBitmap(Page::Stimulus);
    // A PSTH being computed is left alone; otherwise the old one is blanked, as it no longer
    // matches the stimulus.
    if (model.PSTHInProgress == 0)
        blankPSTH(model, view);
    model.StimulusStale = false;
    model.PSTHStale = true;
}

}  // namespace tessaly
