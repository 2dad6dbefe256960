#pragma once
// The codes of the keys as the game's handlers take them: a block's key
// handlers get the key's code (windowsKeyCode), a box's key-press handler
// the character the key types (keyAsciiOf).  For the keys below the two
// are the same number.  The arrows and F1 are the board's (board::KeyCode).

#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

namespace shell::keys {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;
constexpr int kDigit0 = 48;
constexpr int kDigit9 = 57;

// The keys that put a window beside the game away (the help, the game
// path) once the player has clicked into it, beside the desktop's own Close.
inline constexpr QKeyCombination kCloseWindowKeys[] = {Qt::Key_Escape, QKeyCombination(Qt::ControlModifier, Qt::Key_W)};

inline bool closesWindow(const QKeyEvent& event)
{
    const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier, Qt::Key(event.key()));
    return event.matches(QKeySequence::Close) || std::ranges::find(kCloseWindowKeys, pressed) != std::end(kCloseWindowKeys);
}

}  // namespace shell::keys
