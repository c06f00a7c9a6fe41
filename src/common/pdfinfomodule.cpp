// The module casalvo_pdfinfo.so: the qpdf work behind one C entry point, loaded by the
// program at its first PDF.
#include "common/pdfinfoqpdf.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT bool casalvoPdfWithInfo(QByteArrayView pdf, const PdfInfo::Fields &fields,
                                                 QByteArray &out) {
    out = PdfInfo::withInfoByQpdf(pdf, fields);
    return !out.isEmpty();
}

// The program calls the entry through this type: a change on one side only fails to build.
static_assert(std::is_same_v<decltype(&casalvoPdfWithInfo), PdfInfo::ModuleEntry>);
