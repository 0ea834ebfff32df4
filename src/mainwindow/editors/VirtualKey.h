#pragma once

#include <cstdint>

class QKeyEvent;

namespace tessaly {

// The classic virtual key codes the edits' key filters are written against.
namespace VirtualKey {
inline constexpr std::uint16_t None = 0;
inline constexpr std::uint16_t Backspace = 8;
inline constexpr std::uint16_t Tab = 9;
inline constexpr std::uint16_t Return = 13;
inline constexpr std::uint16_t Escape = 27;
inline constexpr std::uint16_t Space = 32;
inline constexpr std::uint16_t PageUp = 33;
inline constexpr std::uint16_t PageDown = 34;
inline constexpr std::uint16_t End = 35;
inline constexpr std::uint16_t Home = 36;
inline constexpr std::uint16_t Left = 37;
inline constexpr std::uint16_t Up = 38;
inline constexpr std::uint16_t Right = 39;
inline constexpr std::uint16_t Down = 40;
inline constexpr std::uint16_t Insert = 45;
inline constexpr std::uint16_t Delete = 46;
inline constexpr std::uint16_t Digit0 = 48;  // main keyboard 0 .. 9: 48 .. 57
inline constexpr std::uint16_t Digit9 = 57;
inline constexpr std::uint16_t LetterA = 65;  // A .. Z: 65 .. 90
inline constexpr std::uint16_t LetterZ = 90;
inline constexpr std::uint16_t Numpad0 = 96;  // keypad 0 .. 9: 96 .. 105
inline constexpr std::uint16_t Numpad9 = 105;
inline constexpr std::uint16_t Subtract = 109;  // keypad minus
inline constexpr std::uint16_t Decimal = 110;   // keypad decimal key
inline constexpr std::uint16_t Comma = 188;
inline constexpr std::uint16_t Minus = 189;
inline constexpr std::uint16_t Period = 190;  // full stop

constexpr bool isDigit(std::uint16_t code)
{
    return (code >= Digit0 && code <= Digit9) || (code >= Numpad0 && code <= Numpad9);
}
}  // namespace VirtualKey

// The virtual key code of a key event; VirtualKey::None for keys the filters need not tell apart.
// A character key held with Ctrl, Alt or Meta is a shortcut, not typing, and maps to None; so does
// a digit key whose shifted level produces a symbol.
std::uint16_t virtualKeyCode(const QKeyEvent& event);

}  // namespace tessaly
