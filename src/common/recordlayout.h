#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <array>
#include <span>
#include <string_view>
#include <vector>

// A record is a packed run of text fields: one length byte, then `width` bytes.
// Each record type declares its fields once, as a table; offsets and the record size
// are derived from it, and the size is checked where the table is declared:
//
//   inline constexpr std::array<FieldDef, 2> kFields{{{"cognome", 50}, {"nome", 50}}};
//   static_assert(recordSize(kFields) == 102);
struct FieldDef {
    std::string_view name;
    int width;
};

constexpr int recordSize(std::span<const FieldDef> fields) {
    int size = 0;
    for (const FieldDef &f : fields)
        size += f.width + 1;
    return size;
}

// Offset of the length byte of field `index`.
constexpr int fieldOffset(std::span<const FieldDef> fields, int index) {
    int offset = 0;
    for (int i = 0; i < index; ++i)
        offset += fields[i].width + 1;
    return offset;
}

constexpr int fieldIndex(std::span<const FieldDef> fields, std::string_view name) {
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[i].name == name)
            return i;
    }
    return -1;
}

constexpr int fieldOffset(std::span<const FieldDef> fields, std::string_view name) {
    const int i = fieldIndex(fields, name);
    return i < 0 ? -1 : fieldOffset(fields, i);
}

// True when every width is in 1..250 (a length byte must be able to say it) and
// no name is used twice.
constexpr bool validLayout(std::span<const FieldDef> fields) {
    for (int i = 0; i < int(fields.size()); ++i) {
        if (fields[i].width < 1 || fields[i].width > 250)
            return false;
        for (int j = 0; j < i; ++j) {
            if (fields[j].name == fields[i].name)
                return false;
        }
    }
    return true;
}

// One record's bytes, read and written field by field through its layout.
// The buffer lives as long as its user; a read replaces every byte.
class RecordBuffer {
public:
    explicit RecordBuffer(std::span<const FieldDef> fields);

    std::span<const FieldDef> fields() const { return m_fields; }
    int size() const { return int(m_bytes.size()); }
    int fieldCount() const { return int(m_fields.size()); }

    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }
    // Takes a record's bytes, reusing the buffer when they are as long as it is.
    void assign(QByteArrayView bytes);

    // Decoded text of a field: the length byte clamped to the width, Windows-1252, trimmed.
    QString field(int index) const;
    QString field(std::string_view name) const;

    // Stores the trimmed text cut to the width; the bytes after it are zeroed so no
    // trace of an earlier record survives. Returns false when a character had no
    // Windows-1252 byte (it is stored as '?').
    bool setField(int index, QStringView text);
    bool setField(std::string_view name, QStringView text);

    int indexOf(std::string_view name) const { return fieldIndex(m_fields, name); }
    int offsetOf(int index) const { return m_offsets[index]; }

    void clear() { m_bytes.fill('\0'); }

private:
    std::span<const FieldDef> m_fields;
    std::vector<int> m_offsets;
    QByteArray m_bytes;
};

// Field codec on its own, for code that holds raw bytes.
namespace FieldCodec {
QString decode(const char *field, int width);
// The bytes `decode` turns into text: the length byte clamped to the width, then the
// bytes up to 0x20 cut at both ends (Windows-1252 gives them their own characters, and
// only them, so this is the text trimmed).
QByteArrayView trimmedBytes(const char *field, int width);
bool encode(char *field, int width, QStringView text);
} // namespace FieldCodec
