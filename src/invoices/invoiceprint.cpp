/*
 * Makes the printed invoice in two steps: invoiceTemplate lays out named boxes, lines and texts,
 * and fill then writes the values into them by name. The values come through the control callback,
 * which is asked for an editor control by name and returns its text. Both steps walk the same
 * column and totals tables, so a column or total changed there changes in the layout and in the
 * filling together. Names outside those tables are spelled out in both functions and must be kept
 * equal by hand. The template has to be built before fill is called on it.
 */
#include "invoices/invoiceprint.h"

#include "common/markup.h"
#include "common/text.h"
#include "invoices/core/record.h"
#include "ui/report/sheetbuilder.h"

namespace InvoicePrint {

namespace {

const QColor kLavender(0xE6, 0xE6, 0xFA);
const QColor kOrange(0xFF, 0xC8, 0x7C);
constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr double kMargin = 10;

// Places are measured from the printable area; the builder measures from the sheet.
struct Page {
    // Open to callers because pictures have no wrapper here; a direct call on it must add kMargin
    // itself.
    SheetBuilder b;
    // Shifts the place by the margin but leaves width and height alone. The object is returned so
    // that the caller can set its markup, fill or text. The default height of 4.5 fits the item
    // rows, which are 5 apart.
    ReportObject &text(const QString &name, double x, double y, double w, double pt = 8,
                       Qt::Alignment a = kLeft, double h = 4.5) {
        return b.text(name, x + kMargin, y + kMargin, w, pt, false, a, h);
    }
    void box(const QString &name, double x, double y, double w, double h, const QColor &fill = Qt::white) {
        b.box(name, x + kMargin, y + kMargin, w, h, fill);
    }
    void line(const QString &name, double x1, double y1, double x2, double y2) {
        b.line(name, x1 + kMargin, y1 + kMargin, x2 + kMargin, y2 + kMargin);
    }
};

// One column of the item table. From family, rowControl makes the name of each row's cell, and
// fill uses that same name for the editor control it reads and the report object it writes.
struct Column {
    const char *title;
    const char *heading;
    const char *family;
    double x;
    double w;
    Qt::Alignment align;
};
// Each cell keeps a gap of 1 from the column rules drawn in invoiceTemplate: the first runs from 4
// to 17, its rule is at 18 and the next cell starts at 19. Moving a column means moving its rule
// too.
const Column kColumns[] = {
    {"titQuant", "Quant.", "txtQuant", 4, 13, kCentre},
    {"titCodice", "Codice art.", "txtCodice", 19, 39, kLeft},
    {"titDesc", "Descrizione", "txtDesc", 60, 75, kLeft},
    {"titPrezzo", "Prezzo", "txtPrezzo", 137, 17, kRight},
    {"titPercSconto", "% Sc.", "txtPercSconto", 156, 11, kCentre},
    {"titImporto", "Imp. tot.", "txtImporto", 169, 17.2, kRight},
};

// One cell of the totals strip, with the heading above the value. Here value is both the report
// object and the editor control, while title names only the report object.
struct Total {
    const char *title;
    const char *heading;
    const char *value;
    double titleX, titleW, valueX, valueW;
};
const Total kTotalsRow[] = {
    {"titTotImponibile", "TOT. IMPONIBILE", "txtTotImponibile", 3.5, 31, 4, 29.6},
    {"titPercIva", "% IVA", "txtPercIva", 35.6, 20.8, 35.8, 20.5},
    {"titTotImposta", "TOT. IMPOSTA", "txtTotImposta", 58, 31, 58.2, 29.6},
    {"titTotIva", "TOT. IVA INCLUSA", "txtTotIva", 90.6, 31, 91, 29.6},
    {"titTotEsente", "TOT. ESENTE", "txtTotEsente", 123.2, 31.2, 123.8, 29.6},
    {"titTotFattura", "TOT. FATTURA", "txtTotFattura", 155.5, 31, 156, 29.6},
};

QString s(const char *text) {
    return QString::fromUtf8(text);
}

} // namespace

// Builds the layout without any invoice data: only the fixed captions and legal notes get their
// text here, and the table headings wait for fill. The target changes a single thing, the
// background of the number box, which is white for PDF and lavender otherwise.
ReportTemplate invoiceTemplate(Target target) {
    ReportTemplate report;
    report.name = QStringLiteral("Fattura");
    report.creator = QStringLiteral("Vardesca Software");
    report.orientation = QPageLayout::Portrait;
    Page p{SheetBuilder(report, kMargin)};
    p.box(QStringLiteral("shpGabbia"), 1, 1, 188, 275);
    p.b.picture(QStringLiteral("imgLogo"), 3 + kMargin, 4 + kMargin, 77, 38);
    p.box(QStringLiteral("shpNumFatt"), 84, 3, 103, 12,
          target == Target::Pdf ? QColor(Qt::white) : kLavender);
    p.text(QStringLiteral("txtNumFatt"), 87, 4.5, 96, 9);
    p.text(QStringLiteral("txtData"), 87, 9.5, 96, 9);

    const struct {
        const char *name;
        double y;
        double pt;
    } issuer[] = {{"txtDitta", 46, 9},      {"txtViaDitta", 50.5, 9}, {"txtCittaDitta", 55, 9},
                  {"txtIvaDitta", 59.5, 8}, {"txtLibero01", 65, 8},   {"txtLibero02", 69.5, 8}};
    for (const auto &i : issuer)
        p.text(s(i.name), 3, i.y, 77, i.pt);
    const struct {
        const char *name;
        double y;
        double pt;
    } client[] = {{"titSpettabile", 17, 8},   {"txtCliente", 23, 9},      {"txtViaCliente", 27.5, 9},
                  {"txtCittaCliente", 32, 9}, {"txtIvaCliente", 38, 8},   {"txtCodFiscCliente", 42.5, 8},
                  {"titRiferimenti", 48, 8},  {"txtRiferimenti", 52.5, 8}};
    for (const auto &c : client)
        p.text(s(c.name), 84, c.y, 103, c.pt);
    // find is dereferenced unchecked, so these two names must already have been added by the loop
    // above.
    report.find(QStringLiteral("titSpettabile"))->text = QStringLiteral("Spettabile");
    report.find(QStringLiteral("titRiferimenti"))->text = QStringLiteral("Riferimenti:");

    p.box(QStringLiteral("shpBanca"), 84, 58, 103, 17, kLavender);
    p.text(QStringLiteral("txtPagamento"), 86, 60, 98);
    p.text(QStringLiteral("txtBanca"), 86, 65, 98);
    p.text(QStringLiteral("txtIban"), 86, 70, 98);
    // Carries the bottom edge of the bank box, 58 + 17 = 75, on to the left, closing off the
    // issuer block above the notes.
    p.line(QStringLiteral("linNote"), 3, 75, 84, 75);
    p.text(QStringLiteral("txtNote"), 3, 76, 184);

    p.box(QStringLiteral("shpArticoli"), 3, 81.5, 184, 157);
    int rule = 0;
    // The rules are numbered from 01, padded to two digits, so every line has its own name.
    for (double x : {18.0, 59.0, 136.0, 155.0, 168.0})
        p.line(QStringLiteral("linColonna%1").arg(++rule, 2, 10, QLatin1Char('0')), x, 81.5, x, 238.5);
    p.line(QStringLiteral("linSepara01"), 3, 87, 187, 87);
    for (const Column &c : kColumns) {
        p.text(s(c.title), c.x, 82.5, c.w, 8, kCentre).markup = true;
        // Rows count from 1, as in the editor. With thirty rows the last starts at 88 + 5 * 29 =
        // 233 and ends at 237.5, just inside the box, whose bottom is 238.5; more rows or a larger
        // step would run over it.
        for (int r = 1; r <= kInvoiceRows; ++r)
            p.text(rowControl(c.family, r), c.x, 88 + 5 * (r - 1), c.w, 8, c.align);
    }

    p.box(QStringLiteral("shpRiepilogo"), 3, 240, 184, 9.5);
    p.line(QStringLiteral("linRiepilogo"), 3, 244.5, 187, 244.5);
    // Starts the numbering again for the second set of rules; the horizontal line above has no
    // number, so the names don't clash.
    rule = 0;
    for (double x : {35.0, 57.2, 89.6, 122.6, 155.0})
        p.line(QStringLiteral("linRiepilogo%1").arg(++rule, 2, 10, QLatin1Char('0')), x, 240, x, 249.5);
    for (const Total &t : kTotalsRow) {
        ReportObject &title = p.text(s(t.title), t.titleX, 240.5, t.titleW, 7, kCentre, 3.8);
        title.markup = true;
        // The names are plain character pointers, and the QByteArray makes == compare their text
        // instead of their addresses.
        title.fill = QByteArray(t.title) == "titTotFattura" ? kOrange : kLavender;
        const bool rate = QByteArray(t.value) == "txtPercIva";
        ReportObject &value = p.text(s(t.value), t.valueX, 245.4, t.valueW, 8, rate ? kCentre : kRight, 3.8);
        value.markup = QByteArray(t.value) == "txtTotFattura";
    }

    p.box(QStringLiteral("shpDatiVeicolo"), 3, 251, 184, 17);
    p.line(QStringLiteral("linDati01"), 3, 257, 187, 257);
    p.line(QStringLiteral("linDati02"), 3, 262.5, 187, 262.5);
    // The two upright rules start at different heights, giving one cell in the first row, two in
    // the second and three in the third.
    p.line(QStringLiteral("linDati03"), 57.2, 257, 57.2, 268);
    p.line(QStringLiteral("linDati04"), 122.6, 262.5, 122.6, 268);
    p.text(QStringLiteral("txtVeicolo"), 5, 252, 180);
    p.text(QStringLiteral("txtColore"), 5, 257.9, 51);
    p.text(QStringLiteral("txtMarca"), 58.2, 257.9, 127);
    p.text(QStringLiteral("txtImmatricolazione"), 5, 263.4, 51);
    p.text(QStringLiteral("txtAlimentazione"), 58.2, 263.4, 63);
    p.text(QStringLiteral("txtTarga"), 123.8, 263.4, 61.2);

    p.text(QStringLiteral("titPrivacy"), 3, 269, 183, 6, kLeft, 3.2).text = QStringLiteral(
        "I dati personali del Cliente saranno trattati in base al D.Lgs. 196/2003 esclusivamente per "
        "l'erogazione del servizio e non saranno forniti a terzi o utilizzati per l'invio di pubblicità.");
    p.text(QStringLiteral("titConai"), 3, 272.5, 183, 6, kLeft, 3.2).text =
        QStringLiteral("CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.");
    // These are the texts outside the tables that fill wraps with Markup::bold. The two lists must
    // match: a text made bold there needs its markup flag set here.
    for (const char *bold : {"txtNumFatt", "txtData", "txtDitta", "txtViaDitta", "txtCittaDitta",
                             "txtIvaDitta", "txtCliente", "txtViaCliente", "txtCittaCliente"})
        report.find(s(bold))->markup = true;
    return report;
}

// Writes every value even when it is empty, so a template filled a second time keeps no text from
// the previous invoice.
void fill(ReportTemplate &report, const std::function<QString(const QString &)> &control,
          const QImage &logo) {
    // Reads a control by name and trims it, so the labels and the empty checks below work on
    // trimmed text.
    const auto v = [&](const char *name) { return Text::trim(control(s(name))); };
    const auto b = [](const QString &text) { return Markup::bold(text); };
    // Puts postcode, town and province on one line, as in "00100 Roma RM". The two spaces stay
    // even when a part is empty.
    const auto join = [](const QString &a, const QString &c, const QString &d) {
        return a + u' ' + c + u' ' + d;
    };
    report.setPicture(QStringLiteral("imgLogo"), logo);
    report.setText(QStringLiteral("txtNumFatt"), b(QStringLiteral("Fattura n. ") + v("txtNumFatt")));
    report.setText(QStringLiteral("txtData"), b(QStringLiteral("Data emissione:  ") + v("txtData")));
    report.setText(QStringLiteral("txtDitta"), b(v("txtDitta")));
    report.setText(QStringLiteral("txtViaDitta"), b(v("txtViaDitta")));
    report.setText(QStringLiteral("txtCittaDitta"),
                   b(join(v("txtCapDitta"), v("txtCittaDitta"), v("txtProvDitta"))));
    report.setText(QStringLiteral("txtIvaDitta"), b(QStringLiteral("P.IVA: ") + v("txtIvaDitta") +
                                                    QStringLiteral("  C.F. ") + v("txtCodFiscDitta")));
    report.setText(QStringLiteral("txtLibero01"), v("txtLibero01"));
    report.setText(QStringLiteral("txtLibero02"), v("txtLibero02"));
    report.setText(QStringLiteral("txtCliente"), b(v("txtCliente")));
    report.setText(QStringLiteral("txtViaCliente"), b(v("txtViaCliente")));
    report.setText(QStringLiteral("txtCittaCliente"),
                   b(join(v("txtCapCliente"), v("txtCittaCliente"), v("txtProvCliente"))));
    // For the client, the label goes away together with an empty code or VAT number; the issuer's
    // labels and those of the payment lines are printed regardless.
    const QString code = v("txtCodFiscCliente"), vat = v("txtIvaCliente");
    report.setText(QStringLiteral("txtCodFiscCliente"),
                   code.isEmpty() ? QString() : QStringLiteral("C.F. ") + code);
    report.setText(QStringLiteral("txtIvaCliente"),
                   vat.isEmpty() ? QString() : QStringLiteral("P.IVA: ") + vat);
    report.setText(QStringLiteral("txtRiferimenti"), v("txtRiferimenti"));
    report.setText(QStringLiteral("txtPagamento"), QStringLiteral("Pagamento: ") + v("txtPagamento"));
    report.setText(QStringLiteral("txtBanca"), QStringLiteral("Banca d'appoggio: ") + v("txtBanca"));
    report.setText(QStringLiteral("txtIban"), QStringLiteral("IBAN: ") + v("txtIban"));
    report.setText(QStringLiteral("txtNote"), QStringLiteral("Note: ") + v("txtNote"));
    for (const Column &c : kColumns) {
        report.setText(s(c.title), b(s(c.heading)));
        for (int r = 1; r <= kInvoiceRows; ++r)
            report.setText(rowControl(c.family, r), Text::trim(control(rowControl(c.family, r))));
    }
    for (const Total &t : kTotalsRow) {
        report.setText(s(t.title), b(s(t.heading)));
        // The space is added after v has trimmed the amount, since trimming would remove it. Only
        // the invoice total is bold, matching the markup flag set in the template.
        report.setText(s(t.value),
                       QByteArray(t.value) == "txtTotFattura" ? b(v(t.value) + u' ') : v(t.value));
    }
    // From here on the report object and the control differ in prefix: txtVeicolo is read from
    // memVeicolo. The printed label, not the object's name, tells what a cell holds; txtColore,
    // for one, shows the date of signing.
    report.setText(QStringLiteral("txtVeicolo"),
                   QStringLiteral("Ubicazione dell'immobile:  ") + v("memVeicolo"));
    report.setText(QStringLiteral("txtMarca"),
                   QStringLiteral("Codice identificativo contratto:  ") + v("memMarca"));
    report.setText(QStringLiteral("txtColore"), QStringLiteral("Data stipula:  ") + v("memColore"));
    report.setText(QStringLiteral("txtImmatricolazione"),
                   QStringLiteral("Importo del canone:  € ") + v("memImmatricolazione"));
    report.setText(QStringLiteral("txtAlimentazione"),
                   QStringLiteral("Data inizio locazione:  ") + v("memAlimentazione"));
    report.setText(QStringLiteral("txtTarga"), QStringLiteral("Data fine locazione:  ") + v("memTarga"));
}

} // namespace InvoicePrint
