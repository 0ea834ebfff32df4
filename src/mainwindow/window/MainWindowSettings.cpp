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
#include "WindowState.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>


namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::setRotationRadiansFromAngle()
{
    model_->StimulusRotationRadians = rotationRadians(model_->parameters.StimulusRotationAngle);
}

void MainWindow::showStimulusType()
{
    const bool grating = model_->parameters.StimulusType == GratingStimulus;
    editorOf(&Parameters::StimulusRotationAngle)->setControlsVisible(grating);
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

    ParameterEditor* fieldRadius = editorOf(&Parameters::RadiusOfReceptiveField);
    ParameterEditor* distanceToSoma = editorOf(&Parameters::DistanceToSoma);
    ParameterEditor* speed = editorOf(&Parameters::Parameter1);
    ParameterEditor* period = editorOf(&Parameters::Parameter2);
    ParameterEditor* decay = editorOf(&Parameters::ExponentialDecay);
    ParameterEditor* stimulusRadius = editorOf(&Parameters::RadiusOfStimulus);
    ParameterEditor* xOffset = editorOf(&Parameters::StimulusXOffset);
    ParameterEditor* yOffset = editorOf(&Parameters::StimulusYOffset);
    ParameterEditor* rotation = editorOf(&Parameters::StimulusRotationAngle);
    ParameterEditor* spontaneousActivity = editorOf(&Parameters::SpontaneousActivity);
    ParameterEditor* timeScale = editorOf(&Parameters::TimeScale);

    // Every limit at once: the steps in between neither read nor write the limited values.
    limitLoadedParameters(p);
    for (ParameterEditor* editor : {fieldRadius, distanceToSoma, speed, period, decay})
        editor->showValue();
    for (ParameterEditor* editor : {fieldRadius, distanceToSoma, speed, period})
        editor->moveBarToValue();

    setRotationRadiansFromAngle();
    rotation->showValue();

    for (ParameterEditor* editor :
         {stimulusRadius, xOffset, yOffset, spontaneousActivity, timeScale})
        editor->showValue();

    showStimulusType();
    showInversion();

    for (ParameterEditor* editor :
         {stimulusRadius, xOffset, yOffset, rotation, decay, timeScale, spontaneousActivity})
        editor->moveBarToValue();

    m.PSTHInProgress = 0;
    computePSTH(m, *this);

    // Here the edits follow the bars.
    const std::vector<ParameterEditor*> rangeEditors = editorsOn(Page::Experiment);
    for (ParameterEditor* editor : rangeEditors)
        editor->setRange(0, p.turn_off_signal_PSTH_response);
    for (ParameterEditor* editor : rangeEditors)
        editor->moveBarToValue();
    for (ParameterEditor* editor : rangeEditors)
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

MainWindow::Describe MainWindow::describeStimulusType() const
{
    return [this](const WindowState& before, const WindowState& after) {
        auto caption = [this](std::int32_t type) {
            return (type == GratingStimulus ? gratingRadioButton_ : circularRadioButton_)->text();
        };
        return settingChangeText(tr("Stimulus type"), caption(before.parameters.StimulusType),
                                 caption(after.parameters.StimulusType));
    };
}

void MainWindow::circularStimulusRadioButtonClick()
{
    const RecordedChange change(*this, describeStimulusType());
    model_->parameters.StimulusType = CircularStimulus;
    editorOf(&Parameters::StimulusRotationAngle)->setControlsVisible(false);
    createStimulusButtonClick();
}

void MainWindow::gratingStimulusRadioButtonClick()
{
    const RecordedChange change(*this, describeStimulusType());
    model_->parameters.StimulusType = GratingStimulus;
    editorOf(&Parameters::StimulusRotationAngle)->setControlsVisible(true);
    createStimulusButtonClick();
}

void MainWindow::invertedStimulusCheckBoxClick()
{
    const RecordedChange change(*this, [this](const WindowState& before, const WindowState& after) {
        auto state = [](std::int32_t inverted) { return inverted ? tr("on") : tr("off"); };
        return settingChangeText(invertedCheckBox_->text(), state(before.parameters.InvertedStimulus),
                                 state(after.parameters.InvertedStimulus));
    });
    model_->parameters.InvertedStimulus = invertedCheckBox_->isChecked() ? 1 : 0;
    createStimulusButtonClick();
}

void MainWindow::resetPage(Page page, const std::function<void()>& ownStep, bool computesPsth)
{
    const QString name = resetButton(page)->text();
    const std::vector<ParameterEditor*> editors = editorsOn(page);
    const RecordedChange change(*this,
                                [name](const WindowState&, const WindowState&) { return name; });
    guarded([&] {
        for (ParameterEditor* editor : editors)
            editor->resetToDefault();
        if (ownStep)
            ownStep();
        for (ParameterEditor* editor : editors)
            editor->setValueFromModel();
        if (computesPsth)
            computePSTH(*model_, *this);
    });
}

void MainWindow::resetNeuronButtonClick()
{
    // The radius bar clamps the default into the range of the last build, which the PSTH
    // computation then replaces with the radius it finds.
    resetPage(Page::ReceptiveField, {}, true);
}

void MainWindow::resetStimulusButtonClick()
{
    resetPage(Page::Stimulus,
              [this] {
                  Parameters& p = model_->parameters;
                  p.StimulusType = DefaultParameters.StimulusType;
                  p.InvertedStimulus = DefaultParameters.InvertedStimulus;
                  setRotationRadiansFromAngle();
                  // A control whose state changes runs its handler, which rebuilds the
                  // stimulus from the values reset so far.
                  showStimulusType();
                  showInversion();
              },
              true);
}

void MainWindow::resetPsthButtonClick()
{
    // The computation also narrows the averaging range bars anew; the range values stay.
    resetPage(Page::PSTH, {}, true);
}

void MainWindow::resetCircularExperimentButtonClick()
{
    resetPage(Page::Experiment,
              [this] {
                  const int maximum = model_->parameters.turn_off_signal_PSTH_response;
                  const std::vector<ParameterEditor*> rangeEditors = editorsOn(Page::Experiment);
                  for (ParameterEditor* editor : rangeEditors)
                      editor->setRange(0, maximum);
                  // A default above the maximum follows to it before the bars move, so that
                  // the markers show the range a run averages.
                  for (ParameterEditor* editor : rangeEditors)
                      editor->keepValueWithinBar();
              },
              false);
}

}  // namespace tessaly
