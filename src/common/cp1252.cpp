#include "common/cp1252.h"

#include <QHash>
#include <QStringConverter>

#include <array>
#include <cstring>

namespace Cp1252 {

namespace {

// Archives are decoded field by field over whole files, so the converter is asked once
// for the 256 characters and the table does the rest.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode; // only the characters that are not their own byte

    Tables() {
        QStringDecoder decoder("windows-1252");
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            const QString s = decoder.decode(QByteArrayView(&byte, 1));
            toUnicode[b] = (decoder.isValid() && s.size() == 1) ? s.at(0).unicode() : char16_t(b);
            if (toUnicode[b] != b)
                fromUnicode.insert(toUnicode[b], byte);
        }
    }
};

const Tables &tables() {
    static const Tables t;
    return t;
}

// -1 when the character has no byte.
int byteFor(char16_t c, const Tables &t) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const auto it = t.fromUnicode.constFind(c);
    if (it != t.fromUnicode.constEnd())
        return uchar(*it);
    // The five bytes Windows-1252 leaves undefined travel as their C1 control codes.
    if (c >= 0x80 && c <= 0x9F && t.toUnicode[c] == c)
        return c;
    return -1;
}

} // namespace

QByteArray encode(QStringView text, bool *ok) {
    const Tables &t = tables();
    QByteArray out;
    out.reserve(text.size());
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const int b = byteFor(c, t);
        if (b >= 0) {
            out.append(char(b));
            continue;
        }
        all = false;
        out.append('?');
        // A surrogate pair is one character and gets one replacement.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
    }
    if (ok)
        *ok = all;
    return out;
}

QString decode(QByteArrayView bytes) {
    const Tables &t = tables();
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(t.toUnicode[uchar(bytes[i])]);
    return out;
}

void appendDecoded(QString &out, QByteArrayView bytes) {
    const Tables &t = tables();
    const qsizetype start = out.size();
    out.resize(start + bytes.size());
    QChar *dst = out.data() + start;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(t.toUnicode[uchar(bytes[i])]);
}

void decodeInto(char16_t *dst, QByteArrayView bytes) {
    const Tables &t = tables();
    const auto *in = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    // Stored text is mostly ASCII, which is its own character: eight bytes at a time
    // where all eight are, widened without the table.
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, in + i, 8);
        if (word & 0x8080808080808080ULL) {
            for (qsizetype k = i; k < i + 8; ++k)
                dst[k] = t.toUnicode[in[k]];
        } else {
            for (qsizetype k = i; k < i + 8; ++k)
                dst[k] = char16_t(in[k]);
        }
    }
    for (; i < n; ++i)
        dst[i] = t.toUnicode[in[i]];
}

bool canEncode(QStringView text) {
    bool ok = true;
    (void)encode(text, &ok);
    return ok;
}

} // namespace Cp1252
