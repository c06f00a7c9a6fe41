/*
 * Reads and writes text fields inside one record's bytes. FieldCodec handles a single field, while
 * RecordBuffer adds up the widths once to know where each field starts and hands the codec a
 * pointer there. Access by name finds the index first, then goes the same way.
 */
#include "common/recordlayout.h"

#include "common/cp1252.h"
#include "common/text.h"

#include <cstring>

namespace FieldCodec {

// The view points into `field` itself, so it is valid only while those bytes are.
QByteArrayView trimmedBytes(const char *field, int width) {
    // A damaged or foreign file may claim more than the field holds.
    const int length = qMin(int(uchar(field[0])), width);
    const char *begin = field + 1;
    const char *end = begin + length;
    while (begin < end && uchar(*begin) <= 0x20)
        ++begin;
    while (end > begin && uchar(end[-1]) <= 0x20)
        --end;
    return QByteArrayView(begin, end - begin);
}

QString decode(const char *field, int width) {
    return Cp1252::decode(trimmedBytes(field, width));
}

bool encode(char *field, int width, QStringView text) {
    bool ok = true;
    const QString trimmed = Text::trim(text);
    // Only the characters that fit are encoded, so text lost to the cut does not make the result
    // false.
    const QByteArray bytes = Cp1252::encode(QStringView(trimmed).left(width), &ok);
    const int length = int(qMin<qsizetype>(bytes.size(), width));
    field[0] = char(length);
    std::memcpy(field + 1, bytes.constData(), size_t(length));
    std::memset(field + 1 + length, 0, size_t(width - length));
    return ok;
}

} // namespace FieldCodec

// The span refers to the caller's table, which must outlive the buffer.
RecordBuffer::RecordBuffer(std::span<const FieldDef> fields)
    : m_fields(fields), m_bytes(recordSize(fields), '\0') {
    m_offsets.reserve(fields.size());
    int offset = 0;
    for (const FieldDef &f : fields) {
        m_offsets.push_back(offset);
        // One more than the width, for the length byte: widths 50 and 50 give offsets 0 and 51.
        offset += f.width + 1;
    }
}

void RecordBuffer::assign(QByteArrayView bytes) {
    // Bytes of another length replace the buffer and change size(), while the offsets stay those
    // of the layout.
    if (bytes.size() == m_bytes.size() && !bytes.isEmpty())
        std::memcpy(m_bytes.data(), bytes.data(), size_t(bytes.size()));
    else
        m_bytes = bytes.toByteArray();
}

QString RecordBuffer::field(int index) const {
    Q_ASSERT(index >= 0 && index < fieldCount());
    return FieldCodec::decode(m_bytes.constData() + m_offsets[index], m_fields[index].width);
}

QString RecordBuffer::field(std::string_view name) const {
    const int i = indexOf(name);
    Q_ASSERT_X(i >= 0, "RecordBuffer::field", name.data());
    return i < 0 ? QString() : field(i);
}

bool RecordBuffer::setField(int index, QStringView text) {
    Q_ASSERT(index >= 0 && index < fieldCount());
    return FieldCodec::encode(m_bytes.data() + m_offsets[index], m_fields[index].width, text);
}

bool RecordBuffer::setField(std::string_view name, QStringView text) {
    const int i = indexOf(name);
    Q_ASSERT_X(i >= 0, "RecordBuffer::setField", name.data());
    // False means either an unknown name, with asserts compiled out, or a character that could not
    // be stored.
    return i >= 0 && setField(i, text);
}
