#pragma once

#include <QString>

#include <optional>

// The password file's cipher: each byte is mixed with a running 16-bit key that is fed
// with the cipher bytes, written as two upper-case hexadecimal digits per character.
// It works on Windows-1252 bytes, so what is enciphered can be deciphered to the same text.
namespace Cipher {

// Nullopt when the text holds a character Windows-1252 cannot represent.
std::optional<QString> encrypt(QStringView clear);

// Reads pairs of hexadecimal digits (either case); a last odd digit is ignored.
// Nullopt when a pair is not hexadecimal.
std::optional<QString> decrypt(QStringView hex);

} // namespace Cipher
