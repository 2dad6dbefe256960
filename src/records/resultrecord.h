#pragma once
// One result of the results file Tulos.dat, and its check field.
//
// 50 bytes, little-endian, no gaps:
//   0  name        16 bytes, Windows-1252, filled up with blanks
//  16  date        f64, OLE Automation date of the win
//  24  score       i16
//  26  checkField  24 bytes: the check text, scrambled
//
// The check text holds the name (1-16), then as high and low bytes the score
// (17-18), the moves (19-20), the time in tenths (21-22) and the sum of the
// codes 1-22 (23-24).  An edited score, name or check field is caught by the
// verification; the date is not covered.

#include <array>
#include <cstdint>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace records {

struct ResultRecord {
    static constexpr int kSize = 50;
    static constexpr int kNameSize = 16;
    static constexpr int kCheckSize = 24;
    // Where each field starts in the record.
    static constexpr int kDateAt = 16;
    static constexpr int kScoreAt = 24;
    static constexpr int kCheckAt = 26;

    std::array<char, kNameSize> name{};
    double date = 0;
    std::int16_t score = 0;
    std::array<char, kCheckSize> checkField{};

    static ResultRecord fromBytes(const char* bytes);   // kSize bytes
    void toBytes(char* bytes) const;                    // kSize bytes
    QByteArray toBytes() const;

    QByteArrayView nameBytes() const { return {name.data(), kNameSize}; }
    // The name as the lists show it and compare it: blanks removed at both ends.
    QByteArrayView trimmedName() const;
};

// The 24-byte check text before scrambling.
QByteArray checkText(QByteArrayView nameField, int points, int moves, int tenths);

// The record of a won game: name, date, score and the scrambled check text.
// The score and time follow scoreGame(), so the record always verifies.
ResultRecord makeResult(QStringView playerName, int moveCount, float saveTime, double date);

// The outcome of verifying a record; the tests run in this order and the
// first failure decides.
struct Verification {
    enum class Failure { None, Checksum, Name, Score };

    Failure failure = Failure::None;
    int score = 0;      // P'
    int moves = 0;      // M'
    float seconds = 0;  // s' = T' / 10

    bool valid() const { return failure == Failure::None; }
    // The row the own results list shows for a failed record, two blanks first.
    QString message() const;
};

Verification verify(const ResultRecord& record);

}  // namespace records
