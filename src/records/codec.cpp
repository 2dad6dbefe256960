/*
 * Converts between text and the data files' one-byte Windows-1252 fields, with one table for the
 * bytes 0x80..0x9F serving both directions. Writing cuts or pads a field to a fixed width with
 * blanks. Reading trims blanks at both ends, then decodes.
 */
#include "records/codec.h"

#include <array>

namespace records {

namespace {

// Characters of the bytes 0x80..0x9F.  The five bytes without a character
// keep their own number, so every byte reads back unchanged.
constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The byte of a character, or -1.
int byteOf(char16_t u)
{
    // Bytes below 0x80 and 0xA0..0xFF stand for the character of the same number, so only
    // 0x80..0x9F needs the table search.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(kHigh.size()); ++i)
        if (kHigh[i] == u)
            return 0x80 + i;
    return -1;
}

}  // namespace

bool canStore(QChar c)
{
    return byteOf(c.unicode()) >= 0;
}

char toByte(QChar c)
{
    const int b = byteOf(c.unicode());
    return b >= 0 ? char(b) : '?';
}

QByteArray toCp1252(QStringView text)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = toByte(text[i]);
    return out;
}

QString fromCp1252(QByteArrayView bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        // Each byte becomes exactly one character, so the output can be sized in advance and
        // written by index.
        d[i] = QChar(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    }
    return out;
}

QByteArray padField(QByteArrayView bytes, int width)
{
    QByteArray out(width, kBlank);
    // Longer input is cut: 12 bytes into width 8 keep the first 8. Shorter input leaves blanks
    // after it.
    const qsizetype n = qMin<qsizetype>(bytes.size(), width);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = bytes[i];
    return out;
}

QByteArray toField(QStringView text, int width)
{
    // Cutting before encoding is exact, since every character encodes to one byte.
    return padField(toCp1252(text.left(width)), width);
}

QByteArrayView trimBlanks(QByteArrayView bytes)
{
    qsizetype b = 0, e = bytes.size();
    while (b < e && bytes[b] == kBlank)
        ++b;
    while (e > b && bytes[e - 1] == kBlank)
        --e;
    // An all-blank field ends with b == e, giving an empty view.
    return bytes.sliced(b, e - b);
}

QString fieldText(QByteArrayView bytes)
{
    return fromCp1252(trimBlanks(bytes));
}

}  // namespace records
