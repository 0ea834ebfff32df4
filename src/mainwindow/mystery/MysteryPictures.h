#pragma once

class QImage;

namespace tessaly {

struct ModelState;
struct MysteryGuess;

// What the pictures show while the mystery neuron's field is hidden, and the field with the
// student's guess once it is revealed. All are 500 x 500, in the model bitmaps' format.

// A plain neutral grey field: what the stimulus is drawn on.
QImage neutralField();

// A neutral grey field with a large question mark in its middle.
QImage hiddenFieldPicture();

// The stimulus of the state, lit pixels lightened as usual, on a plain neutral grey field.
QImage hiddenStimulusPicture(const ModelState& state);

// The field picture with the guessed radius drawn as a dashed circle around the centre,
// labelled with the guessed centre sign.
QImage fieldWithGuess(const QImage& field, const MysteryGuess& guess);

}  // namespace tessaly
