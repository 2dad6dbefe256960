// The puzzle code reader, given any text a player might paste.
//
// Input: the text, as UTF-8 bytes (broken sequences too).
//
// Whatever reads names a layout the board can hold, and that layout's own
// code reads back as the same class; the text read was that code up to
// case, blanks, dashes and the look-alike letters.  Whatever does not read
// says why: a character, a length, a check character, or a number past the
// last class.

#include <string>
#include <string_view>

#include "board/layoutindex.h"
#include "board/puzzlecode.h"
#include "harness.h"

namespace {

// The text as a code's characters: blanks and dashes dropped, small letters
// made capitals, O read as 0 and I and L as 1; `plain` tells whether every
// byte left is one of the alphabet's.
std::string normalised(std::string_view text, bool& plain)
{
    std::string out;
    plain = true;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-')
            continue;
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (c == 'O')
            c = '0';
        if (c == 'I' || c == 'L')
            c = '1';
        if (board::kCodeAlphabet.find(c) == std::string_view::npos)
            plain = false;
        out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const board::CodeRead read = board::readPuzzleCode(text);
    bool plain = false;
    const std::string chars = normalised(text, plain);
    using Problem = board::CodeRead::Problem;

    if (read.ok()) {
        FUZZ_REQUIRE(board::layoutIndex(read.key) != board::kNotALayout);
        const std::string code = board::puzzleCode(board::fromClassKey(read.key));
        FUZZ_REQUIRE(code.size() == std::size_t(board::kCodeLength) + 1);
        const board::CodeRead again = board::readPuzzleCode(code);
        FUZZ_REQUIRE(again.ok() && again.key == read.key);
        // Pure ASCII text that read is the code itself (a wider blank or
        // dash may have been dropped too).
        if (plain)
            FUZZ_REQUIRE(chars == code.substr(0, 4) + code.substr(5));
    } else {
        // Only a character problem has a character, and it has a name: NUL
        // is a character too.
        if (read.problem != Problem::Character)
            FUZZ_REQUIRE(read.bad == 0);
        if (read.problem == Problem::Character) {
            const std::string name = board::characterName(read.bad);
            FUZZ_REQUIRE(!name.empty());
            if (board::isInvisible(read.bad))
                FUZZ_REQUIRE(name.size() >= 6 && name.compare(0, 2, "U+") == 0 &&
                             name.find_first_not_of("0123456789ABCDEF", 2) == std::string::npos);
            else
                FUZZ_REQUIRE(name.size() <= 4);   // the character itself, in UTF-8
        }
        if (read.problem == Problem::Empty)
            FUZZ_REQUIRE(chars.empty() || !plain);
        if (plain && !chars.empty() && chars.size() != std::size_t(board::kCodeLength))
            FUZZ_REQUIRE(read.problem == Problem::Length);
        if (plain && chars.size() == std::size_t(board::kCodeLength))
            FUZZ_REQUIRE(read.problem == Problem::Check || read.problem == Problem::NoLayout);
    }
    return 0;
}
