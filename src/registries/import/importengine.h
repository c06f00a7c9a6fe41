#pragma once

#include "common/recordlayout.h"

#include <QList>
#include <QString>
#include <QStringList>

// Copying a stored record into the controls of another window. What each caller gets is
// a table, kept as data: one rule per control, naming the control by its objectName and
// giving its text as a pattern of record fields in braces and literal separators, such
// as "{landlordSurname} {landlordGivenName}". One engine reads every table.
namespace Import {

// How the control is written.
enum class Write {
    Text,  // edits, drop-down edits (their text only), labels
    Check, // a check box from a yes/no field: "Sì" ticks it, "No" clears it, anything else leaves it
};

// Whether the rule writes at all.
enum class When {
    Always,
    AllFilled,   // only when every field of the pattern is not empty
    FirstFilled, // only when the first field of the pattern is not empty
};

struct Rule {
    QString control;
    QString pattern;
    When when = When::Always;
    Write write = Write::Text;
};

struct Table {
    QString key;    // the caller key that names the table
    QString window; // application-wide instance of the window the key fills
    QList<Rule> rules;
    bool setsPosition = false; // "lblPosizione" gets the record's 1-based position
};

// One control to write.
struct Value {
    QString control;
    Write write = Write::Text;
    QString text;
    bool checked = false;

    bool operator==(const Value &) const = default;
};

inline const QString kPositionLabel = QStringLiteral("lblPosizione");

// The field names a pattern refers to, in order.
QStringList patternFields(const QString &pattern);

// The text of a pattern for a record: every field trimmed, joined with the literal
// runs; an empty field is joined all the same.
QString expand(const QString &pattern, const RecordBuffer &record);

// The controls a table writes for a record, in table order. Rules whose condition fails,
// and flags holding neither "Sì" nor "No", give nothing.
QList<Value> evaluate(const Table &table, const RecordBuffer &record, qint64 position);

} // namespace Import
