// The PDF document information: any bytes give either nothing or a document that starts
// as a PDF and can take its information again.
#include "fuzzing.h"

#include "common/pdfinfoqpdf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const auto [pdf, rest] = split(bytesOf(data, size));
    const QString text = utf16Of(reinterpret_cast<const uint8_t *>(rest.data()), size_t(rest.size()));
    const PdfInfo::Fields fields{text, text.left(3), PdfInfo::kMaker, text.mid(3)};
    const QByteArray out = PdfInfo::withInfoByQpdf(pdf, fields);
    if (out.isEmpty())
        return 0;
    FUZZ_CHECK(out.startsWith("%PDF"));
    FUZZ_CHECK(!PdfInfo::withInfoByQpdf(out, fields).isEmpty());
    return 0;
}
