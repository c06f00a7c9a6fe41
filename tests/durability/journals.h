#pragma once

#include <QByteArray>

// Side journals built byte by byte as the archive lays them out, so that a test can put one
// beside an archive: "CASJRNL2", the record size, the 0-based index, the journal's number
// (1 for the first one beside an archive), the record it replaces and the new one; or, as
// earlier versions wrote them, "CASJRNL1" without number or replaced record. Each ends with
// FNV-1a of all before it; numbers are little-endian.
namespace Journals {

inline QByteArray build(qint64 index, const QByteArray &old, const QByteArray &fresh, quint64 number = 1) {
    QByteArray bytes(old.isEmpty() ? "CASJRNL1" : "CASJRNL2");
    const auto le = [&bytes](quint64 value, int count) {
        for (int i = 0; i < count; ++i)
            bytes.append(char(value >> (8 * i)));
    };
    le(quint64(fresh.size()), 4);
    le(quint64(index), 8);
    if (!old.isEmpty())
        le(number, 8);
    bytes += old;
    bytes += fresh;
    quint64 h = 0xcbf29ce484222325ULL;
    for (char c : std::as_const(bytes))
        h = (h ^ uchar(c)) * 0x100000001b3ULL;
    le(h, 8);
    return bytes;
}

// A journal of the earlier format: the new record alone.
inline QByteArray earlier(qint64 index, const QByteArray &fresh) {
    return build(index, {}, fresh);
}

} // namespace Journals
