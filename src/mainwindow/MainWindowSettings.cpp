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
        editor->moveBarToValue();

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
        editor->moveBarToValue();

    m.PSTHInProgress = 0;
    computePSTH(m, *this);

    // Here the edits follow the bars.
    for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
        editor->setRange(0, p.turn_off_signal_PSTH_response);
    for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
        editor->moveBarToValue();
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

MainWindow::Describe MainWindow::describeStimulusType() const
{
    return [this](const WindowState& before, const WindowState& after) {
        auto caption = [this](std::int32_t type) {
            return (type == GratingStimulus ? gratingRadioButton_ : circularRadioButton_)->text();
        };
        return settingChangeText(u"Stimulus type"_s, caption(before.parameters.StimulusType),
                                 caption(after.parameters.StimulusType));
    };
}

void MainWindow::circularStimulusRadioButtonClick()
{
    const RecordedChange change(*this, describeStimulusType());
    model_->parameters.StimulusType = CircularStimulus;
    rotationEditor_->setControlsVisible(false);
    createStimulusButtonClick();
}

void MainWindow::gratingStimulusRadioButtonClick()
{
    const RecordedChange change(*this, describeStimulusType());
    model_->parameters.StimulusType = GratingStimulus;
    rotationEditor_->setControlsVisible(true);
    createStimulusButtonClick();
}

void MainWindow::invertedStimulusCheckBoxClick()
{
    const RecordedChange change(*this, [this](const WindowState& before, const WindowState& after) {
        auto state = [](std::int32_t inverted) { return inverted ? u"on"_s : u"off"_s; };
        return settingChangeText(invertedCheckBox_->text(), state(before.parameters.InvertedStimulus),
                                 state(after.parameters.InvertedStimulus));
    });
    model_->parameters.InvertedStimulus = invertedCheckBox_->isChecked() ? 1 : 0;
    createStimulusButtonClick();
}

void MainWindow::resetPage(const QPushButton* button,
                           std::initializer_list<ParameterEditor*> editors,
                           const std::function<void()>& ownStep, bool computesPsth)
{
    const QString name = button->text();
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
    resetPage(resetNeuronButton_,
              {radiusOfReceptiveFieldEditor_, exponentialDecayEditor_, distanceToSomaEditor_,
               speedEditor_, periodEditor_},
              {}, true);
}

void MainWindow::resetStimulusButtonClick()
{
    resetPage(resetStimulusButton_,
              {radiusOfStimulusEditor_, xOffsetEditor_, yOffsetEditor_, rotationEditor_},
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
    resetPage(resetPsthButton_, {spontaneousActivityEditor_, timeScaleEditor_}, {}, true);
}

void MainWindow::resetCircularExperimentButtonClick()
{
    resetPage(resetExperimentButton_, {rangeBeginEditor_, rangeEndEditor_},
              [this] {
                  const int maximum = model_->parameters.turn_off_signal_PSTH_response;
                  for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
                      editor->setRange(0, maximum);
                  // A default above the maximum follows to it before the bars move, so that
                  // the markers show the range a run averages.
                  for (ParameterEditor* editor : {rangeBeginEditor_, rangeEndEditor_})
                      editor->keepValueWithinBar();
              },
              false);
}

}  // namespace tessaly
