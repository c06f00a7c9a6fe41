/*
 * Turns one stored record and one rule table into a list of control values, without touching a
 * widget. Patterns are parsed by Composition, and each field name they contain is looked up in the
 * record through fieldText().
 */
#include "registries/import/importengine.h"

#include "common/composition.h"

namespace Import {

namespace {

const QString kYes = QStringLiteral("Sì");
const QString kNo = QStringLiteral("No");

// A name the record lacks stops a debug build at the assertion; with assertions off it reads as
// empty text.
QString fieldText(const RecordBuffer &record, QStringView name) {
    const QByteArray utf8 = name.toUtf8();
    const int index = record.indexOf(std::string_view(utf8.constData(), size_t(utf8.size())));
    Q_ASSERT_X(index >= 0, "Import::fieldText", utf8.constData());
    return index < 0 ? QString() : record.field(index);
}

} // namespace

QStringList patternFields(const QString &pattern) {
    return Composition::names(pattern);
}

QString expand(const QString &pattern, const RecordBuffer &record) {
    return Composition::fill(pattern, [&](const QString &name) { return fieldText(record, name); });
}

QList<Value> evaluate(const Table &table, const RecordBuffer &record, qint64 position) {
    QList<Value> values;
    values.reserve(table.rules.size() + 1);
    for (const Rule &rule : table.rules) {
        if (rule.when != When::Always) {
            const QStringList names = patternFields(rule.pattern);
            // Stays true for a pattern without fields. With units "500" and empty cents, AllFilled
            // skips the rule, while FirstFilled stops after the units and writes "500,".
            bool filled = true;
            for (qsizetype i = 0; i < names.size() && filled; ++i) {
                if (rule.when == When::FirstFilled && i > 0)
                    break;
                filled = !fieldText(record, names[i]).isEmpty();
            }
            if (!filled)
                continue;
        }
        if (rule.write == Write::Check) {
            // The comparison is exact, so case and accent count.
            const QString flag = expand(rule.pattern, record);
            if (flag == kYes)
                values.append({rule.control, Write::Check, QString(), true});
            else if (flag == kNo)
                values.append({rule.control, Write::Check, QString(), false});
            continue;
        }
        values.append({rule.control, Write::Text, expand(rule.pattern, record), false});
    }
    // The position follows all the rules, hence the extra place reserved above.
    if (table.setsPosition)
        values.append({kPositionLabel, Write::Text, QString::number(position), false});
    return values;
}

} // namespace Import
