// Undo and redo. Every user change is recorded as the window's state before and after it (a
// ChangeCommand on the undo stack). Putting a state back sets what the change changed in the
// model, the bars and the edits, rebuilds from the recorded inputs the plots that differ, and
// gives the PSTH values, the flags and the output image back as they were, so that the pictures
// and numbers come back equal to before. The stack is emptied only by closing the window and
// when a mystery neuron is hidden (MainWindowMystery.cpp).
#include "MainWindow.h"

#include "ChangeCommand.h"
#include "Model.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "Psth.h"
#include "ReceptiveField.h"
#include "Stimulus.h"
#include "ValueTable.h"
#include "WindowState.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QUndoStack>

#include <algorithm>

namespace tessaly {

using namespace Qt::StringLiterals;

namespace {

// The window as the rebuild of a restore sees it: what each plot is made from is noted and the
// PSTH grid follows the plot, but nothing is shown, asked or told. The controls and the output
// image are put back afterwards from the recorded state.
class RestoringView : public ModelView {
public:
    RestoringView(const Model& model, PlotSources& sources, ValueTable& psthTable)
        : model_(model), sources_(sources), psthTable_(psthTable)
    {
    }

    void showBitmap(Page) override {}
    void receptiveFieldRadiusChanged(double) override
    {
        sources_.receptiveField = inputsOf(model_);
    }
    void stimulusBuilt() override { sources_.stimulus = inputsOf(model_); }
    void psthCleared() override
    {
        sources_.psthPlot.reset();
        psthTable_.clear();
    }
    void psthComputed() override
    {
        sources_.psthPlot = inputsOf(model_);
        psthTable_.fill(model_.PSTHValues, 1, Model::PSTHLength - 1);
    }
    void psthRangeMaximumChanged(int) override {}
    void report(const std::string&) override {}

private:
    const Model& model_;
    PlotSources& sources_;
    ValueTable& psthTable_;
};

}  // namespace

MainWindow::RecordedChange::RecordedChange(MainWindow& window, Describe describe)
    : window_(window), describe_(std::move(describe))
{
    window_.beginChange();
}

MainWindow::RecordedChange::~RecordedChange()
{
    window_.endChange(describe_);
}

void MainWindow::beginChange()
{
    // Start-up, a restore and an experiment run change the window, but none is a user's change.
    if (changeDepth_++ > 0 || !startupDone_ || restoring_ || experimentRunning())
        return;
    changeBefore_ = std::make_unique<WindowState>(captureState());
}

void MainWindow::endChange(const Describe& describe)
{
    if (changeDepth_ == 0 || --changeDepth_ > 0 || !changeBefore_)
        return;
    const std::unique_ptr<WindowState> before = std::move(changeBefore_);
    WindowState after = captureState();
    if (!settingsDiffer(*before, after))
        return;
    const QString text = describe(*before, after);
    auto restore = [this](const WindowState& target, const WindowState& leaving) {
        restoreState(target, leaving);
    };
    if (keyRun_)
        undoStack_->push(new KeyRunCommand(text, describe, std::move(*before), std::move(after),
                                           restore, keyRun_->key, keyRun_->repeat));
    else
        undoStack_->push(new ChangeCommand(text, std::move(*before), std::move(after), restore));
}

void MainWindow::abandonChange()
{
    changeDepth_ = 0;
    changeBefore_.reset();
}

MainWindow::Describe MainWindow::describeEditors(
    std::initializer_list<const ParameterEditor*> editors) const
{
    std::vector<std::pair<const ParameterEditor*, size_t>> indexed;
    for (const ParameterEditor* editor : editors) {
        const auto at = std::find(editors_.begin(), editors_.end(), editor);
        indexed.emplace_back(editor, static_cast<size_t>(at - editors_.begin()));
    }
    return [indexed](const WindowState& before, const WindowState& after) {
        QStringList parts;
        for (const auto& [editor, index] : indexed) {
            const double from = before.editors[index].value;
            const double to = after.editors[index].value;
            if (!sameBits(from, to) || indexed.size() == 1)
                parts << valueChangeText(editor->spec(), from, to);
        }
        return parts.join(u", "_s);
    };
}

WindowState MainWindow::captureState() const
{
    WindowState state;
    static_cast<ModelSnapshot&>(state) = captureModel(*model_, lastPsthValues_);
    for (const ParameterEditor* editor : editors_)
        state.editors.push_back(editor->snapshot());
    state.sources = sources_;

    state.pageIndex = pageControl_->currentIndex();
    state.output = shown_;
    state.output.penWidth = outputImage_->penWidth();
    return state;
}

void MainWindow::rebuildPlotsFrom(const PlotSources& target)
{
    Model& m = *model_;
    RestoringView view(m, sources_, *psthTable_);
    const ComputationInputs kept = inputsOf(m);
    auto use = [&m](const ComputationInputs& inputs) {
        m.parameters = inputs.parameters;
        m.StimulusRotationRadians = inputs.rotationRadians;
    };
    // The PSTH plot first, since computing it rebuilds the field and the stimulus too; then
    // the stimulus and the field, when a later build made them from other inputs. Those two
    // builds leave the PSTH as it now is.
    if (!samePsthPlot(sources_.psthPlot, target.psthPlot)) {
        if (target.psthPlot) {
            use(*target.psthPlot);
            computePSTH(m, view);
        } else {
            blankPSTH(m, view);
        }
    }
    m.PSTHInProgress = 1;
    if (target.stimulus && !sameStimulus(sources_.stimulus, target.stimulus)) {
        use(*target.stimulus);
        buildStimulus(m, view);
    }
    if (target.receptiveField && !sameReceptiveField(sources_.receptiveField, target.receptiveField)) {
        use(*target.receptiveField);
        buildReceptiveField(m, view);
    }
    m.PSTHInProgress = 0;
    use(kept);
}

void MainWindow::restoreState(const WindowState& target, const WindowState& leaving)
{
    abandonChange();
    const QScopedValueRollback restoring(restoring_, true);
    Model& m = *model_;
    Parameters& p = m.parameters;

    // The page, when the change selected another: only a Load does.
    if (target.parameters.ActivePage != leaving.parameters.ActivePage) {
        p.ActivePage = target.parameters.ActivePage;
        const int activePage = p.ActivePage;
        if (activePage >= static_cast<int>(Page::ReceptiveField)
            && activePage <= static_cast<int>(Page::Experiment)) {
            const QSignalBlocker blocker(pageControl_);
            pageControl_->setCurrentWidget(page(static_cast<Page>(activePage)));
        }
    }
    // The stimulus type and the inversion, their controls silently: their handlers would
    // rebuild the stimulus from values not yet put back.
    p.StimulusType = target.parameters.StimulusType;
    p.InvertedStimulus = target.parameters.InvertedStimulus;
    {
        const QSignalBlocker circular(circularRadioButton_);
        const QSignalBlocker grating(gratingRadioButton_);
        const QSignalBlocker inverted(invertedCheckBox_);
        showStimulusType();
        showInversion();
    }

    // What the computations had made.
    rebuildPlotsFrom(target.sources);
    restoreDerivedValues(m, target);

    // The editors: every range (the computations set the radius and averaging ranges), the
    // computed radius, and each editor that the change changed; an edit the change did not
    // touch keeps what is typed in it.
    for (size_t i = 0; i < editors_.size(); ++i) {
        ParameterEditor* editor = editors_[i];
        const ParameterEditor::Snapshot& wanted = target.editors[i];
        editor->setRange(wanted.minimum, wanted.maximum);
        if (editor->spec().displayOnly || editorDiffers(wanted, leaving.editors[i]))
            editor->restore(wanted);
    }
    m.StimulusRotationRadians = target.rotationRadians;

    // The picture: as it was when the page is the one it was shown on; otherwise what this
    // page shows, brought up to date as selecting the page would.
    if (pageControl_->currentIndex() == target.pageIndex) {
        outputImage_->setPenWidth(target.output.penWidth);
        showOutput(target.output);
    } else if (QWidget* current = pageControl_->currentWidget(); current != aboutPage_) {
        for (Page shown : {Page::ReceptiveField, Page::Stimulus, Page::PSTH, Page::Experiment}) {
            if (page(shown) != current)
                continue;
            p.ActivePage = static_cast<int>(shown);
            if (!rebuildIfStale(shown, *this))
                showBitmap(shown);
        }
    }
    // The pins stay as they are (see MainWindowPins.cpp); whether there is a curve to pin may not.
    updatePinButtons();
}

void MainWindow::showOutput(const OutputPicture& picture)
{
    switch (picture.kind) {
    case OutputPicture::Kind::Plot:
        showBitmap(picture.page);
        return;
    case OutputPicture::Kind::StimulusPreview:
        outputImage_->showStimulusPreview(fieldShownUnderStimulus(), picture.xOffset,
                                          picture.yOffset, picture.radius);
        break;
    case OutputPicture::Kind::RangeMarkers:
        // Over the plot as shown, its pins included.
        outputImage_->showRangeMarkers(pictureOf(Page::PSTH), picture.begin, picture.end);
        break;
    }
    shown_ = picture;
}

void MainWindow::undoClick()
{
    if (!undoAction_->isEnabled())
        return;
    abandonChange();
    undoStack_->undo();
}

void MainWindow::redoClick()
{
    if (!redoAction_->isEnabled())
        return;
    abandonChange();
    undoStack_->redo();
}

void MainWindow::updateUndoActions()
{
    // Nothing is undone while a run sweeps the model.
    const bool usable = !experimentRunning();
    undoAction_->setEnabled(usable && undoStack_->canUndo());
    redoAction_->setEnabled(usable && undoStack_->canRedo());
    undoAction_->setText(undoStack_->canUndo() ? tr("&Undo %1").arg(undoStack_->undoText())
                                               : tr("&Undo"));
    redoAction_->setText(undoStack_->canRedo() ? tr("&Redo %1").arg(undoStack_->redoText())
                                               : tr("&Redo"));
}

}  // namespace tessaly
