/*
 * Builds the one-line text that describes what the output picture shows on the current page, from
 * the model's parameters and the PictureFacts. The texts are marked for translation under one
 * context and translated when used. pictureDescription picks one of four helpers by page.
 */
#include "PictureDescription.h"

#include "FieldRadius.h"
#include "ModelState.h"
#include "NumberText.h"
#include "SetMeasures.h"

#include <QCoreApplication>

namespace tessaly {

namespace {

// The texts, for translators under one context.
const char* const HiddenField =
    QT_TRANSLATE_NOOP("PictureDescription", "Receptive field: hidden until the neuron is revealed");
// %1 is the field's radius, formatted by formatNumber.
const char* const OnCentreField =
    QT_TRANSLATE_NOOP("PictureDescription", "Receptive field: ON centre, radius %1 pixels");
const char* const OffCentreField =
    QT_TRANSLATE_NOOP("PictureDescription", "Receptive field: OFF centre, radius %1 pixels");
// Its four placeholders are filled in order: stripe width, angle, x offset, y offset.
const char* const Grating = QT_TRANSLATE_NOOP("PictureDescription",
    "Stimulus: grating, stripes %1 pixels wide, rotated %2 degrees, centred %3 pixels right and "
    "%4 pixels up of the field's centre");
const char* const Spot = QT_TRANSLATE_NOOP("PictureDescription",
    "Stimulus: spot of radius %1 pixels, centred %2 pixels right and %3 pixels up of the "
    "field's centre");
// A suffix appended to either stimulus text, not a sentence of its own.
const char* const Inverted = QT_TRANSLATE_NOOP("PictureDescription", ", inverted");
const char* const NoPsth = QT_TRANSLATE_NOOP("PictureDescription", "PSTH: not computed");
const char* const PsthPeak = QT_TRANSLATE_NOOP("PictureDescription",
    "PSTH: peak %1 spikes per second in bin %2, at time %3");
const char* const NoExperiment = QT_TRANSLATE_NOOP("PictureDescription", "Experiment: no run yet");
const char* const Experiment = QT_TRANSLATE_NOOP("PictureDescription",
    "Experiment: mean spike frequency against the radius of the stimulus; the values are "
    "listed in the table \"%1\"");

// The same context as the markers, so the lookup finds their translations.
QString translated(const char* text)
{
    return QCoreApplication::translate("PictureDescription", text);
}

QString fieldDescription(const ModelState& model, bool neuronHidden)
{
    // While hidden, nothing about the field's parameters is given.
    if (neuronHidden)
        return translated(HiddenField);
    const Parameters& p = model.parameters;
    // ON or OFF is decided by centreZoneIsOn from the distance to the soma and the two parameters.
    const bool onCentre = centreZoneIsOn(p.DistanceToSoma, p.Parameter1, p.Parameter2);
    return translated(onCentre ? OnCentreField : OffCentreField)
        .arg(formatNumber(p.RadiusOfReceptiveField));
}

QString stimulusDescription(const ModelState& model)
{
    // Stimulus type 2 gives the grating text; any other type gives the spot text.
    const Parameters& p = model.parameters;
    // A grating's stripes are twice its "radius" wide.
    QString text = p.StimulusType == 2
        ? translated(Grating).arg(formatNumber(2 * p.RadiusOfStimulus),
                                  formatNumber(p.StimulusRotationAngle),
                                  formatNumber(p.StimulusXOffset), formatNumber(p.StimulusYOffset))
        : translated(Spot).arg(formatNumber(p.RadiusOfStimulus), formatNumber(p.StimulusXOffset),
                               formatNumber(p.StimulusYOffset));
    // The inverted suffix is added to either text.
    if (p.InvertedStimulus)
        text += translated(Inverted);
    return text;
}

QString psthDescription(const ModelState& model, bool computed)
{
    // The peak is asked for only when the PSTH is computed. A peak of 37.6 in bin 12 with a time
    // scale of 0.5 reads "38 spikes per second in bin 12, at time 6".
    const std::optional<SetMeasures::Extreme> peak = computed ? psthPeak(model) : std::nullopt;
    if (!peak)
        return translated(NoPsth);
    // Bin j lies j times the time scale after the light came on. The rate in whole spikes per
    // second: a screen reader would read the table's fifteen digits one by one; the table has them.
    return translated(PsthPeak).arg(QString::number(peak->value, 'f', 0), QString::number(peak->bin),
                                    formatNumber(peak->bin * model.parameters.TimeScale));
}

QString experimentDescription(const PictureFacts& facts)
{
    // Without results the no-run text is shown; otherwise the table's name goes into the text.
    if (!facts.experimentResults)
        return translated(NoExperiment);
    return translated(Experiment).arg(facts.experimentTable);
}

}  // namespace

QString pictureDescription(const ModelState& model, const PictureFacts& facts)
{
    switch (facts.page) {
    case Page::ReceptiveField:
        return fieldDescription(model, facts.neuronHidden);
    case Page::Stimulus:
        return stimulusDescription(model);
    case Page::PSTH:
        return psthDescription(model, facts.psthComputed);
    case Page::Experiment:
        return experimentDescription(facts);
    }
    // Reached only for a page value outside the four cases, which gives an empty text.
    return {};
}

}  // namespace tessaly
