#pragma once

#include "common/pdfinfo.h"

// The document information set with Debian's qpdf library. qpdf and the eleven libraries
// it brings (gnutls, nettle, gmp, ...) would cost every start of the program, which writes
// no PDF at all most days: only the module casalvo_pdfinfo.so, loaded by PdfInfo::withInfo
// at the first PDF, links this code; the build tool that writes the manual and the fuzz
// target link it directly.
namespace PdfInfo {

// What PdfInfo::withInfo gives, done here and now.
QByteArray withInfoByQpdf(QByteArrayView pdf, const Fields &fields);

// The module's one entry point: true with the document in `out`, false when there is none.
inline constexpr char kModuleEntry[] = "casalvoPdfWithInfo";
using ModuleEntry = bool (*)(QByteArrayView pdf, const Fields &fields, QByteArray &out);

} // namespace PdfInfo
