#pragma once

#include "common/lists/documentlist.h"

// The receipt and notice tables of the document lists: search, unpaid list, summaries
// and chart read everything that tells the two kinds apart from here.
const DocumentList::Kind &receiptList();
const DocumentList::Kind &noticeList();

struct YearArchive;
// The list table of a yearly archive of receipts or notices.
const DocumentList::Kind &listKind(const YearArchive &archive);
