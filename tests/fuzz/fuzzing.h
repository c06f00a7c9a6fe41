#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A property every input must keep; a broken one stops the run like a crash, with the input saved.
#define FUZZ_CHECK(cond)                                                                                     \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__);                \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)

inline QByteArrayView bytesOf(const uint8_t *data, size_t size) {
    return QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size));
}

// Any UTF-16 text, unpaired surrogates included: what a user might paste.
inline QString utf16Of(const uint8_t *data, size_t size) {
    QString s;
    for (size_t i = 0; i + 1 < size; i += 2)
        s.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    return s;
}

// Splits the input at its first 0xFF byte: two independent parts for two-argument properties.
inline std::pair<QByteArrayView, QByteArrayView> split(QByteArrayView in) {
    const qsizetype at = in.indexOf('\xFF');
    if (at < 0)
        return {in, {}};
    return {in.first(at), in.sliced(at + 1)};
}
