// The variable-radius experiment as the window runs it (ExperimentPanel.h): the averaging range
// put in order, the window locked for the sweep, then the plot and the controls given back.
#include "MainWindow.h"

#include "BusyCursor.h"
#include "Experiment.h"
#include "ExperimentPanel.h"
#include "LabControls.h"
#include "Model.h"
#include "ParameterEditor.h"
#include "Psth.h"
#include "SpikePanel.h"
#include "SpikeSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include <vector>

namespace tessaly {

bool MainWindow::experimentRunning() const
{
    // Asked while the window is being built, before the panel exists.
    return experiment_ && experiment_->running();
}

ValueTable* MainWindow::experimentTable() const
{
    return &experiment_->table();
}

void MainWindow::circularStimulusOfVariableRadiusExperimentButtonClick()
{
    // One sweep at a time (the Run button is disabled meanwhile, but a click may already be
    // queued); before the deferred start-up step the controls hold no settings yet.
    if (experimentRunning() || !startupDone_)
        return;
    guarded([this] { runExperimentSweep(); });
    if (experiment_->takeCloseRequest())
        close();
}

void MainWindow::runExperimentSweep()
{
    Model& m = *model_;
    if (!timeScaleUsable(m.parameters.TimeScale)) {
        report(unusableTimeScaleMessage(m.parameters.TimeScale));
        return;
    }

    // The range bars' maximum and the bounds as the run's own PSTH computations will set them.
    if (!bringPlotUpToDate(Page::PSTH))
        return;
    orderAveragingRange();
    // Every radius would record 0: refused before anything is locked or swept.
    if (averagingRange(m).empty()) {
        report(emptyAveragingRangeMessage(m));
        return;
    }

    // Locked for the sweep and given back on every way out, also when a computation throws.
    class RunLock {
    public:
        explicit RunLock(MainWindow& window)
            : window_(window),
              busy_(&window),
              load_(window.loadParametersAction_),
              loadWasEnabled_(load_->isEnabled())
        {
            window_.experiment_->setRunning(true);
            window_.setExperimentLocked(true);
            // Loading a parameter set would replace the one being swept.
            load_->setEnabled(false);
        }
        ~RunLock()
        {
            window_.experiment_->setRunning(false);
            window_.setExperimentLocked(false);
            load_->setEnabled(loadWasEnabled_);
            // The run's results belong to the session.
            window_.markSessionChanged();
        }
        RunLock(const RunLock&) = delete;
        RunLock& operator=(const RunLock&) = delete;

    private:
        MainWindow& window_;
        BusyCursor busy_;
        QAction* load_;
        bool loadWasEnabled_;
    };
    const RunLock lock(*this);
    if (experiment_->lab().used()) {
        const SpikeSettings spikes = spikes_->settings();
        experiment_->runLab(*this, spikes.seed, spikes.msPerUnit);
        return;
    }
    experiment_->run(*this, *editorOf(&Parameters::RadiusOfStimulus),
                     *editorOf(&Parameters::StimulusXOffset),
                     *editorOf(&Parameters::StimulusYOffset));
}

void MainWindow::orderAveragingRange()
{
    const std::vector<ParameterEditor*> range = editorsOn(Page::Experiment);
    ParameterEditor* begin = range.at(0);
    ParameterEditor* end = range.at(1);
    const int beginPosition = begin->barPosition();
    const int endPosition = end->barPosition();
    if (endPosition >= beginPosition)
        return;
    // The run exchanges the bars as a user would move them: both positions really change, so
    // each bar's change step runs and the stored bounds, the edits and the markers follow.
    begin->moveBar(endPosition);
    end->moveBar(beginPosition);
}

void MainWindow::setExperimentLocked(bool locked)
{
    const bool enabled = !locked;
    // Everything that would change the model: the sweep is one parameter set's curve. Pages,
    // exports and Save stay usable for looking; the pointer on the picture and Load check
    // experimentRunning() themselves.
    for (ParameterEditor* editor : editors_)
        editor->setControlsEnabled(enabled);
    for (const PlotPage& plotPage : plotPages_)
        plotPage.resetButton->setEnabled(enabled);
    circularRadioButton_->setEnabled(enabled);
    gratingRadioButton_->setEnabled(enabled);
    invertedCheckBox_->setEnabled(enabled);
    // The run draws its plot at its end in the palette it began with.
    colourBlindAction_->setEnabled(enabled);
    // The run's curve is whole, and can be pinned or exported, only once the run has ended.
    updatePinButtons();
    updateExperimentExportItems();
    updateMysteryControls();
    updateUndoActions();
}

}  // namespace tessaly
