#pragma once

#include "PreviewBox.h"

#include <Qt>

#include <optional>

namespace tessaly {

struct Parameters;

// What one pointer move over the stimulus page's plot asks of the window.
struct PointerMoveResult {
    // The image's cursor; empty: its default cursor.
    std::optional<Qt::CursorShape> cursor;
    // A white disc to draw over a fresh copy of the field picture, while the left button is held.
    std::optional<PreviewBox> preview;
};

// What a button release applies through the stimulus track bars before the stimulus is rebuilt.
struct PointerReleaseResult {
    enum class Action { None, Move, Resize };
    Action action = Action::None;
    // Move: the stimulus centre goes to the release point (whole pixels, Y offset positive up).
    double xOffset = 0.0;
    double yOffset = 0.0;
    // Resize: the radius, the whole part of the distance at the last move handled.
    double radius = 0.0;
};

// Moving and resizing the stimulus with the pointer on the plot. Hovering arms a mode: the inner
// disc of the stimulus arms moving it, the 10-pixel rim at its edge arms resizing it, outside
// leaves the mode as it was. While the left button is held the armed mode draws its preview, and
// once a drag has drawn one it keeps its mode when the pointer crosses into the other zone. A
// release applies the armed mode, even without a drag, and disarms everything.
//
// Coordinates are image pixels, y growing downwards; the stimulus centre is the field centre
// plus the whole parts of the offsets, the Y offset counted upwards.
class StimulusPointer {
public:
    PointerMoveResult move(int x, int y, const Parameters& parameters, bool leftButtonHeld);
    PointerReleaseResult release(int x, int y);
    void disarm();

    bool moveMode() const { return moveMode_; }
    bool resizeMode() const { return resizeMode_; }
    bool moving() const { return moving_; }
    bool resizing() const { return resizing_; }
    double pointerDistance() const { return pointerDistance_; }

private:
    bool moveMode_ = false;
    bool resizeMode_ = false;
    bool moving_ = false;    // a move preview was drawn in this drag
    bool resizing_ = false;  // a resize preview was drawn in this drag
    double pointerDistance_ = 0.0;
};

}  // namespace tessaly
