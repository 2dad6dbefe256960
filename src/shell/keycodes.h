#pragma once
// The codes of the keys as the game's handlers take them: a block's key
// handlers get the key's code (windowsKeyCode), a box's key-press handler
// the character the key types (keyAsciiOf).  For the keys below the two
// are the same number.  The arrows and F1 are the board's (board::KeyCode).

namespace shell::keys {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEsc = 27;
constexpr int kSpace = 32;
constexpr int kDigit0 = 48;
constexpr int kDigit9 = 57;

}  // namespace shell::keys
