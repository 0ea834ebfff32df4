// The variable-radius experiment as the window runs it: the averaging range put in order, the
// window locked for the sweep, one pause for the event loop per radius, then the table, the
// plot, the user's stimulus and the controls given back.
#include "MainWindow.h"

#include "BusyCursor.h"
#include "Experiment.h"
#include "Model.h"
#include "NumberText.h"
#include "ParameterEditor.h"
#include "Psth.h"
#include "ValueTable.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <initializer_list>
#include <utility>
#include <vector>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// The sweep's view of the window: the stimulus size bar, whose change step sets
// RadiusOfStimulus and draws the preview disc, and the pause after every radius.
class WindowExperimentControls : public ExperimentControls {
public:
    WindowExperimentControls(ParameterEditor& sizeEditor, QProgressBar& progress)
        : sizeEditor_(sizeEditor), progress_(progress)
    {
    }

    // The sweep steps the size bar as a user would drag it, one radius at a time.
    int radiusBarPosition() const override { return sizeEditor_.barPosition(); }
    void setRadiusBarPosition(int position) override { sizeEditor_.moveBar(position); }

    void radiusDone(int progressPercent) override
    {
        progress_.setValue(progressPercent);
        // One pass over the pending events: the repaint of this radius' preview (asked for
        // when it was drawn, before the PSTH), a Stop click, a page change, a close request.
        QCoreApplication::processEvents();
    }

private:
    ParameterEditor& sizeEditor_;
    QProgressBar& progress_;
};

// The stimulus the user set up, taken before the sweep centres and resizes it, and put back
// into the model, the bars and the edits when the run ends, however it ends. The stimulus and
// PSTH of the last swept radius are marked stale, so that the pictures, the grid and the
// exports are made again for the user's stimulus when they are next shown or exported.
class UserStimulusKeeper {
public:
    UserStimulusKeeper(Model& model, std::initializer_list<ParameterEditor*> editors)
        : model_(model)
    {
        for (ParameterEditor* editor : editors)
            kept_.emplace_back(editor, editor->snapshot());
    }
    ~UserStimulusKeeper()
    {
        for (const auto& [editor, snapshot] : kept_)
            editor->restore(snapshot);
        model_.StimulusStale = true;
        model_.PSTHStale = true;
        model_.DelayOrderValid = 0;
    }
    UserStimulusKeeper(const UserStimulusKeeper&) = delete;
    UserStimulusKeeper& operator=(const UserStimulusKeeper&) = delete;

private:
    Model& model_;
    std::vector<std::pair<ParameterEditor*, ParameterEditor::Snapshot>> kept_;
};

}  // namespace

void MainWindow::circularStimulusOfVariableRadiusExperimentButtonClick()
{
    // One sweep at a time (the Run button is disabled meanwhile, but a click may already be
    // queued); before the deferred start-up step the controls hold no settings yet.
    if (experimentRunning_ || !startupDone_)
        return;
    guarded([this] { runExperimentSweep(); });
    if (closeAfterRun_) {
        closeAfterRun_ = false;
        close();
    }
}

void MainWindow::stopCircularStimulusOfVariableRadiusExperimentButtonClick()
{
    // Only a running sweep reads the flag and clears it when it ends; set while idle it would
    // end the next run before its first radius.
    if (experimentRunning_)
        model_->ExperimentStopRequested = true;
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
            window_.experimentRunning_ = true;
            window_.setExperimentLocked(true);
            // Loading a parameter set would replace the one being swept.
            load_->setEnabled(false);
        }
        ~RunLock()
        {
            window_.experimentRunning_ = false;
            window_.setExperimentLocked(false);
            load_->setEnabled(loadWasEnabled_);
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
    const UserStimulusKeeper keeper(m, {radiusOfStimulusEditor_, xOffsetEditor_, yOffsetEditor_});

    experimentTable_->clear();
    experimentProgressBar_->setValue(0);
    WindowExperimentControls controls(*radiusOfStimulusEditor_, *experimentProgressBar_);
    // Offsets, ExperimentValues, the experiment mode and the plot are the sweep's own work.
    runVariableRadiusExperiment(m, *this, controls);

    experimentProgressBar_->setValue(100);
    // Radius 0 is recorded but not tabulated; rows beyond a stop show the zeros.
    experimentTable_->fill(m.ExperimentValues, 1,
                           floorToInt(m.parameters.RadiusOfReceptiveField) - 1);
}

void MainWindow::orderAveragingRange()
{
    const int beginPosition = rangeBeginEditor_->barPosition();
    const int endPosition = rangeEndEditor_->barPosition();
    if (endPosition >= beginPosition)
        return;
    // The run exchanges the bars as a user would move them: both positions really change, so
    // each bar's change step runs and the stored bounds, the edits and the markers follow.
    rangeBeginEditor_->moveBar(endPosition);
    rangeEndEditor_->moveBar(beginPosition);
}

void MainWindow::setExperimentLocked(bool locked)
{
    const bool enabled = !locked;
    // Stop takes the focus before Run gives it up, and back, so that disabling the focused
    // button never hands the focus to an edit (whose leave step would then run).
    if (locked) {
        stopExperimentButton_->setEnabled(true);
        if (runExperimentButton_->hasFocus())
            stopExperimentButton_->setFocus(Qt::OtherFocusReason);
        runExperimentButton_->setEnabled(false);
    } else {
        runExperimentButton_->setEnabled(true);
        if (stopExperimentButton_->hasFocus())
            runExperimentButton_->setFocus(Qt::OtherFocusReason);
        stopExperimentButton_->setEnabled(false);
    }

    // Everything that would change the model: the sweep is one parameter set's curve. Pages,
    // exports and Save stay usable for looking; the pointer on the picture and Load check
    // experimentRunning() themselves.
    for (ParameterEditor* editor : editors_)
        editor->setControlsEnabled(enabled);
    for (QPushButton* button : {resetNeuronButton_, resetStimulusButton_, resetPsthButton_,
                                resetExperimentButton_})
        button->setEnabled(enabled);
    circularRadioButton_->setEnabled(enabled);
    gratingRadioButton_->setEnabled(enabled);
    invertedCheckBox_->setEnabled(enabled);
    updateUndoActions();
}

}  // namespace tessaly
