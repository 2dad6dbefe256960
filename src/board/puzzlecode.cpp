#include "board/puzzlecode.h"

#include <array>
#include <cstdint>
#include <cstdio>

#include "board/layoutindex.h"

namespace board {

namespace {

constexpr int kDataLength = kCodeLength - 1;
constexpr int kBits = 5;

// Multiplication in the field of 32 elements, x^5 + x^2 + 1 its modulus.
int times(int a, int b)
{
    int product = 0;
    for (int bit = 0; bit < kBits; ++bit) {
        if (b >> bit & 1)
            product ^= a;
        a <<= 1;
        if (a & 0x20)
            a ^= 0x25;
    }
    return product;
}

int alphaPower(int k)
{
    int p = 1;
    for (int i = 0; i < k; ++i)
        p = times(p, 2);
    return p;
}

// The weighted sum of the four data characters; the check character's own
// weight is a^4, so it is that sum times a^-4 = a^27 (a^31 = 1).
int checkOf(const std::array<int, kCodeLength>& v)
{
    int sum = 0;
    for (int i = 0; i < kDataLength; ++i)
        sum ^= times(alphaPower(i), v[static_cast<std::size_t>(i)]);
    return times(sum, alphaPower(31 - kDataLength));
}

// A character's value; -1 for one no code has.  O, I and L are read as
// the digits they look like.
int valueOf(char32_t c)
{
    if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A';
    if (c == 'O')
        c = '0';
    if (c == 'I' || c == 'L')
        c = '1';
    if (c > 0x7F)
        return -1;
    const std::size_t at = kCodeAlphabet.find(static_cast<char>(c));
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The next character of UTF-8 text; a broken sequence is one character no
// code has.
char32_t nextChar(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t c = lead & (0x3F >> more);
    if (more == 0)
        return 0xFFFD;
    for (; more > 0; --more) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return c;
}

// Blanks and dashes of every kind separate groups; they carry nothing.  So
// do the characters of no width that come along with a copied code.
bool isSkipped(char32_t c)
{
    switch (c) {
    case ' ': case '\t': case '\n': case '\r': case '-':
    case 0xA0:                          // no-break space
    case 0xAD:                          // soft hyphen
    case 0x2009:                        // thin space
    case 0x200B: case 0x200C: case 0x200D:   // zero-width space, non-joiner, joiner
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014:   // hyphens and dashes
    case 0x202F:                        // narrow no-break space
    case 0x2060:                        // word joiner
    case 0x2212:                        // minus sign
    case 0xFEFF:                        // byte order mark, zero-width no-break space
        return true;
    default:
        return false;
    }
}

struct Span {
    char32_t first;
    char32_t last;
};

// What shows nothing: the control characters, the blanks, the characters
// that Unicode has a text ignore where it cannot show them, the combining
// marks (nothing of their own without a character before them), the braille
// and Hangul blanks, the surrogates, private use and the noncharacters.
constexpr Span kInvisible[] = {
    {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD}, {0x0300, 0x036F}, {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x1680, 0x1680}, {0x17B4, 0x17B5}, {0x180B, 0x180F}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F}, {0x20D0, 0x20FF},
    {0x2800, 0x2800}, {0x3000, 0x3000}, {0x3164, 0x3164}, {0xD800, 0xF8FF}, {0xFDD0, 0xFDEF},
    {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    {0xF0000, 0xFFFFFFFF},   // private use, and no character at all past U+10FFFF
};

}  // namespace

bool isInvisible(char32_t c)
{
    // The last two code points of every plane are noncharacters.
    if ((c & 0xFFFE) == 0xFFFE)
        return true;
    for (const Span& s : kInvisible)
        if (c >= s.first && c <= s.last)
            return true;
    return false;
}

std::string characterName(char32_t c)
{
    if (isInvisible(c)) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
        return name;
    }
    std::string utf8;
    if (c < 0x80) {
        utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
        utf8 += static_cast<char>(0xC0 | c >> 6);
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        utf8 += static_cast<char>(0xE0 | c >> 12);
        utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        utf8 += static_cast<char>(0xF0 | c >> 18);
        utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
    return utf8;
}

std::string puzzleCode(const Layout& p)
{
    for (int i = 0; i < kPieces; ++i)
        if (p.col[i] + widthCells(i) > kCols || p.row[i] + heightCells(i) > kRows)
            return {};
    const std::uint32_t index = layoutIndex(classKey(p));
    if (index == kNotALayout)
        return {};
    std::array<int, kCodeLength> v{};
    for (int i = 0; i < kDataLength; ++i)
        v[static_cast<std::size_t>(i)] = static_cast<int>(index >> (kBits * (kDataLength - 1 - i))) & 0x1F;
    v[kDataLength] = checkOf(v);
    std::string code;
    for (int i = 0; i < kCodeLength; ++i) {
        if (i == kDataLength)
            code += '-';
        code += kCodeAlphabet[static_cast<std::size_t>(v[static_cast<std::size_t>(i)])];
    }
    return code;
}

CodeRead readPuzzleCode(std::string_view text)
{
    CodeRead read;
    std::array<int, kCodeLength> v{};
    int length = 0;
    bool badFound = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = nextChar(text, pos);
        if (isSkipped(c))
            continue;
        const int value = valueOf(c);
        if (value < 0 && !badFound) {
            badFound = true;
            read.bad = c;
        }
        if (length < kCodeLength)
            v[static_cast<std::size_t>(length)] = value;
        ++length;
    }
    if (badFound) {
        read.problem = CodeRead::Problem::Character;
        return read;
    }
    if (length == 0)
        return read;
    if (length != kCodeLength) {
        read.problem = CodeRead::Problem::Length;
        return read;
    }
    if (checkOf(v) != v[kDataLength]) {
        read.problem = CodeRead::Problem::Check;
        return read;
    }
    std::uint32_t index = 0;
    for (int i = 0; i < kDataLength; ++i)
        index = index << kBits | static_cast<std::uint32_t>(v[static_cast<std::size_t>(i)]);
    if (index >= layoutCount()) {
        read.problem = CodeRead::Problem::NoLayout;
        return read;
    }
    read.problem = CodeRead::Problem::None;
    read.key = layoutAt(index);
    return read;
}

}  // namespace board
