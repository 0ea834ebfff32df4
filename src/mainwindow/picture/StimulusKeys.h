#pragma once

#include <Qt>

#include <optional>

namespace tessaly {

// What a key pressed on the output image does to the stimulus while the stimulus page is shown:
// the arrows move it by one pixel (ten with Shift; Up moves it up the screen, so its Y offset
// grows), '+' and '-' make its radius one pixel larger or smaller, Home puts its centre back on
// the field's centre. Keys held with Ctrl, Alt or Meta are left to the window's shortcuts.
struct StimulusKeyStep {
    enum class Action { Move, Resize, Centre };
    Action action = Action::Move;
    double xStep = 0.0;       // Move: added to the X offset
    double yStep = 0.0;       // Move: added to the Y offset (positive upwards)
    double radiusStep = 0.0;  // Resize: added to the radius
};

// Empty: the key does nothing to the stimulus.
std::optional<StimulusKeyStep> stimulusKeyStep(int key, Qt::KeyboardModifiers modifiers);

}  // namespace tessaly
