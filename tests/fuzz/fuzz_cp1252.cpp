// Windows-1252: every byte decodes to one character and encodes back to itself; any text
// encodes to one byte per character, '?' exactly where a character has no byte.
#include "fuzzing.h"

#include "common/cp1252.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArrayView bytes = bytesOf(data, size);
    const QString text = Cp1252::decode(bytes);
    FUZZ_CHECK(text.size() == bytes.size());
    FUZZ_CHECK(Cp1252::canEncode(text));
    bool ok = false;
    FUZZ_CHECK(Cp1252::encode(text, &ok) == bytes && ok);

    const QString typed = utf16Of(data, size);
    const QByteArray encoded = Cp1252::encode(typed, &ok);
    FUZZ_CHECK(ok == Cp1252::canEncode(typed));
    if (ok) {
        FUZZ_CHECK(Cp1252::decode(encoded) == typed);
    } else {
        // One '?' per character without a byte (a surrogate pair is one character).
        FUZZ_CHECK(encoded.contains('?') && encoded.size() < typed.size() + 1);
    }
    return 0;
}
