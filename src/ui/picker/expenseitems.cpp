/*
 * Supplies the expense texts, maps a caller key to the window and edit that receive a choice, and
 * searches a list for typed text. The list and the key mapping hold no changing state. ItemFinder
 * does: it remembers the last text, and so tells a new search from a repeated one.
 */
#include "ui/picker/expenseitems.h"

#include "common/text.h"

namespace ExpenseItems {

const QStringList &items() {
    static const QStringList list{
        QStringLiteral("Acquisto materiale per pulizie"),
        QStringLiteral("Adeguamento canone a indice ISTAT"),
        QStringLiteral("Compenso all'amministratore di condominio (50%)"),
        QStringLiteral("Consumo di acqua per le parti comuni"),
        QStringLiteral("Consumo di energia elettrica per le parti comuni"),
        QStringLiteral("Derattizzazione e disinfestazione dei locali comuni"),
        QStringLiteral("Imposta di registro (50%)"),
        QStringLiteral("Manutenzione ordinaria aree verdi"),
        QStringLiteral("Manutenzione ordinaria ascensore"),
        QStringLiteral("Manutenzione ordinaria citofoni"),
        QStringLiteral("Manutenzione ordinaria impianti di allarme"),
        QStringLiteral("Manutenzione ordinaria impianti di riscaldamento"),
        QStringLiteral("Manutenzione ordinaria impianti di suoneria"),
        QStringLiteral("Manutenzione ordinaria impianto di illuminazione"),
        QStringLiteral("Manutenzione ordinaria infissi e serrande"),
        QStringLiteral("Manutenzione ordinaria macchinari per pulizia"),
        QStringLiteral("Marca da bollo"),
        QStringLiteral("Pulizia e verniciatura grondaie"),
        QStringLiteral("Rata canone di locazione mensile"),
        QStringLiteral("Rata canone di locazione semestrale"),
        QStringLiteral("Rata canone di locazione trimestrale"),
        QStringLiteral("Rata condominiale"),
        QStringLiteral("Registrazione contratto di locazione (50%)"),
        QStringLiteral("Ricarica e collaudo degli estintori"),
        QStringLiteral("Rifacimento di chiavi e serrature"),
        QStringLiteral("Riparazione impianto centralizzato TV"),
        QStringLiteral("Servizio di portineria (90%)"),
        QStringLiteral("Servizio di pulizia appaltato a ditta"),
        QStringLiteral("Sgombero neve"),
        QStringLiteral("Sostituzione di vetri nell'appartamento locato"),
        QStringLiteral("Sostituzione zerbini"),
        QStringLiteral("Spurgo delle reti fognarie"),
        QStringLiteral("Tinteggiatura di pareti nell'appartamento locato"),
        QStringLiteral("Verniciatura di opere in legno e metallo"),
    };
    return list;
}

// The key is trimmed, matched to a family by prefix and then checked by row: " ric_art_03 " gives
// frmRicevute and txtCausale03.
std::optional<Target> targetOf(const QString &callerKey) {
    struct Family {
        const char *prefix;
        int rows;
        const char *window;
        const char *control;
    };
    static const Family families[] = {
        {"ric_art_", 8, "frmRicevute", "txtCausale"},
        {"avv_art_", 8, "frmAvvisi", "txtCausale"},
        {"fat_art_", 30, "frmFatture", "txtDesc"},
    };
    const QString key = Text::trim(callerKey);
    for (const Family &f : families) {
        // Exactly two characters must follow the prefix, so "ric_art_1" and "ric_art_001" fit no
        // family and end with no target.
        const QString prefix = QLatin1String(f.prefix);
        if (!key.startsWith(prefix) || key.size() != prefix.size() + 2)
            continue;
        const QString row = key.mid(prefix.size());
        // Checked before toInt(), which would also take a sign: "+1" has the right length and
        // would pass as row 1.
        if (!Text::isDigits(row))
            return std::nullopt;
        const int n = row.toInt();
        // Row "00" is refused, as is a row past the family's own count: "09" has no target for a
        // receipt but has one for an invoice.
        if (n < 1 || n > f.rows)
            return std::nullopt;
        // The row is appended as text, not as the number, to keep the leading zero of the edit's
        // name.
        return Target{QLatin1String(f.window), QLatin1String(f.control) + row};
    }
    return std::nullopt;
}

} // namespace ExpenseItems

int ItemFinder::find(const QStringList &items, int selected, const QString &input) {
    if (items.isEmpty())
        return -1;
    // A missing or outdated selection counts as row 0, so a search without a match then returns 0,
    // not -1.
    if (selected < 0 || selected >= items.size())
        selected = 0;
    const QString text = Text::lowerAscii(input);
    const bool again = text == m_last;
    // Stored even when empty: after a search with an empty box, the former text counts as new and
    // starts from the first item.
    m_last = text;
    if (text.isEmpty())
        return selected;
    const int n = int(items.size());
    // With 34 items and row 33 selected, a repeated search starts at 34, which the remainder turns
    // into row 0. Its last try is (34 + 33) % 34 = 33, the selected row itself, so a sole match is
    // found again.
    const int start = again ? selected + 1 : 0;
    for (int k = 0; k < n; ++k) {
        const int i = (start + k) % n;
        if (Text::lowerAscii(items[i]).contains(text))
            return i;
    }
    return selected;
}
