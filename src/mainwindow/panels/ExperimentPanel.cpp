#include "ExperimentPanel.h"

#include "LabWindow.h"

#include "Experiment.h"
#include "LabControls.h"
#include "LabResults.h"
#include "Model.h"
#include "ModelView.h"
#include "NumberText.h"
#include "ParameterEditor.h"
#include "PlacedButton.h"
#include "ValueTable.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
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

ExperimentPanel::ExperimentPanel(QWidget* page, Model& model, ValueTable& table)
    : QObject(page), model_(model), table_(table)
{
    runButton_ = placeButton(page, u"CircularStimulusOfVariableRadiusExperimentButton"_s,
                             tr("Run experiment"), {3, 468, 180, 30});
    stopButton_ = placeButton(page, u"StopCircularStimulusOfVariableRadiusExperimentButton"_s,
                              tr("Stop experiment"), {190, 468, 180, 30});
    stopButton_->setEnabled(false);  // only while an experiment runs
    connect(runButton_, &QPushButton::clicked, this, &ExperimentPanel::runClicked);
    connect(stopButton_, &QPushButton::clicked, this, &ExperimentPanel::stop);

    auto* progressLabel = new QLabel(tr("Experiment progress"), page);
    progressLabel->setObjectName(u"ExperimentProgressLabel"_s);
    progressLabel->adjustSize();
    progressLabel->move(3, 504);
    progressBar_ = new QProgressBar(page);
    progressBar_->setObjectName(u"ExperimentProgressBar"_s);
    progressBar_->setRange(0, 100);
    progressBar_->setValue(0);
    progressBar_->setGeometry(3, 524, 490, 22);

    lab_ = new LabControls(page, 166);

    windowNote_ = new QLabel(page);
    windowNote_->setObjectName(u"LabWindowNoteLabel"_s);
    windowNote_->setWordWrap(true);
    windowNote_->setGeometry(3, 550, 490, 40);
}

void ExperimentPanel::showWindowNote(const LabWindow& window, bool lab)
{
    QString note;
    if (lab)
        note = tr("Lab window: %1 to %2 time units (bins %3 up to %4).")
                   .arg(window.from())
                   .arg(window.to())
                   .arg(window.bins.begin)
                   .arg(window.bins.end);
    if (window.endsEarly) {
        if (!note.isEmpty())
            note += u' ';
        note += tr("The window ends before the neuron's last arrival at %1 time units: the outer "
                   "field's signals are not in these numbers.")
                    .arg(lastArrivalTime(model_), 0, 'f', 2);
    }
    windowNote_->setText(note);
}

void ExperimentPanel::run(ModelView& view, ParameterEditor& size, ParameterEditor& xOffset,
                          ParameterEditor& yOffset)
{
    Model& model = model_;
    const UserStimulusKeeper keeper(model, {&size, &xOffset, &yOffset});

    table_.clear();
    progressBar_->setValue(0);
    WindowExperimentControls controls(size, *progressBar_);
    // Offsets, ExperimentValues, the experiment mode and the plot are the sweep's own work.
    runVariableRadiusExperiment(model, view, controls);

    progressBar_->setValue(100);
    // Radius 0 is recorded but not tabulated; rows beyond a stop show the zeros.
    table_.fill(model.ExperimentValues, 1, floorToInt(model.parameters.RadiusOfReceptiveField) - 1);
    showWindowNote(experimentWindow(), false);
}

LabWindow ExperimentPanel::experimentWindow() const
{
    // The experiment's own averaging range, judged as a lab window would be.
    const AveragingRange range = averagingRange(model_);
    const Parameters& p = model_.parameters;
    return labWindowOf(model_, TimeWindow{range.begin * p.TimeScale, range.end * p.TimeScale});
}

void ExperimentPanel::runLab(ModelView& view, std::uint64_t seed, double msPerUnit)
{
    const ProtocolSettings settings = lab_->settings(seed, msPerUnit);
    table_.clear();
    progressBar_->setValue(0);
    model_.ExperimentStopRequested = false;
    const ProtocolCurve sweep = runProtocol(model_, settings, [this](int done, int total) {
        progressBar_->setValue(total > 0 ? done * 100 / total : 100);
        // A Stop click, a page change or a close request is heard between points.
        QCoreApplication::processEvents();
        return !model_.ExperimentStopRequested;
    });
    model_.ExperimentStopRequested = false;
    progressBar_->setValue(100);

    showLabSweep(view, sweep, settings, model_.parameters, lab_->fit());
}

void ExperimentPanel::showLabSweep(ModelView& view, const ProtocolCurve& sweep,
                                   const ProtocolSettings& settings, const Parameters& parameters,
                                   bool fit)
{
    std::vector<double> responses;
    for (const ProtocolPoint& point : sweep.points)
        responses.push_back(point.response);
    LabCurve lab = LabResults::curveOf(sweep, settings, parameters, fit);
    table_.fillPoints(LabResults::xHeading(settings.protocol), lab.x, responses);
    showLabCurve(model_, {Page::Experiment, parameters, responses, 0.0, 0.0, 0, std::move(lab)});
    view.showBitmap(Page::Experiment);
    showWindowNote(sweep.window, true);
}

void ExperimentPanel::showExperimentValues(ModelView& view, const std::vector<double>& values,
                                           const Parameters& parameters)
{
    std::vector<double> all(ModelState::ExperimentLength, 0.0);
    std::copy_n(values.begin(), std::min(values.size(), all.size()), all.begin());
    model_.ExperimentValues = all;
    table_.clear();
    table_.fill(all, 1, floorToInt(parameters.RadiusOfReceptiveField) - 1);
    showLabCurve(model_, {Page::Experiment, parameters, std::move(all), 0.0, 0.0, 0, std::nullopt});
    view.showBitmap(Page::Experiment);
    windowNote_->clear();
}

void ExperimentPanel::stop()
{
    // Only a running sweep reads the flag and clears it when it ends; set while idle it would
    // end the next run before its first radius.
    if (running_)
        model_.ExperimentStopRequested = true;
}

void ExperimentPanel::setRunning(bool running)
{
    running_ = running;
    // Stop takes the focus before Run gives it up, and back, so that disabling the focused
    // button never hands the focus to an edit (whose leave step would then run).
    QPushButton* usable = running ? stopButton_ : runButton_;
    QPushButton* unusable = running ? runButton_ : stopButton_;
    lab_->setEnabled(!running);
    usable->setEnabled(true);
    if (unusable->hasFocus())
        usable->setFocus(Qt::OtherFocusReason);
    unusable->setEnabled(false);
}

bool ExperimentPanel::takeCloseRequest()
{
    return std::exchange(closeAfterRun_, false);
}

}  // namespace tessaly
