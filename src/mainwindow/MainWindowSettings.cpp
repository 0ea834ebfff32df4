// Pushing parameter values into the controls: the deferred start-up step, the four resets and
// the stimulus type and inversion handlers. Setting a track bar's position runs its change
// step when the bar really moves, and checking a radio button or the check box from code runs
// its handler when its state really changes; both orders below rely on that.
#include "MainWindow.h"

#include "Model.h"
#include "OutputImage.h"
#include "ParameterLimits.h"
#include "ParameterEditor.h"
#include "Psth.h"
#include "Stimulus.h"
#include "TrackBar.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>


namespace tessaly {

void MainWindow::setRotationRadiansFromAngle()
{
    model_->StimulusRotationRadians = rotationRadians(model_->parameters.StimulusRotationAngle);
}

void MainWindow::showStimulusType()
{
    const bool grating = model_->parameters.StimulusType == GratingStimulus;
    rotationEditor_->setControlsVisible(grating);
    (grating ? gratingRadioButton_ : circularRadioButton_)->setChecked(true);
}

void MainWindow::showInversion()
{
    invertedCheckBox_->setChecked(model_->parameters.InvertedStimulus != 0);
}

void MainWindow::applySettingsToControls()
{
    Model& m = *model_;
    Parameters& p = m.parameters;
    handlersAttached_ = true;

    // Every limit at once: the steps in between neither read nor write the limited values.
    limitLoadedParameters(p);
    for (ParameterEditor* editor : {radiusOfReceptiveFieldEditor_, distanceToSomaEditor_,
                                    speedEditor_, periodEditor_, exponentialDecayEditor_})
        editor->showValue();
    for (ParameterEditor* editor : {radiusOfReceptiveFieldEditor_, distanceToSomaEditor_,
                                    speedEditor_, periodEditor_})
        editor->setPositionFromValue();

    setRotationRadiansFromAngle();
    rotationEditor_->showValue();

    for (ParameterEditor* editor : {radiusOfStimulusEditor_, xOffsetEditor_, yOffsetEditor_,
                                    spontaneousActivityEditor_, timeScaleEditor_})
        editor->showValue();

    showStimulusType();
    showInversion();

    for (ParameterEditor* editor : {radiusOfStimulusEditor_, xOffsetEditor_, yOffsetEditor_,
                                    rotationEditor_, exponentialDecayEditor_, timeScaleEditor_,
                                    spontaneousActivityEditor_})
        editor->setPositionFromValue();

    m.PSTHInProgress = 0;
    computePSTH(m, *this);

    for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
        editor->trackBar()->setMinimumSilently(0);
    for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
        editor->trackBar()->setMaximumSilently(p.turn_off_signal_PSTH_response);
    for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
        editor->setPositionFromValue();
    for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
        editor->showValue();

    // Any other number selects nothing and is kept as it is.
    const int activePage = p.ActivePage;
    if (activePage >= static_cast<int>(Page::ReceptiveField)
        && activePage <= static_cast<int>(Page::Experiment)) {
        const Page selected = static_cast<Page>(activePage);
        pageControl_->setCurrentWidget(page(selected));
        showBitmap(selected);
    }
}

void MainWindow::circularStimulusRadioButtonClick()
{
    model_->parameters.StimulusType = CircularStimulus;
    rotationEditor_->setControlsVisible(false);
    createStimulusButtonClick();
}

void MainWindow::gratingStimulusRadioButtonClick()
{
    model_->parameters.StimulusType = GratingStimulus;
    rotationEditor_->setControlsVisible(true);
    createStimulusButtonClick();
}

void MainWindow::invertedStimulusCheckBoxClick()
{
    model_->parameters.InvertedStimulus = invertedCheckBox_->isChecked() ? 1 : 0;
    createStimulusButtonClick();
}

void MainWindow::resetNeuronButtonClick()
{
    guarded([this] {
        Parameters& p = model_->parameters;
        p.RadiusOfReceptiveField = DefaultParameters.RadiusOfReceptiveField;
        p.ExponentialDecay = DefaultParameters.ExponentialDecay;
        p.DistanceToSoma = DefaultParameters.DistanceToSoma;
        p.Parameter1 = DefaultParameters.Parameter1;
        p.Parameter2 = DefaultParameters.Parameter2;
        const auto neuronEditors = {radiusOfReceptiveFieldEditor_, exponentialDecayEditor_,
                                    distanceToSomaEditor_, speedEditor_, periodEditor_};
        for (ParameterEditor* editor : neuronEditors)
            editor->showValue();
        // The radius bar clamps the default into the range of the last build.
        for (ParameterEditor* editor : neuronEditors)
            editor->setPositionFromValue();
        computePSTH(*model_, *this);
    });
}

void MainWindow::resetStimulusButtonClick()
{
    guarded([this] {
        Parameters& p = model_->parameters;
        p.RadiusOfStimulus = DefaultParameters.RadiusOfStimulus;
        p.StimulusXOffset = DefaultParameters.StimulusXOffset;
        p.StimulusYOffset = DefaultParameters.StimulusYOffset;
        p.StimulusType = DefaultParameters.StimulusType;
        p.StimulusRotationAngle = DefaultParameters.StimulusRotationAngle;
        p.InvertedStimulus = DefaultParameters.InvertedStimulus;
        showStimulusType();
        showInversion();
        const auto geometryEditors = {radiusOfStimulusEditor_, xOffsetEditor_, yOffsetEditor_};
        for (ParameterEditor* editor : geometryEditors)
            editor->showValue();
        for (ParameterEditor* editor : geometryEditors)
            editor->setPositionFromValue();
        p.StimulusRotationAngle = DefaultParameters.StimulusRotationAngle;
        rotationEditor_->showValue();
        rotationEditor_->setPositionFromValue();
        setRotationRadiansFromAngle();
        computePSTH(*model_, *this);
    });
}

void MainWindow::resetPsthButtonClick()
{
    guarded([this] {
        Parameters& p = model_->parameters;
        p.SpontaneousActivity = DefaultParameters.SpontaneousActivity;
        p.TimeScale = DefaultParameters.TimeScale;
        spontaneousActivityEditor_->showValue();
        timeScaleEditor_->showValue();
        spontaneousActivityEditor_->setPositionFromValue();
        timeScaleEditor_->setPositionFromValue();
        // Also narrows the averaging range bars anew; the range values stay.
        computePSTH(*model_, *this);
    });
}

void MainWindow::resetCircularExperimentButtonClick()
{
    guarded([this] {
        Parameters& p = model_->parameters;
        p.begin_PSTH_circular_stimulus_of_variable_radius_experiment =
            DefaultParameters.begin_PSTH_circular_stimulus_of_variable_radius_experiment;
        p.end_PSTH_circular_stimulus_of_variable_radius_experiment =
            DefaultParameters.end_PSTH_circular_stimulus_of_variable_radius_experiment;
        rangeBeginEditor_->showValue();
        rangeEndEditor_->showValue();
        rangeBeginEditor_->trackBar()->setMaximumSilently(p.turn_off_signal_PSTH_response);
        rangeEndEditor_->trackBar()->setMaximumSilently(p.turn_off_signal_PSTH_response);
        // A default above the maximum follows to it before the bars move, so that the markers
        // show the range a run averages.
        rangeBeginEditor_->keepValueWithinBar();
        rangeEndEditor_->keepValueWithinBar();
        rangeBeginEditor_->setPositionFromValue();
        rangeEndEditor_->setPositionFromValue();
    });
}

}  // namespace tessaly
