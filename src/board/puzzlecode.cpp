#include "board/puzzlecode.h"

#include <array>
#include <cstdint>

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

}  // namespace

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
        // Blanks and dashes of every kind separate groups; they carry nothing.
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-' || c == 0xA0 || c == 0x2010 ||
            c == 0x2011 || c == 0x2012 || c == 0x2013 || c == 0x2014 || c == 0x2212)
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
