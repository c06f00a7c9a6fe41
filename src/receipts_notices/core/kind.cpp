/*
 * Holds the two tables of names, keys and messages by which the shared code tells receipts from
 * notices, each built once on the first call and handed out by reference.
 */
#include "receipts_notices/core/kind.h"

const KindInfo &kindInfo(DocKind kind) {
    // The values are matched to the members of KindInfo by position alone; nearly all are
    // QStrings, so two swapped entries would still compile.
    static const KindInfo receipt{
        DocKind::Receipt,
        QStringLiteral(".ric"),
        QStringLiteral("Numerazione Ricevute"),
        QStringLiteral("ricevute"),
        QStringLiteral("statistiche_ric"),
        QStringLiteral("frmRicevute"),
        QStringLiteral("frmMenuRicevute"),
        QStringLiteral("frmStatisticheRic"),
        QStringLiteral("ric_art_"),
        QStringLiteral("txtNumRic"),
        QStringLiteral("txtTotRicevuta"),
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della ricevuta."),
        QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della ricevuta."),
    };
    static const KindInfo notice{
        DocKind::Notice,
        QStringLiteral(".avv"),
        QStringLiteral("Numerazione Avvisi"),
        QStringLiteral("avvisi"),
        QStringLiteral("statistiche_avv"),
        QStringLiteral("frmAvvisi"),
        QStringLiteral("frmMenuAvvisi"),
        QStringLiteral("frmStatisticheAvv"),
        QStringLiteral("avv_art_"),
        QStringLiteral("txtNumAvv"),
        QStringLiteral("txtTotAvviso"),
        QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare il numero dell'avviso di pagamento."),
        QStringLiteral(
            "Attenzione: per salvare la scheda è necessario indicare la data dell'avviso di pagamento."),
    };
    // Anything but Receipt gets the notice table, so a third kind would need its own branch here.
    return kind == DocKind::Receipt ? receipt : notice;
}
