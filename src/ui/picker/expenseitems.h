#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The expense-item picker's data and rules, apart from its window.
namespace ExpenseItems {

// The 34 charges borne by the tenant, in the order the list shows them.
const QStringList &items();

// Where a caller key writes the chosen item: the application-wide window and its edit.
struct Target {
    QString window;  // "frmRicevute", "frmAvvisi", "frmFatture"
    QString control; // "txtCausale01".., "txtDesc01"..
};
// "ric_art_01".."ric_art_08", "avv_art_01".."avv_art_08", "fat_art_01".."fat_art_30";
// any other key has no target.
std::optional<Target> targetOf(const QString &callerKey);

} // namespace ExpenseItems

// The picker's find box: a new text is tried from the first item, the same text again
// continues after the selected item and wraps round, ending with the selected one.
// Items and text are compared with A-Z lower-cased; an empty text finds nothing.
class ItemFinder {
public:
    // `selected` is the selected row (-1 for none; the first row is selected first).
    // Returns the row to select, or `selected` unchanged when nothing was found.
    int find(const QStringList &items, int selected, const QString &text);
    void forget() { m_last.clear(); }

private:
    QString m_last;
};
