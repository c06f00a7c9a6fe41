#pragma once

#include "common/lists/documentlist.h"

// The invoice table of the document lists: search, unpaid list, summaries with four
// totals, the spreadsheet export and the takings chart read the invoice kind from here.
const DocumentList::Kind &invoiceList();
