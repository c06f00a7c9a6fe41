#include "receipts_notices/core/printtexts.h"

#include "common/text.h"

namespace PrintTexts {

QString ObjectText::plain() const {
    QString out;
    for (const Run &p : runs)
        out += p.text;
    return out;
}

namespace {

Run b(const QString &text) {
    return {text, true, false};
}

Run i(const QString &text) {
    return {text, false, true};
}

} // namespace

QList<ObjectText> compose(const Document &shown, Layout layout) {
    const YearArchive &info = *shown.archive;
    const bool notice = hasDueDate(info);
    const auto v = [&](const QString &control) { return Text::trim(shown.value(control)); };
    const bool twoCopies = layout == Layout::Double;

    QList<ObjectText> out;
    const auto plain = [&](const QString &object, const QString &text) {
        out.append({object, false, {{text}}});
    };
    const auto marked = [&](const QString &object, QList<Run> runs) { out.append({object, true, runs}); };

    const QString total = v(info.totalControl);
    marked(info.numberControl, {b(info.printing.numberCaption + v(info.numberControl))});
    marked(QStringLiteral("txtData"),
           {b(QStringLiteral("Data emissione:  ") + v(QStringLiteral("txtData")))});
    plain(QStringLiteral("txtBollo"), v(QStringLiteral("txtBollo")));
    marked(QStringLiteral("titContratto"), {b(QStringLiteral("CONTRATTO DI LOCAZIONE"))});
    marked(QStringLiteral("titUfficioTer"), {b(QStringLiteral("Ufficio territoriale:"))});
    marked(QStringLiteral("titDataStipula"), {b(QStringLiteral("Data stipula:"))});
    marked(QStringLiteral("titDataReg"), {b(QStringLiteral("Data registrazione:"))});
    marked(QStringLiteral("titCodContratto"), {b(QStringLiteral("Codice identificativo del contratto:"))});
    marked(QStringLiteral("titDurataCon"), {b(QStringLiteral("Durata contratto:"))});
    for (const char *name :
         {"txtUfficioTer", "txtDataStipula", "txtDataReg", "txtCodContratto", "txtDurataCon"})
        plain(QLatin1String(name), v(QLatin1String(name)));
    marked(QStringLiteral("titDescImmobile"), {b(QStringLiteral("UNITA' IMMOBILIARE LOCATA"))});
    marked(QStringLiteral("titImmobile"), {b(QStringLiteral("Descrizione immobile:"))});
    marked(QStringLiteral("titLocatore"), {b(QStringLiteral("Locatore:"))});
    marked(QStringLiteral("titConduttore"), {b(QStringLiteral("Conduttore:"))});
    marked(QStringLiteral("titNote"), {b(QStringLiteral("Note:"))});
    plain(QStringLiteral("txtImmobile"), v(QStringLiteral("txtImmobile")));
    plain(QStringLiteral("txtLocatore"),
          v(QStringLiteral("txtCognomeLoc01")) + u' ' + v(QStringLiteral("txtNomeLoc01")));
    plain(QStringLiteral("txtCodFiscLoc01"), QStringLiteral("C.F.  ") + v(QStringLiteral("txtCodFiscLoc01")));
    plain(QStringLiteral("txtConduttore"),
          v(QStringLiteral("txtCognomeCon01")) + u' ' + v(QStringLiteral("txtNomeCon01")));
    plain(QStringLiteral("txtCodFiscCon01"), QStringLiteral("C.F.  ") + v(QStringLiteral("txtCodFiscCon01")));
    plain(QStringLiteral("txtNote"), v(QStringLiteral("txtNote")));

    // The declaration: two lines, split at another word when two copies share a page.
    const QString due = v(QStringLiteral("txtScadeRata"));
    if (!twoCopies) {
        marked(QStringLiteral("titTitoli01"),
               {i(notice ? QStringLiteral(
                               "Con la presente, in riferimento al contratto di locazione di cui sopra, si "
                               "comunica al Conduttore che")
                         : QStringLiteral(
                               "Con la presente, in riferimento al contratto di locazione di cui sopra, il "
                               "Locatore dichiara di aver ricevuto dal Conduttore"))});
        if (notice)
            marked(QStringLiteral("titTitoli02"), {i(QStringLiteral("il giorno ")),
                                                   {due, true, true},
                                                   i(QStringLiteral(" scade la rata dell'importo di"))});
        else
            marked(QStringLiteral("titTitoli02"), {i(QStringLiteral("la somma di"))});
    } else {
        marked(QStringLiteral("titTitoli01"),
               {i(notice ? QStringLiteral(
                               "Con la presente, in riferimento al contratto di locazione di cui sopra, si "
                               "comunica al")
                         : QStringLiteral(
                               "Con la presente, in riferimento al contratto di locazione di cui sopra, il "
                               "Locatore dichiara di aver"))});
        if (notice)
            marked(QStringLiteral("titTitoli02"), {i(QStringLiteral("Conduttore che il giorno ")),
                                                   {due, true, true},
                                                   i(QStringLiteral(" scade la rata dell'importo di"))});
        else
            marked(QStringLiteral("titTitoli02"), {i(QStringLiteral("ricevuto dal Conduttore la somma di"))});
    }
    marked(info.totalControl, {b(QStringLiteral("€  ") + total + QStringLiteral("   dicasi euro   ") +
                                 v(QStringLiteral("txtImpLettere")) + u'/' + v(QStringLiteral("txtCents")))});
    marked(QStringLiteral("titTitoli03"), {i(QStringLiteral("a pagamento dei seguenti titoli:"))});
    marked(QStringLiteral("txtCausale"), {b(QStringLiteral("Causale:"))});
    marked(QStringLiteral("txtImporto"), {b(QStringLiteral("Importo:"))});
    for (int row = 1; row <= 8; ++row) {
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        plain(QStringLiteral("txtCausale") + n, v(QStringLiteral("txtCausale") + n));
    }
    for (int row = 1; row <= 8; ++row) {
        const QString n = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        plain(QStringLiteral("txtImporto") + n, v(QStringLiteral("txtImporto") + n));
    }
    marked(QStringLiteral("titQuietanza"),
           {b(notice ? QStringLiteral("Firma del Locatore:") : QStringLiteral("Firma per quietanza:"))});
    marked(QStringLiteral("titTotImporti"), {b(QStringLiteral("Totale importi:"))});
    marked(QStringLiteral("titPercIstat"), {b(QStringLiteral("Perc. ISTAT su affitto:"))});
    marked(QStringLiteral("titIstat"), {b(QStringLiteral("Totale ISTAT:"))});
    marked(QStringLiteral("titTotale"), {b(QStringLiteral("TOTALE:"))});
    plain(QStringLiteral("txtTotImporti"), v(QStringLiteral("txtTotImporti")));
    plain(QStringLiteral("txtPercIstat"), v(QStringLiteral("txtPercIstat")) + u'%');
    plain(QStringLiteral("txtIstat"), v(QStringLiteral("txtIstat")));
    marked(QStringLiteral("txtTotale"), {b(total + u' ')});

    if (!twoCopies) {
        marked(QStringLiteral("titPrivacy01"),
               {i(QStringLiteral(
                   "I dati personali del Conduttore saranno trattati in base al D.Lgs. 196/2003 "
                   "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi"))});
        marked(QStringLiteral("titPrivacy02"),
               {i(notice ? QStringLiteral(
                               "o utilizzati per l'invio di pubblicità. Il presente documento costituisce "
                               "quietanza di pagamento nel momento in cui il Conduttore versa le somme "
                               "dovute.")
                         : QStringLiteral("o utilizzati per l'invio di pubblicità."))});
        return out;
    }

    // Two copies carry the same texts.
    QList<ObjectText> copies;
    for (const QString &suffix : {QStringLiteral("_A"), QStringLiteral("_B")}) {
        for (ObjectText o : out) {
            o.object += suffix;
            copies.append(o);
        }
    }
    return copies;
}

} // namespace PrintTexts
