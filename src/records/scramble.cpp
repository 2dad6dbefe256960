/*
 * Disguises byte strings by XORing byte i with the i-th key drawn from a generator reseeded with
 * the fixed scramble seed. It also builds a password's stored form the same way, from a seed made
 * of the saved time and the name's first character. The first kKeyStreamLength keys are drawn once
 * into a static table. Positions beyond the table get fresh draws from a generator stepped past
 * it. Module holds the buffer, time and password that its two routines read and write.
 */
#include "records/scramble.h"

#include <array>
#include <cstdint>
#include <vector>

#include "records/codec.h"
#include "records/generator.h"

namespace records {

namespace {

// Long enough for the whole history of a game (1001 positions of 6 bytes),
// so scrambling never has to draw from the generator.
constexpr qsizetype kKeyStreamLength = 8192;

using KeyStream = std::array<std::uint8_t, kKeyStreamLength>;

const KeyStream& keyStream()
{
    // A function-local static is built once, on first use, even when several threads reach it
    // together; later calls read the same table.
    static const KeyStream keys = [] {
        KeyStream k{};
        Generator g;
        g.reseed(kScrambleSeed);
        for (auto& b : k)
            b = std::uint8_t(keyOf(g.next()));
        return k;
    }();
    return keys;
}

}  // namespace

int scrambleKey(qsizetype i)
{
    // Past the table, a new generator is stepped i times, so key i matches the key scramble() uses
    // at that position; the cost grows with i.
    if (i < kKeyStreamLength)
        return keyStream()[i];
    Generator g;
    g.reseed(kScrambleSeed);
    for (qsizetype j = 0; j < i; ++j)
        g.next();
    return keyOf(g.next());
}

void scramble(char* data, qsizetype size)
{
    const KeyStream& keys = keyStream();
    // For a size of 10000, bytes 0..8191 take keys from the table and bytes 8192..9999 take fresh
    // draws.
    const qsizetype n = qMin(size, kKeyStreamLength);
    for (qsizetype i = 0; i < n; ++i)
        data[i] = char(std::uint8_t(data[i]) ^ keys[i]);
    if (size <= kKeyStreamLength)
        return;
    // Longer than any history: go on drawing where the table ends.
    Generator g;
    g.reseed(kScrambleSeed);
    // Skips the draws the table already holds, so byte 8192 meets the same key that
    // scrambleKey(8192) returns.
    for (qsizetype i = 0; i < kKeyStreamLength; ++i)
        g.next();
    for (qsizetype i = kKeyStreamLength; i < size; ++i)
        data[i] = char(std::uint8_t(data[i]) ^ std::uint8_t(keyOf(g.next())));
}

void scramble(QByteArray& buf)
{
    scramble(buf.data(), buf.size());
}

QByteArray scrambled(QByteArrayView bytes)
{
    QByteArray out = bytes.toByteArray();
    scramble(out);
    return out;
}

float passcodeSeed(QStringView name, float saveTime)
{
    // An empty name gives c0 = 0, so the seed is the time term alone.
    const int c0 = name.isEmpty() ? 0 : std::uint8_t(toByte(name.front()));
    return float(kPasscodeTimeWeight * double(saveTime) + kPasscodeLetterWeight * c0);
}

QByteArray passcode(QStringView name, float saveTime, QByteArrayView password)
{
    Generator g;
    g.reseed(passcodeSeed(name, saveTime));
    QByteArray out(password.size(), Qt::Uninitialized);
    // The first byte lands last: for a 3-byte password, byte 0 is written to out[2] with the first
    // key.
    for (qsizetype i = 0; i < password.size(); ++i)
        out[password.size() - 1 - i] = char(std::uint8_t(password[i]) ^ std::uint8_t(keyOf(g.next())));
    return out;
}

void Module::scramble()
{
    records::scramble(scrambleBuf);
}

void Module::passcode(QStringView name)
{
    scrambleBuf = records::passcode(name, saveTime, password);
}

}  // namespace records
