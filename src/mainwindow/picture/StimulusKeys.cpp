#include "StimulusKeys.h"

namespace tessaly {

std::optional<StimulusKeyStep> stimulusKeyStep(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad's keys count as the main keys; Shift only makes a move longer.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const double move = modifiers.testFlag(Qt::ShiftModifier) ? 10.0 : 1.0;
    using Action = StimulusKeyStep::Action;
    switch (key) {
    case Qt::Key_Left:
        return StimulusKeyStep{Action::Move, -move, 0.0, 0.0};
    case Qt::Key_Right:
        return StimulusKeyStep{Action::Move, move, 0.0, 0.0};
    case Qt::Key_Up:
        return StimulusKeyStep{Action::Move, 0.0, move, 0.0};
    case Qt::Key_Down:
        return StimulusKeyStep{Action::Move, 0.0, -move, 0.0};
    // '+' needs Shift on many keyboards, so '=' under it counts too.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return StimulusKeyStep{Action::Resize, 0.0, 0.0, 1.0};
    case Qt::Key_Minus:
        return StimulusKeyStep{Action::Resize, 0.0, 0.0, -1.0};
    case Qt::Key_Home:
        return StimulusKeyStep{Action::Centre, 0.0, 0.0, 0.0};
    default:
        return std::nullopt;
    }
}

}  // namespace tessaly
