// Moving and resizing the stimulus with the pointer or the keys on the output image.
#include "MainWindow.h"

#include "Model.h"
#include "NumberText.h"
#include "OutputImage.h"
#include "ParameterEditor.h"

#include <QScopedValueRollback>
#include <QTabWidget>

#include <utility>

namespace tessaly {

void MainWindow::outputImageMouseMove(int x, int y, bool leftButtonHeld)
{
    // The pointer acts only on the stimulus page, and never on a model that a running
    // experiment is sweeping; there the cursor promises nothing.
    if (experimentRunning() || pageControl_->currentWidget() != page(Page::Stimulus)) {
        outputImage_->unsetCursor();
        return;
    }
    const PointerMoveResult result =
        stimulusPointer_.move(x, y, model_->parameters, leftButtonHeld);
    if (result.cursor)
        outputImage_->setCursor(*result.cursor);
    else
        outputImage_->unsetCursor();
    if (result.preview)
        outputImage_->showPreviewDisc(fieldShownUnderStimulus(), *result.preview);
}

void MainWindow::outputImageMouseUp(int x, int y)
{
    outputImage_->unsetCursor();
    const PointerReleaseResult release = stimulusPointer_.release(x, y);
    if (experimentRunning())
        return;

    // A mode can only have been armed on the stimulus page; applied from another page it would
    // move the stimulus out of sight. A release that applies nothing changes nothing.
    if (release.action == PointerReleaseResult::Action::None ||
        pageControl_->currentWidget() != page(Page::Stimulus))
        return;

    applyStimulusGeometry(release);
}

void MainWindow::applyStimulusGeometry(const PointerReleaseResult& target)
{
    ParameterEditor* xOffset = editorOf(&Parameters::StimulusXOffset);
    ParameterEditor* yOffset = editorOf(&Parameters::StimulusYOffset);
    ParameterEditor* stimulusRadius = editorOf(&Parameters::RadiusOfStimulus);
    const bool move = target.action == PointerReleaseResult::Action::Move;
    const RecordedChange change(*this, move ? describeEditors({xOffset, yOffset})
                                            : describeEditors({stimulusRadius}));
    // The new values, limited to the bars' ranges, go into the parameters first and then onto
    // the bars, whose change steps follow; the edits are written in any case, so that
    // parameter, bar and edit agree also when a bar stays where it was.
    std::pair<ParameterEditor*, double> targets[2] = {};
    if (move) {
        targets[0] = {xOffset, xOffset->limitedToRange(target.xOffset)};
        targets[1] = {yOffset, yOffset->limitedToRange(target.yOffset)};
    } else {
        targets[0] = {stimulusRadius, stimulusRadius->limitedToRange(target.radius)};
    }
    for (const auto& [editor, value] : targets)
        if (editor)
            editor->setValue(value);
    for (const auto& [editor, value] : targets) {
        if (editor) {
            // Applied as a drag of the bars would be, change steps included.
            editor->moveBar(floorToInt(value));
            editor->showValue();
        }
    }

    // The new stimulus replaces the preview.
    createStimulusButtonClick();
}

void MainWindow::outputImageKeyPress(int key, const StimulusKeyStep& step, bool autoRepeat)
{
    // The keys act where the pointer does: on the stimulus page, outside a run.
    if (experimentRunning() || pageControl_->currentWidget() != page(Page::Stimulus))
        return;
    const Parameters& p = model_->parameters;
    PointerReleaseResult target;
    switch (step.action) {
    case StimulusKeyStep::Action::Move:
        target.action = PointerReleaseResult::Action::Move;
        target.xOffset = p.StimulusXOffset + step.xStep;
        target.yOffset = p.StimulusYOffset + step.yStep;
        break;
    case StimulusKeyStep::Action::Centre:
        target.action = PointerReleaseResult::Action::Move;
        break;
    case StimulusKeyStep::Action::Resize:
        target.action = PointerReleaseResult::Action::Resize;
        target.radius = p.RadiusOfStimulus + step.radiusStep;
        break;
    }
    // The presses of one held key are one undo step (KeyRunCommand).
    const QScopedValueRollback run(keyRun_, std::optional<KeyRun>(KeyRun{key, autoRepeat}));
    applyStimulusGeometry(target);
}

}  // namespace tessaly
