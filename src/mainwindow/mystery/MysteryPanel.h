#pragma once

#include "MysteryExercise.h"

#include <QImage>
#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QWidget;

namespace tessaly {

struct ModelState;

// The mapping exercise: a neuron drawn from a seed hidden in the model, its controls (a line
// and Guess and Reveal beside the field page's reset button, and three items of the Help menu)
// and what the pictures of the hidden field show instead. The panel keeps the exercise in
// progress; the window hides and shows the neuron in its editors and plots when it hears the
// panel's requests.
class MysteryPanel : public QObject {
    Q_OBJECT

public:
    // window: where the dialogs are modal over, and the panel's owner.
    explicit MysteryPanel(QWidget* window);
    // Mystery neuron…, Guess… and Reveal, at the menu's end.
    void addMenuItems(QMenu* help);
    // The line and the two buttons, on the field page.
    void placeControls(QWidget* fieldPage);

    bool active() const { return exercise_ != nullptr; }
    const MysteryExercise& exercise() const { return *exercise_; }

    // Hides the neuron of this seed; a second one in a row keeps the user's own neuron from
    // before the first. The line tells the seed.
    void start(std::uint64_t seed, const Parameters& own);
    // Keeps the guess and returns the verdict to tell.
    QString judge(const MysteryGuess& guess);
    // Ends the exercise; the last guess, when there was one.
    std::optional<MysteryGuess> end();

    // What the field picture shows while the neuron is hidden, and what the stimulus is drawn
    // on then (the model's field otherwise).
    const QImage& fieldShown(const QImage& field) const;
    const QImage& fieldUnderStimulus(const QImage& field) const;
    // The stimulus picture: drawn on grey while the neuron is hidden.
    QImage stimulusShown(const ModelState& state, const QImage& stimulus) const;
    // The parameters with the user's own neuron in place of a hidden one: what settings keep.
    Parameters parametersToKeep(const Parameters& parameters) const;

    // The controls shown while an exercise lasts, and usable while the window is idle.
    void updateControls(bool idle);

    // The dialogs: the seed of a new neuron, and the student's guess (the last one prefilled);
    // nothing when cancelled.
    std::optional<std::uint64_t> askSeed();
    std::optional<MysteryGuess> askGuess();

Q_SIGNALS:
    // Mystery neuron…, Guess… (menu item or button) and Reveal (menu item or button).
    void startClicked();
    void guessClicked();
    void revealClicked();

private:
    QWidget* dialogParent_;
    QLabel* label_ = nullptr;
    QPushButton* guessButton_ = nullptr;
    QPushButton* revealButton_ = nullptr;
    QAction* startAction_ = nullptr;
    QAction* guessAction_ = nullptr;
    QAction* revealAction_ = nullptr;
    std::unique_ptr<MysteryExercise> exercise_;
    // Drawn once, the first time a mystery starts.
    QImage hiddenField_;
    QImage neutralField_;
};

}  // namespace tessaly
