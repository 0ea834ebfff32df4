/*
 * Keeps one mystery exercise in progress and the controls that drive it. The actions and buttons
 * only emit startClicked, guessClicked and revealClicked; the dialogs are reached through askSeed
 * and askGuess, and the exercise changes through start, judge and end. While exercise_ is set, the
 * picture getters return the grey images drawn on the first start instead of their arguments, and
 * parametersToKeep puts the user's own neuron values back.
 */
#include "MysteryPanel.h"

#include "ModelState.h"
#include "MysteryDialogs.h"
#include "MysteryPictures.h"
#include "PlacedButton.h"
#include "Psth.h"
#include "QtText.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace tessaly {

using namespace Qt::StringLiterals;

// The panel is a child of the window, so it is deleted with it; Guess and Reveal stay disabled
// until updateControls sees an exercise.
MysteryPanel::MysteryPanel(QWidget* window) : QObject(window), dialogParent_(window)
{
    auto action = [this](const char* name, const QString& caption) {
        auto* item = new QAction(caption, this);
        item->setObjectName(QString::fromLatin1(name));
        return item;
    };
    startAction_ = action("MenuMysteryNeuron", tr("&Mystery neuron…"));
    guessAction_ = action("MenuGuessMysteryNeuron", tr("G&uess…"));
    revealAction_ = action("MenuRevealMysteryNeuron", tr("Re&veal"));
    connect(startAction_, &QAction::triggered, this, &MysteryPanel::startClicked);
    connect(guessAction_, &QAction::triggered, this, &MysteryPanel::guessClicked);
    connect(revealAction_, &QAction::triggered, this, &MysteryPanel::revealClicked);
    guessAction_->setEnabled(false);
    revealAction_->setEnabled(false);
}

void MysteryPanel::addMenuItems(QMenu* help)
{
    help->addActions({startAction_, guessAction_, revealAction_});
}

void MysteryPanel::placeControls(QWidget* fieldPage)
{
    // Beside the reset button, and only while a mystery lasts.
    label_ = new QLabel(fieldPage);
    label_->setObjectName(u"MysteryNeuronLabel"_s);
    label_->setGeometry(3, 522, 490, 24);
    guessButton_ =
        placeButton(fieldPage, u"GuessMysteryNeuronButton"_s, tr("G&uess…"), {290, 552, 100, 32});
    revealButton_ =
        placeButton(fieldPage, u"RevealMysteryNeuronButton"_s, tr("Re&veal"), {395, 552, 100, 32});
    connect(guessButton_, &QPushButton::clicked, this, &MysteryPanel::guessClicked);
    connect(revealButton_, &QPushButton::clicked, this, &MysteryPanel::revealClicked);
    for (QWidget* widget : {static_cast<QWidget*>(label_), static_cast<QWidget*>(guessButton_),
                            static_cast<QWidget*>(revealButton_)})
        widget->hide();
}

std::optional<std::uint64_t> MysteryPanel::askSeed()
{
    return askMysterySeed(dialogParent_);
}

std::optional<MysteryGuess> MysteryPanel::askGuess()
{
    // The first guess of an exercise is prefilled with radius 100 and an ON centre.
    const MysteryGuess previous = exercise_->guess.value_or(MysteryGuess{100.0, true});
    return askMysteryGuess(dialogParent_, previous);
}

void MysteryPanel::start(std::uint64_t seed, const Parameters& own)
{
    auto exercise = std::make_unique<MysteryExercise>();
    exercise->neuron = drawMysteryNeuron(seed);
    // A second start in a row takes the running exercise's own values, so the neuron from before
    // the first mystery survives and the own argument is ignored.
    exercise->own = exercise_ ? exercise_->own : own;
    exercise_ = std::move(exercise);
    // Drawn on the first start only and kept after end, so later exercises reuse the same
    // pictures.
    if (hiddenField_.isNull()) {
        hiddenField_ = hiddenFieldPicture();
        neutralField_ = neutralField();
    }
    label_->setText(tr("Mystery neuron, seed %1: probe it with the stimulus.").arg(seed));
}

QString MysteryPanel::judge(const MysteryGuess& guess)
{
    exercise_->guess = guess;
    // The guess is stored first, so a later askGuess prefills it and end returns it.
    return qtText(judgeGuess(guess, exercise_->neuron.radius, exercise_->neuron.onCentre).text);
}

std::optional<MysteryGuess> MysteryPanel::end()
{
    // With no exercise this returns nothing and changes nothing.
    const std::optional<MysteryGuess> guess = exercise_ ? exercise_->guess : std::nullopt;
    exercise_.reset();
    return guess;
}

const QImage& MysteryPanel::fieldShown(const QImage& field) const
{
    // Returns either a member or the argument itself, so the caller must not keep the reference
    // past the argument's life.
    return exercise_ ? hiddenField_ : field;
}

const QImage& MysteryPanel::fieldUnderStimulus(const QImage& field) const
{
    return exercise_ ? neutralField_ : field;
}

QImage MysteryPanel::stimulusShown(const ModelState& state, const QImage& stimulus) const
{
    return exercise_ ? hiddenStimulusPicture(state) : stimulus;
}

Parameters MysteryPanel::parametersToKeep(const Parameters& parameters) const
{
    Parameters kept = parameters;
    // Only the neuron's values are replaced; every other parameter stays as passed.
    if (exercise_)
        copyNeuronValues(exercise_->own, kept);
    return kept;
}

void MysteryPanel::updateControls(bool idle)
{
    // Visibility follows the exercise alone. Guess and Reveal also need idle, while the start item
    // needs only idle, so a new mystery can begin while one lasts.
    const bool hidden = active();
    for (QWidget* widget : {static_cast<QWidget*>(label_), static_cast<QWidget*>(guessButton_),
                            static_cast<QWidget*>(revealButton_)})
        widget->setVisible(hidden);
    for (QWidget* widget : {static_cast<QWidget*>(guessButton_), static_cast<QWidget*>(revealButton_)})
        widget->setEnabled(hidden && idle);
    guessAction_->setEnabled(hidden && idle);
    revealAction_->setEnabled(hidden && idle);
    startAction_->setEnabled(idle);
}

}  // namespace tessaly
