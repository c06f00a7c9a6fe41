#pragma once

#include <QStringList>

#include <initializer_list>
#include <string_view>

// The document templates, one per document (the cellar and the storage leases share one).
namespace Contracts::Documents {
// Segments written in the source as UTF-8 literals (the field marks are not 7-bit).
QStringList fromUtf8(std::initializer_list<std::u8string_view> segments);
// The unit's thousandths, its cadastral data and its installations' documents, from the
// thousandths paragraph to the installations' one: worded alike in five documents.
QStringList cadastralData();

const QStringList &nonResidential();
const QStringList &tourist();
const QStringList &cellarOrStorage();
const QStringList &garage();
const QStringList &termination();
const QStringList &handover();
// The dwelling leases (documents_residential.cpp).
const QStringList &residential();
const QStringList &agreedRent();
const QStringList &flatRateTax();
// The transitory, free-loan, student and business leases (documents_other.cpp).
const QStringList &transitory();
const QStringList &freeLoan();
const QStringList &students();
const QStringList &business();
} // namespace Contracts::Documents
