// The mapping exercise as the window shows it (MysteryPanel.h): the hidden neuron's editors show
// "?", the field picture is grey and the stimulus is drawn on grey, while the stimulus tools,
// the PSTH and the experiment work on it as usual. Saving and the settings never see the hidden
// neuron.
#include "MainWindow.h"

#include "Model.h"
#include "MysteryPanel.h"
#include "MysteryPictures.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "Psth.h"
#include "Reporter.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

namespace tessaly {

void MainWindow::createMysteryPanel()
{
    mystery_ = new MysteryPanel(this);
    connect(mystery_, &MysteryPanel::startClicked, this, &MainWindow::menuMysteryClick);
    connect(mystery_, &MysteryPanel::guessClicked, this, &MainWindow::menuGuessClick);
    connect(mystery_, &MysteryPanel::revealClicked, this, &MainWindow::revealMystery);
}

bool MainWindow::mysteryActive() const
{
    return mystery_->active();
}

void MainWindow::menuMysteryClick()
{
    if (experimentRunning() || !startupDone_)
        return;
    if (const std::optional<std::uint64_t> seed = mystery_->askSeed())
        startMystery(*seed);
}

void MainWindow::startMystery(std::uint64_t seed)
{
    // The sweep belongs to one neuron; before start-up the editors hold nothing to hide.
    if (experimentRunning() || !startupDone_)
        return;
    mystery_->start(seed, model_->parameters);

    const std::vector<ParameterEditor*> neuronEditors = editorsOn(Page::ReceptiveField);
    // Concealed before the values arrive, so that not one of them is ever shown.
    for (ParameterEditor* editor : neuronEditors)
        editor->setConcealed(true);
    updateMysteryControls();

    // No step from before the hidden neuron can be undone or redone while it lasts: each would
    // put the user's own neuron back into the editors and the model. Starting it is no step
    // either: undoing it would do the same while the exercise goes on.
    abandonChange();
    undoStack_->clear();
    updateUndoActions();

    guarded([this, &neuronEditors] {
        applyMysteryNeuron(mystery_->exercise().neuron, model_->parameters);
        // As the neuron's reset does: each editor and its bar, then the whole chain.
        for (ParameterEditor* editor : neuronEditors)
            editor->setValueFromModel();
        computePSTH(*model_, *this);
    });
    pageControl_->setCurrentWidget(page(Page::ReceptiveField));
    // Already on the page, the change handler did not run: its picture is shown here.
    if (model_->parameters.ActivePage == static_cast<int>(Page::ReceptiveField))
        showBitmap(Page::ReceptiveField);
}

void MainWindow::menuGuessClick()
{
    if (!mystery_->active() || experimentRunning())
        return;
    if (const std::optional<MysteryGuess> guess = mystery_->askGuess())
        guessMystery(*guess);
}

void MainWindow::guessMystery(const MysteryGuess& guess)
{
    if (mystery_->active())
        reporter_->report(mystery_->judge(guess));
}

void MainWindow::revealMystery()
{
    if (!mystery_->active() || experimentRunning())
        return;
    // Revealing is no step and leaves the stack as it is: the steps taken since the neuron was
    // hidden changed the stimulus and the plots of this same neuron, now shown, so undoing
    // them is harmless, and no undo can hide the neuron again.
    const std::optional<MysteryGuess> guess = mystery_->end();
    for (ParameterEditor* editor : editorsOn(Page::ReceptiveField))
        editor->setConcealed(false);
    updateMysteryControls();

    pageControl_->setCurrentWidget(page(Page::ReceptiveField));
    showBitmap(Page::ReceptiveField);
    if (guess)
        outputImage_->showCopyOf(fieldWithGuess(model_->ReceptiveFieldBitmap, *guess));
}

void MainWindow::updateMysteryControls()
{
    const bool hidden = mystery_->active();
    const bool idle = !experimentRunning();
    mystery_->updateControls(idle);
    // A new neuron from a file, an example or the reset would end the mystery unrevealed.
    resetButton(Page::ReceptiveField)->setEnabled(!hidden && idle);
    loadParametersAction_->setEnabled(!hidden && idle);
    openSessionAction_->setEnabled(!hidden && idle);
    updateRecentSessionsMenu();
    examplesMenu_->menuAction()->setEnabled(!hidden && idle);
}

QImage MainWindow::shownBitmap(QImage Model::*bitmap) const
{
    if (bitmap == &Model::ReceptiveFieldBitmap)
        return mystery_->fieldShown(model_->ReceptiveFieldBitmap);
    if (bitmap == &Model::StimulusBitmap)
        return mystery_->stimulusShown(*model_, model_->StimulusBitmap);
    return (*model_).*bitmap;
}

const QImage& MainWindow::fieldShownUnderStimulus() const
{
    return mystery_->fieldUnderStimulus(model_->ReceptiveFieldBitmap);
}

Parameters MainWindow::parametersToKeep() const
{
    return mystery_->parametersToKeep(model_->parameters);
}

}  // namespace tessaly
