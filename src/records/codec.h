#pragma once
// Text in the data files: one byte per character, Windows-1252.
//
// Names and passwords are stored as these bytes, left-aligned in a fixed
// field and filled up with blanks (code 32).  Reading is lossless for every
// byte: the five bytes that have no character in the code page (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) come back as the C1 control characters of the same
// number, and writing turns those back into the same bytes.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace records {

constexpr char kBlank = ' ';

// Whether the character has a byte of its own in the files.  The name and
// password boxes refuse a typed character for which this is false.
bool canStore(QChar c);

// The byte of one character; '?' for a character that cannot be stored.
char toByte(QChar c);

QByteArray toCp1252(QStringView text);
QString fromCp1252(QByteArrayView bytes);

// The text as a field of the given width: cut to the width, or filled up
// with blanks.
QByteArray toField(QStringView text, int width);
// The same for bytes that are already encoded.
QByteArray padField(QByteArrayView bytes, int width);

// The bytes with the blanks (code 32 only, no other white space) removed at
// both ends: how the game compares and lists names.
QByteArrayView trimBlanks(QByteArrayView bytes);

// A stored name as the lists show it: trimmed and decoded.
QString fieldText(QByteArrayView bytes);

}  // namespace records
