/*
 * Converts one 50-byte result to and from its little-endian fields, and builds and checks its
 * check field. makeResult scores the game and packs the name, points, moves, tenths and a byte sum
 * into a 24-byte check text, then scrambles it. verify runs the same scramble over the stored
 * field to get that text back, and its tests only pass when scrambling twice restores the text.
 */
#include "records/resultrecord.h"

#include <cstring>

#include <QtEndian>

#include "records/codec.h"
#include "records/scoring.h"
#include "records/scramble.h"
#include "records/words.h"

namespace records {

namespace {


inline int code(const QByteArray& text, int position)   // 1-based, as the check text counts
{
    return std::uint8_t(text[position - 1]);
}

inline void putWord(QByteArray& text, int position, int value)
{
    // Stores the value as a high byte, then a low byte, at the 1-based positions position and
    // position + 1. For example, 1000 gives 3 and 232. Only values 0..65535 come back unchanged
    // through word().
    text[position - 1] = char(std::uint8_t(value / 256));
    text[position] = char(std::uint8_t(value % 256));
}

inline int word(const QByteArray& text, int position)
{
    // Inverse of putWord: 3 and 232 read back as 3 * 256 + 232 = 1000.
    return 256 * code(text, position) + code(text, position + 1);
}

}  // namespace

ResultRecord ResultRecord::fromBytes(const char* bytes)
{
    ResultRecord r;
    std::memcpy(r.name.data(), bytes, kNameSize);
    r.date = qFromLittleEndian<double>(bytes + kDateAt);
    r.score = qFromLittleEndian<std::int16_t>(bytes + kScoreAt);
    std::memcpy(r.checkField.data(), bytes + kCheckAt, kCheckSize);
    return r;
}

void ResultRecord::toBytes(char* bytes) const
{
    std::memcpy(bytes, name.data(), kNameSize);
    qToLittleEndian<double>(date, bytes + kDateAt);
    qToLittleEndian<std::int16_t>(score, bytes + kScoreAt);
    std::memcpy(bytes + kCheckAt, checkField.data(), kCheckSize);
}

QByteArray ResultRecord::toBytes() const
{
    QByteArray out(kSize, Qt::Uninitialized);
    toBytes(out.data());
    return out;
}

QByteArrayView ResultRecord::trimmedName() const
{
    return trimBlanks(nameBytes());
}

QByteArray checkText(QByteArrayView nameField, int points, int moves, int tenths)
{
    QByteArray text = padField(nameField, ResultRecord::kNameSize);
    // The padded name fills positions 1-16. Growing the text to 24 bytes leaves 17-24 for the
    // three words and the sum written next.
    text.resize(ResultRecord::kCheckSize);
    putWord(text, 17, points);
    putWord(text, 19, moves);
    putWord(text, 21, tenths);
    int sum = 0;
    // Each code is 0..255, so the sum of 22 codes is at most 5610 and fits the word at 23-24.
    for (int i = 1; i <= 22; ++i)
        sum += code(text, i);
    putWord(text, 23, sum);
    return text;
}

ResultRecord makeResult(QStringView playerName, int moveCount, float saveTime, double date)
{
    const Score s = scoreGame(moveCount, saveTime);
    const QByteArray name = toField(playerName, ResultRecord::kNameSize);
    QByteArray check = checkText(name, s.points, moveCount, s.tenths);
    // The name field is copied into the record unscrambled. verify later compares it with the name
    // recovered from the check text.
    scramble(check);

    ResultRecord r;
    std::memcpy(r.name.data(), name.constData(), ResultRecord::kNameSize);
    r.date = date;
    r.score = std::int16_t(s.points);
    std::memcpy(r.checkField.data(), check.constData(), ResultRecord::kCheckSize);
    return r;
}

Verification verify(const ResultRecord& record)
{
    QByteArray d(record.checkField.data(), ResultRecord::kCheckSize);
    scramble(d);

    Verification v;
    v.score = word(d, 17);
    v.moves = word(d, 19);
    // The stored tenths come back as seconds, for example 1234 as 123.4.
    v.seconds = float(word(d, 21) / 10.0);

    int sum = 0;
    for (int i = 1; i <= 22; ++i)
        sum += code(d, i);
    // The checksum is tested first, because the name and numbers are meaningless if the text did
    // not unscramble cleanly. The score must match both the points recomputed from the recovered
    // moves and seconds and the record's own score field.
    if (sum != word(d, 23))
        v.failure = Verification::Failure::Checksum;
    else if (QByteArrayView(d).first(ResultRecord::kNameSize) != record.nameBytes())
        v.failure = Verification::Failure::Name;
    else if (v.score != pointsFor(v.moves, v.seconds) || v.score != record.score)
        v.failure = Verification::Failure::Score;
    return v;
}

QString Verification::message() const
{
    switch (failure) {
    case Failure::Checksum: return Words::tr("  tarkistussumma ei täsmää");
    case Failure::Name:     return Words::tr("  nimi ei täsmää");
    case Failure::Score:    return Words::tr("  pisteet ei täsmää");
    // A valid record has no message, so it shows an empty text.
    case Failure::None:     break;
    }
    return {};
}

}  // namespace records
