#pragma once
// A puzzle's code, for passing a puzzle to another player: the number of the
// layout's class in the layout index (below 65,880, so four characters of a
// 32-letter alphabet) and a check character, written "K7M2-Q".  Blocks of
// one shape are alike, so a layout and every renumbering of it share one
// code.  The alphabet has no I, L, O or U: nothing reads as another letter,
// and a player who types O for 0 or I or L for 1 is understood.  Codes are
// read case-insensitively, with blanks and dashes ignored.
//
// The check character makes the code's five characters, as elements of the
// field of 32 elements, sum to zero with the weights 1, a, a^2, a^3, a^4: a
// wrong character or two neighbours swapped is always caught.

#include <string>
#include <string_view>

#include "board/classkey.h"

namespace board {

// The characters of the codes, by their value 0-31.
inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// The characters of a code, without its dash.
constexpr int kCodeLength = 5;

// The code of a layout the board can hold (every layout of the index); an
// empty text for one it cannot.
std::string puzzleCode(const Layout& p);

// What a text given as a code turned out to be.
struct CodeRead {
    enum class Problem {
        None,
        Empty,       // nothing but blanks and dashes
        Length,      // not five characters
        Character,   // a character no code has (in `bad`)
        Check,       // the check character does not match: a slip of typing
        NoLayout,    // a well-formed code that names no layout
    };
    Problem problem = Problem::Empty;
    char32_t bad = 0;   // Character: the first character no code has
    ClassKey key = 0;   // None: the layout's class

    bool ok() const { return problem == Problem::None; }
};

// Reads a code from UTF-8 text.
CodeRead readPuzzleCode(std::string_view text);

// A character that shows nothing a player can read: a control character, a
// blank, a mark for the direction of writing, a joiner, a mark that only
// changes the character before it, a private or reserved one.
bool isInvisible(char32_t c);

// A character as the player is told of it: itself, in UTF-8, or by its code
// point ("U+200E", "U+0000") when it cannot be seen.
std::string characterName(char32_t c);

}  // namespace board
