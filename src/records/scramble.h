#pragma once
// The disguise of stored fields: the moves of a saved game, the check field
// of a result and the stored form of a password.
//
// Each byte is XORed with a key drawn from the generator, reseeded at the
// start of every call, so a call depends only on its inputs.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace records {

// The fixed seed of scramble().  Chosen so that the first byte of the start
// position (156) does not turn into a blank: saved moves are read back with
// the blanks at both ends removed, and a leading blank would shift them all.
constexpr float kScrambleSeed = -1723.375f;

// The two weights of the passcode seed: w1 * saveTime + w2 * c0.
constexpr double kPasscodeTimeWeight = -2.7109375;
constexpr double kPasscodeLetterWeight = -13.8125;

// The key of byte i of any scrambled text (the same in every call).
int scrambleKey(qsizetype i);

// Disguises the bytes in place; a second call restores them.  Byte i always
// meets the same key, so a text may be cut before or after with the same
// result.
void scramble(char* data, qsizetype size);
void scramble(QByteArray& buf);
QByteArray scrambled(QByteArrayView bytes);

// The stored form of a password: each byte disguised, in reverse order (the
// disguise of the last character first).  The seed depends on the saved time
// and on c0, the code of the name's first character; an empty name counts as
// c0 = 0.
float passcodeSeed(QStringView name, float saveTime);
QByteArray passcode(QStringView name, float saveTime, QByteArrayView password);

// The module variables of the disguise, owned by the main window, with the
// two routines acting on them as the game's procedures do.
struct Module {
    QByteArray scrambleBuf;   // input of scramble(), output of both
    float saveTime = 0;       // seconds with tenths of the game saved or scored
    QByteArray password;      // the password typed last, as stored bytes

    void scramble();
    void passcode(QStringView name);
};

}  // namespace records
