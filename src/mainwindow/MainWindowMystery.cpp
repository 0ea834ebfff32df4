// The mapping exercise: a neuron drawn from a seed is hidden in the model. Its editors show
// "?", the field picture is grey and the stimulus is drawn on grey, while the stimulus tools,
// the PSTH and the experiment work on it as usual. A guess is judged; Reveal ends the
// exercise. Saving and the settings never see the hidden neuron.
#include "MainWindow.h"

#include "Model.h"
#include "MysteryDialogs.h"
#include "MysteryExercise.h"
#include "MysteryPictures.h"
#include "OutputImage.h"
#include "ParameterEditor.h"
#include "Psth.h"
#include "QtText.h"
#include "Reporter.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QUndoStack>

namespace tessaly {

using namespace Qt::StringLiterals;

void MainWindow::createMysteryControls(QWidget* page)
{
    // Beside the reset button, and only while a mystery lasts.
    mysteryLabel_ = new QLabel(page);
    mysteryLabel_->setObjectName(u"MysteryNeuronLabel"_s);
    mysteryLabel_->setGeometry(3, 522, 490, 24);
    guessButton_ = new QPushButton(u"Guess…"_s, page);
    guessButton_->setObjectName(u"GuessMysteryNeuronButton"_s);
    guessButton_->setGeometry(290, 552, 100, 32);
    revealButton_ = new QPushButton(u"Reveal"_s, page);
    revealButton_->setObjectName(u"RevealMysteryNeuronButton"_s);
    revealButton_->setGeometry(395, 552, 100, 32);
    connect(guessButton_, &QPushButton::clicked, this, &MainWindow::menuGuessClick);
    connect(revealButton_, &QPushButton::clicked, this, &MainWindow::revealMystery);
    for (QWidget* widget : {static_cast<QWidget*>(mysteryLabel_), static_cast<QWidget*>(guessButton_),
                            static_cast<QWidget*>(revealButton_)})
        widget->hide();
}

void MainWindow::menuMysteryClick()
{
    if (experimentRunning_ || !startupDone_)
        return;
    if (const std::optional<std::uint64_t> seed = askMysterySeed(this))
        startMystery(*seed);
}

void MainWindow::startMystery(std::uint64_t seed)
{
    // The sweep belongs to one neuron; before start-up the editors hold nothing to hide.
    if (experimentRunning_ || !startupDone_)
        return;
    auto exercise = std::make_unique<MysteryExercise>();
    exercise->neuron = drawMysteryNeuron(seed);
    // A second mystery in a row keeps the user's own neuron from before the first.
    exercise->own = mystery_ ? mystery_->own : model_->parameters;
    mystery_ = std::move(exercise);
    if (hiddenField_.isNull()) {
        hiddenField_ = hiddenFieldPicture();
        neutralField_ = neutralField();
    }

    const auto neuronEditors = {radiusOfReceptiveFieldEditor_, exponentialDecayEditor_,
                                distanceToSomaEditor_, speedEditor_, periodEditor_};
    // Concealed before the values arrive, so that not one of them is ever shown.
    for (ParameterEditor* editor : neuronEditors)
        editor->setConcealed(true);
    mysteryLabel_->setText(u"Mystery neuron, seed %1: probe it with the stimulus."_s.arg(seed));
    updateMysteryControls();

    // No step from before the hidden neuron can be undone or redone while it lasts: each would
    // put the user's own neuron back into the editors and the model. Starting it is no step
    // either: undoing it would do the same while the exercise goes on.
    abandonChange();
    undoStack_->clear();
    updateUndoActions();

    guarded([this, neuronEditors] {
        applyMysteryNeuron(mystery_->neuron, model_->parameters);
        // As the neuron's reset does: each editor and its bar, then the whole chain.
        for (ParameterEditor* editor : neuronEditors)
            editor->setValueFromModel();
        computePSTH(*model_, *this);
    });
    pageControl_->setCurrentWidget(receptiveFieldPage_);
    // Already on the page, the change handler did not run: its picture is shown here.
    if (model_->parameters.ActivePage == static_cast<int>(Page::ReceptiveField))
        showBitmap(Page::ReceptiveField);
}

void MainWindow::menuGuessClick()
{
    if (!mystery_ || experimentRunning_)
        return;
    const MysteryGuess previous = mystery_->guess.value_or(MysteryGuess{100.0, true});
    if (const std::optional<MysteryGuess> guess = askMysteryGuess(this, previous))
        guessMystery(*guess);
}

void MainWindow::guessMystery(const MysteryGuess& guess)
{
    if (!mystery_)
        return;
    mystery_->guess = guess;
    const GuessVerdict verdict =
        judgeGuess(guess, mystery_->neuron.radius, mystery_->neuron.onCentre);
    reporter_->report(qtText(verdict.text));
}

void MainWindow::revealMystery()
{
    if (!mystery_ || experimentRunning_)
        return;
    const std::optional<MysteryGuess> guess = mystery_->guess;
    // Revealing is no step and leaves the stack as it is: the steps taken since the neuron was
    // hidden changed the stimulus and the plots of this same neuron, now shown, so undoing
    // them is harmless, and no undo can hide the neuron again.
    mystery_.reset();
    for (ParameterEditor* editor : {radiusOfReceptiveFieldEditor_, exponentialDecayEditor_,
                                    distanceToSomaEditor_, speedEditor_, periodEditor_})
        editor->setConcealed(false);
    updateMysteryControls();

    pageControl_->setCurrentWidget(receptiveFieldPage_);
    showBitmap(Page::ReceptiveField);
    if (guess)
        outputImage_->showCopyOf(fieldWithGuess(model_->ReceptiveFieldBitmap, *guess));
}

void MainWindow::updateMysteryControls()
{
    const bool hidden = mystery_ != nullptr;
    const bool idle = !experimentRunning_;
    for (QWidget* widget : {static_cast<QWidget*>(mysteryLabel_), static_cast<QWidget*>(guessButton_),
                            static_cast<QWidget*>(revealButton_)})
        widget->setVisible(hidden);
    guessButton_->setEnabled(hidden && idle);
    revealButton_->setEnabled(hidden && idle);
    guessAction_->setEnabled(hidden && idle);
    revealAction_->setEnabled(hidden && idle);
    mysteryAction_->setEnabled(idle);
    // A new neuron from a file, an example or the reset would end the mystery unrevealed.
    resetNeuronButton_->setEnabled(!hidden && idle);
    loadParametersAction_->setEnabled(!hidden && idle);
    examplesMenu_->menuAction()->setEnabled(!hidden && idle);
}

QImage MainWindow::shownBitmap(QImage Model::*bitmap) const
{
    if (mystery_ && bitmap == &Model::ReceptiveFieldBitmap)
        return hiddenField_;
    if (mystery_ && bitmap == &Model::StimulusBitmap)
        return hiddenStimulusPicture(*model_);
    return (*model_).*bitmap;
}

const QImage& MainWindow::fieldShownUnderStimulus() const
{
    return mystery_ ? neutralField_ : model_->ReceptiveFieldBitmap;
}

Parameters MainWindow::parametersToKeep() const
{
    Parameters kept = model_->parameters;
    if (mystery_)
        copyNeuronValues(mystery_->own, kept);
    return kept;
}

}  // namespace tessaly
