/*
 * Builds the captions of parameter rows and the text telling how a pinned curve's parameters
 * differ from the current ones. It walks parameterTable and reads each row's value through its
 * member pointer.
 */
#include "ParameterCaptions.h"

#include "NumberFormat.h"

namespace tessaly {

namespace {

std::string captionWithValue(const ParameterRow& row, const Parameters& p)
{
    const std::string caption = row.caption;
    switch (row.captionValue) {
    case CaptionValue::Number:
        // Number rows read through the number member pointer; the other kinds read through
        // integer.
        return caption + ' ' + numberText(p.*row.number);
    case CaptionValue::Integer:
        return caption + ' ' + std::to_string(p.*row.integer);
    case CaptionValue::StimulusKind:
        return stimulusKindCaption(p.*row.integer);
    case CaptionValue::Switch:
        break;
    }
    // Switch rows: any nonzero value reads as on.
    return caption + (p.*row.integer != 0 ? " on" : " off");
}

}  // namespace

std::string stimulusKindCaption(std::int32_t stimulusType)
{
    return stimulusType == GratingStimulus ? "Grating stimulus" : "Circular stimulus";
}

std::string pinDifferenceText(const Parameters& pinned, const Parameters& current, Page page)
{
    // Grating-only rows are compared whenever either set uses a grating stimulus.
    const bool grating = pinned.StimulusType == GratingStimulus || current.StimulusType == GratingStimulus;
    std::string differences;
    for (const ParameterRow& row : parameterTable()) {
        // The Experiment page uses each row's shapesExperiment flag; every other page uses its
        // shapesPSTH flag.
        const bool shapes = page == Page::Experiment ? row.shapesExperiment : row.shapesPSTH;
        if (shapes && (grating || !row.gratingOnly) && !sameValue(row, pinned, current))
            differences += (differences.empty() ? "" : ", ") + captionWithValue(row, pinned);
    }
    return differences.empty() ? "Same parameters" : differences;
}

}  // namespace tessaly
