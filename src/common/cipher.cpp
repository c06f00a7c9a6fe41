/*
 * Turns text into hexadecimal cipher text and back. Both directions walk the bytes in order with
 * the same running key: its high byte masks one byte, then the cipher byte, not the clear one,
 * moves the key on. Either side therefore rebuilds the same key sequence, and the bytes must be
 * handled strictly in order.
 */
#include "common/cipher.h"

#include "common/cp1252.h"

namespace Cipher {

namespace {
// The supplied password file is enciphered with these three values.
constexpr quint16 kStartKey = 27437;
constexpr quint16 kMultiplier = 40503;
constexpr quint16 kAddend = 15391;

quint16 nextKey(quint16 key, quint8 cipherByte) {
    // At most 255 + 65535 = 65790 enters the product, which still fits 32 unsigned bits; the outer
    // cast then keeps the low 16 as the next key.
    return quint16((quint32(cipherByte) + key) * kMultiplier + kAddend);
}

int hexValue(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    return -1;
}
} // namespace

std::optional<QString> encrypt(QStringView clear) {
    bool ok = true;
    const QByteArray bytes = Cp1252::encode(clear, &ok);
    if (!ok)
        return std::nullopt;
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(bytes.size() * 2);
    quint16 key = kStartKey;
    for (char b : bytes) {
        const quint8 e = quint8(uchar(b) ^ (key >> 8));
        out += QChar(kDigits[e >> 4]);
        out += QChar(kDigits[e & 0xF]);
        key = nextKey(key, e);
    }
    return out;
}

std::optional<QString> decrypt(QStringView hex) {
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    quint16 key = kStartKey;
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = hexValue(hex[i]);
        const int lo = hexValue(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const quint8 e = quint8(hi * 16 + lo);
        bytes.append(char(e ^ (key >> 8)));
        key = nextKey(key, e);
    }
    return Cp1252::decode(bytes);
}

} // namespace Cipher
