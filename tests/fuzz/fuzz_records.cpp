// Decoding every record layout from raw bytes: no field reads past its width or into a
// neighbour, and a decoded record stored again reads back the same.
#include "durability/layouts.h"
#include "fuzzing.h"

#include "common/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1)
        return 0;
    const auto &layouts = archiveLayouts();
    const ArchiveLayout &layout = layouts[data[0] % layouts.size()];
    RecordBuffer record(layout.fields);
    const QByteArrayView raw = bytesOf(data + 1, size - 1);
    QByteArray &bytes = record.bytes();
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = i < raw.size() ? raw[i] : '\0';

    RecordBuffer copy(layout.fields);
    for (int i = 0; i < record.fieldCount(); ++i) {
        const QString text = record.field(i);
        const int width = layout.fields[size_t(i)].width;
        FUZZ_CHECK(text.size() <= width);
        FUZZ_CHECK(text == Text::trim(text));
        // A field depends only on its own bytes.
        QByteArray alone(record.size(), '\0');
        const int at = record.offsetOf(i);
        alone.replace(at, width + 1, bytes.mid(at, width + 1));
        RecordBuffer single(layout.fields);
        single.bytes() = alone;
        FUZZ_CHECK(single.field(i) == text);
        FUZZ_CHECK(copy.setField(i, text)); // decoded text is always Windows-1252
    }
    for (int i = 0; i < record.fieldCount(); ++i)
        FUZZ_CHECK(copy.field(i) == record.field(i));

    // Any text stored in a field reads back trimmed and cut to the width.
    const QString typed = utf16Of(data + 1, size - 1);
    const int index = int(size % size_t(record.fieldCount()));
    const int width = layout.fields[size_t(index)].width;
    const bool encodable = copy.setField(index, typed);
    const QString expected = Text::trim(Text::trim(typed).left(width));
    if (encodable)
        FUZZ_CHECK(copy.field(index) == expected);
    FUZZ_CHECK(copy.field(index).size() <= expected.size());
    for (int i = 0; i < record.fieldCount(); ++i) {
        if (i != index)
            FUZZ_CHECK(copy.field(i) == record.field(i));
    }
    return 0;
}
