#pragma once

#include "common/recordlayout.h"
#include "ui/list/listentry.h"

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <span>

// The searches of the three registries without their windows: which records the criteria
// list and the line each listed record shows.
namespace RegistrySearch {

// One criterion of a search window: its edit, caption and highlight frame, and the
// record field its text is looked for in.
struct CriterionDef {
    const char *edit;
    const char *caption; // UTF-8
    const char *field;
    const char *frame;
};

// The criteria of each window, in their Return order.
extern const std::array<CriterionDef, 10> kPropertyCriteria;
extern const std::array<CriterionDef, 10> kLandlordCriteria;
extern const std::array<CriterionDef, 10> kTenantCriteria;

// A criterion takes part when its text, trimmed, is not empty.
bool isFilled(const QString &text);

// Tests the filled criteria of one search against raw records: the text as typed (not
// trimmed) must occur in the stored field, both sides with A-Z folded; every filled
// criterion must hold; with none filled every record is listed.
class Matcher {
public:
    // `texts[i]` is the text typed for `fields[i]`.
    Matcher(std::span<const FieldDef> layout, const QStringList &fields, const QStringList &texts);
    bool matches(const QByteArray &record) const;
    int filled() const { return int(m_tests.size()); }

private:
    struct Test {
        int offset;
        int width;
        QString folded;
    };
    QList<Test> m_tests;
};

// The fixed-width list lines, every field trimmed first.
QString propertyLine(const RecordBuffer &property);
QString landlordLine(const RecordBuffer &landlord);
QString tenantLine(const RecordBuffer &tenant);

using LineBuilder = std::function<QString(const RecordBuffer &)>;

struct Result {
    bool ok = false;          // the archive could be opened (a missing one is created empty) and read
    int unreadable = 0;       // records skipped because they could not be read
    QList<ListEntry> entries; // archive order, each with its record's position
};

// One pass over the archive at `path`.
Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineBuilder &line);

} // namespace RegistrySearch
