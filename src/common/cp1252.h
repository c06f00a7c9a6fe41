#pragma once

#include <QByteArray>
#include <QString>

// Every archive, settings file and produced document of the program is Windows-1252.
namespace Cp1252 {

// Encodes text. A character Windows-1252 cannot represent becomes '?' and, when `ok`
// is given, sets it to false; everything representable keeps its own byte.
QByteArray encode(QStringView text, bool *ok = nullptr);

QString decode(QByteArrayView bytes);
// Appends the decoded bytes to `out` (one character per byte).
void appendDecoded(QString &out, QByteArrayView bytes);
// The same into `dst`, which has room for bytes.size() characters.
void decodeInto(char16_t *dst, QByteArrayView bytes);

// True when every character of the text has a Windows-1252 byte.
bool canEncode(QStringView text);

} // namespace Cp1252
