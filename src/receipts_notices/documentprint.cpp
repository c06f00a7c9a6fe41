#include "receipts_notices/documentprint.h"

namespace DocumentPrint {

void preview(AppContext &, QWidget *, const Document &, const QImage &)
{
}

bool print(AppContext &, QWidget *, const Document &, PrintTexts::Layout, const QImage &)
{
    return false;
}

} // namespace DocumentPrint
