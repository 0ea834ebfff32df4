#include "VirtualKey.h"

#include <QKeyEvent>

namespace tessaly {

std::uint16_t virtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);

    // Keys that do not type a character keep their code whatever the modifiers.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VirtualKey::Return;
    case Qt::Key_Backspace: return VirtualKey::Backspace;
    case Qt::Key_Delete: return VirtualKey::Delete;
    case Qt::Key_Left: return VirtualKey::Left;
    case Qt::Key_Right: return VirtualKey::Right;
    case Qt::Key_Up: return VirtualKey::Up;
    case Qt::Key_Down: return VirtualKey::Down;
    case Qt::Key_Home: return VirtualKey::Home;
    case Qt::Key_End: return VirtualKey::End;
    case Qt::Key_PageUp: return VirtualKey::PageUp;
    case Qt::Key_PageDown: return VirtualKey::PageDown;
    case Qt::Key_Insert: return VirtualKey::Insert;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VirtualKey::Tab;
    case Qt::Key_Escape: return VirtualKey::Escape;
    default: break;
    }

    // Ctrl+V and friends edit the text without typing it: never let them count as a digit.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return VirtualKey::None;

    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const int digit = key - Qt::Key_0;
        if (keypad)
            return static_cast<std::uint16_t>(VirtualKey::Numpad0 + digit);
        // Some layouts report the digit key for its shifted symbol; only the digit itself counts.
        const QString text = event.text();
        if (!text.isEmpty() && text != QString(QChar(u'0' + digit)))
            return VirtualKey::None;
        return static_cast<std::uint16_t>(VirtualKey::Digit0 + digit);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint16_t>(VirtualKey::LetterA + (key - Qt::Key_A));

    switch (key) {
    case Qt::Key_Space: return VirtualKey::Space;
    // The keypad's decimal key reports a full stop or a comma depending on the layout.
    case Qt::Key_Period: return keypad ? VirtualKey::Decimal : VirtualKey::Period;
    case Qt::Key_Comma: return keypad ? VirtualKey::Decimal : VirtualKey::Comma;
    case Qt::Key_Minus: return keypad ? VirtualKey::Subtract : VirtualKey::Minus;
    default: return VirtualKey::None;
    }
}

}  // namespace tessaly
