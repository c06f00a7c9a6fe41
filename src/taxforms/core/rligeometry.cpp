/*
 * Joins the field table, which says what is printed and how, with the place tables here, which say
 * where on a page it goes. placedRows expands those tables into one flat list, and the Built
 * constructor finds each printed field there by control name, takes its look from lookOf and adds
 * a group to the page. Disagreements between the two sides do not stop the build; they are
 * collected as texts for problems(). The work is done once, on the first call of page() or
 * problems(), and the pages handed out share that one result.
 */
#include "taxforms/core/rligeometry.h"

#include "taxforms/core/rlifields.h"

#include <QByteArray>
#include <QHash>

#include <array>
#include <deque>
#include <span>
#include <vector>

namespace RliGeometry {

namespace {

using FormGeometry::Align;
using FormGeometry::Fill;
using FormGeometry::Section;

// A block of rows repeated with its number: landlords, tenants, properties, Quadro D rows.
struct Repeat {
    // Control names here carry a %1, which placedRows replaces with the block number in two
    // digits: "txtLocNum%1" becomes txtLocNum01, txtLocNum02 and so on.
    std::span<const Place> rows;
    int first;
    // Inclusive, so 1 and 3 make three blocks.
    int last;
    double dy; // from one block to the next
    // When true, only the first block keeps its captions, for rows that read as a table under one
    // line of headings.
    bool captionOnce;
};

// Places are used as written, repeats are expanded first, and sections go to the finished page
// unchanged. The spans own nothing, so they must view static arrays like those below.
struct PageRows {
    std::span<const Place> places;
    std::span<const Repeat> repeats;
    std::span<const Section> sections;
};

// clang-format off

// Every page: the taxpayer's tax code (with the page's letter) and, on pages 2 and 3, the
// sheet number.
constexpr double kHeaderTop = 11.3;
constexpr double kTaxCodeLeft = 81.7;
constexpr double kSheetLeft = 178.0;

// The values are control, left, top, width, caption, height and letter; a width or height of 0
// takes the default from lookOf. Cents have no row, so an amount needs free space to its right:
// txtImpCanone starts at 10 and is 24 wide, its cents end at 41.3, and the next object starts at
// 48.
const Place kPage1[] = {
    {"txtCodFiscContr", kTaxCodeLeft, kHeaderTop, 0, "codice fiscale", 0, "A"},
    // Quadro A, its header row
    {"txtEventi", 10, 28.5, 0, "eventi eccezionali"},
    {"chkDurata", 50, 28.5, 0, "pagamento intera durata"},
    {"txtCasi", 100, 28.5, 0, "casi particolari"},
    // Section I
    {"txtTipoContratto", 10, 44.5, 7.0, "tipologia"},
    {"txtUfficioTer", 24, 44.5, 60, "ufficio territoriale"},
    {"txtDurataDAL", 90, 44.5, 0, "durata dal"},
    {"txtDurataAL", 128, 44.5, 0, "al"},
    {"txtDataStipula", 166, 44.5, 0, "data stipula"},
    {"txtImpCanone", 10, 53.5, 24, "importo del canone"},
    {"txtNumPagine", 48, 53.5, 0, "n. pagine"},
    {"txtNumCopie", 64, 53.5, 0, "n. copie"},
    {"txtTipoGar", 80, 53.5, 0, "tipo garanzia"},
    {"txtCodFiscGar01", 100, 53.5, 0, "codice fiscale del garante"},
    {"txtEsenzioni", 190, 53.5, 0, "esenzioni"},
    {"txtImpTerzi", 10, 62.5, 24, "importo garanzia da terzi"},
    {"chkIndeterminato", 52, 62.5, 0, "tempo indeterminato"},
    {"chkGarIva", 76, 62.5, 0, "garanzia soggetta a IVA"},
    {"txtCodFiscGar02", 100, 62.5, 0, "codice fiscale del 2° garante"},
    {"txtInventari", 10, 71.5, 0, "scritture private e inventari"},
    {"txtQuietanze", 40, 71.5, 0, "ricevute e quietanze"},
    {"txtMappe", 64, 71.5, 0, "mappe, planimetrie e disegni"},
    {"chkContrIva", 100, 71.5, 0, "contratto soggetto a IVA"},
    {"chkSospensiva", 135, 71.5, 0, "condizione sospensiva"},
    {"chkClausola", 170, 71.5, 0, "clausola penale volontaria"},
    // Section II
    {"txtAdemp", 10, 88.5, 0, "adempimento"},
    {"txtTipoProroga", 26, 88.5, 0, "tipo proroga"},
    {"chkCDC", 44, 88.5, 0, "CDC"},
    {"txtTipoSubentro", 54, 88.5, 0, "tipo subentro"},
    {"txtCedolare", 72, 88.5, 0, "cedolare secca"},
    {"txtAnnualita", 92, 88.5, 0, "annualità"},
    {"txtFineProroga", 120, 88.5, 0, "data fine proroga, cessione, risoluzione o subentro"},
    {"txtImpCorrispettivo", 10, 97.5, 24, "corrispettivo cessione / risoluzione"},
    {"txtCodUff", 48, 97.5, 0, "codice ufficio"},
    {"txtAnnoAdemp", 68, 97.5, 0, "anno"},
    {"txtSerieAdemp", 92, 97.5, 0, "serie"},
    {"txtNumAdemp", 106, 97.5, 0, "numero"},
    {"txtSottonumAdemp", 140, 97.5, 0, "sottonumero"},
    {"txtCodContratto", 10, 106.5, 0, "codice identificativo del contratto"},
    // Section III
    {"txtTipoSoggetto", 10, 123.5, 0, "tipo soggetto"},
    {"chkSubentrato", 30, 123.5, 0, "soggetto subentrato"},
    {"txtCognomeRic", 54, 123.5, 70, "cognome del richiedente"},
    {"txtNomeRic", 130, 123.5, 68, "nome"},
    {"txtCodFiscRic", 10, 132.5, 0, "codice fiscale del richiedente"},
    {"txtModuli", 100, 132.5, 8, "n. moduli"},
    {"txtCognomeRap", 10, 141.5, 90, "cognome del rappresentante legale"},
    {"txtNomeRap", 106, 141.5, 90, "nome"},
    {"txtCodFiscRap", 10, 150.5, 0, "codice fiscale del rappresentante"},
    {"txtCodCarica", 98, 150.5, 6, "codice carica"},
    {"txtCodFiscDel", 118, 150.5, 0, "codice fiscale del delegato"},
    {"txtCodFiscInt", 10, 159.5, 45, "codice fiscale dell'intermediario"},
    {"txtTelematica", 62, 159.5, 4.8, "impegno alla presentazione telematica", 4.4},
    {"txtDataImp", 100, 159.5, 0, "data dell'impegno"},
    {"txtImpRegistro", 10, 170.5, 28.8, "imposta di registro"},
    {"txtImpSanzioniReg", 70, 170.5, 28.8, "sanzioni"},
    {"txtImpInteressiReg", 130, 170.5, 28.8, "interessi"},
    {"txtImpBollo", 10, 179.5, 28.8, "imposta di bollo"},
    {"txtImpSanzioni", 70, 179.5, 28.8, "sanzioni"},
    {"txtImpInteressi", 130, 179.5, 28.8, "interessi"},
};

const Section kSections1[] = {
    {"", 6, 4, 198, 15},
    {"QUADRO A - DATI GENERALI", 6, 21, 198, 14},
    {"SEZIONE I - DATI PER LA REGISTRAZIONE", 6, 37, 198, 42},
    {"SEZIONE II - ADEMPIMENTI SUCCESSIVI", 6, 81, 198, 33},
    {"SEZIONE III - RICHIEDENTE E IMPOSTE", 6, 116, 198, 71},
};

// Quadro B: three landlords, then three tenants, one framed block each.
const Place kHeader2[] = {
    {"txtCodFiscContr", kTaxCodeLeft, kHeaderTop, 0, "codice fiscale", 0, "B"},
    {"txtModNum", kSheetLeft, kHeaderTop, 3.9, "mod. n.", 0, "B"},
};
// These are the positions of the first landlord; the row at 29 comes out at 61 for the second and
// at 93 for the third.
const Place kLandlord[] = {
    {"txtLocNum%1", 10, 29, 6, "n. locatore"},
    {"txtCodFiscLoc%1", 24, 29, 0, "codice fiscale"},
    {"txtSessoLoc%1", 110, 29, 0, "sesso"},
    {"txtDataNascLoc%1", 122, 29, 0, "data di nascita"},
    {"txtCognomeLoc%1", 10, 37.5, 90, "cognome o denominazione"},
    {"txtNomeLoc%1", 106, 37.5, 90, "nome"},
    {"txtComuneLoc%1", 10, 46, 80, "comune (o Stato estero) di nascita"},
    {"txtProvLoc%1", 94, 46, 7.0, "prov."},
    {"chkNpLoc%1", 110, 46, 0, "non presente"},
    {"chkIvaLoc%1", 130, 46, 0, "soggettività IVA"},
    {"chkCedLoc%1", 155, 46, 0, "cedente"},
    {"chkCesLoc%1", 175, 46, 0, "cessionario"},
};
// Numbering starts again at 01 for tenants, so it is the name before the number that keeps their
// controls apart from the landlords'.
const Place kTenant[] = {
    {"txtConNum%1", 10, 127, 6, "n. conduttore"},
    {"txtCodFiscCon%1", 24, 127, 0, "codice fiscale"},
    {"txtSessoCon%1", 110, 127, 0, "sesso"},
    {"txtDataNascCon%1", 122, 127, 0, "data di nascita"},
    {"txtCognomeCon%1", 10, 135.5, 90, "cognome o denominazione"},
    {"txtNomeCon%1", 106, 135.5, 90, "nome"},
    {"txtComuneCon%1", 10, 144, 80, "comune (o Stato estero) di nascita"},
    {"txtProvCon%1", 94, 144, 7.0, "prov."},
    {"txtTipoCon%1", 110, 144, 0, "tipo conduttore"},
    {"chkIvaCon%1", 130, 144, 0, "soggettività IVA"},
    {"chkCedCon%1", 155, 144, 0, "cedente"},
    {"chkCesCon%1", 175, 144, 0, "cessionario"},
};
// The section frames of pages 2 and 3 are written out with this same step (21, 53, 85), so a
// change here must be made there as well, or the blocks drift out of their frames.
constexpr double kBlockStep = 32;
const Repeat kRepeats2[] = {
    {kLandlord, 1, 3, kBlockStep, false},
    {kTenant, 1, 3, kBlockStep, false},
};
const Section kSections2[] = {
    {"", 6, 4, 198, 15},
    {"QUADRO B - SEZIONE I - 1° LOCATORE", 6, 21, 198, 31},
    {"QUADRO B - SEZIONE I - 2° LOCATORE", 6, 53, 198, 31},
    {"QUADRO B - SEZIONE I - 3° LOCATORE", 6, 85, 198, 31},
    {"QUADRO B - SEZIONE II - 1° CONDUTTORE", 6, 119, 198, 31},
    {"QUADRO B - SEZIONE II - 2° CONDUTTORE", 6, 151, 198, 31},
    {"QUADRO B - SEZIONE II - 3° CONDUTTORE", 6, 183, 198, 31},
};

// Quadro C: three properties; Quadro D: eight rows and four landlords' tax codes.
const Place kPage3[] = {
    {"txtCodFiscContr", kTaxCodeLeft, kHeaderTop, 0, "codice fiscale", 0, "C"},
    {"txtModNum", kSheetLeft, kHeaderTop, 3.9, "mod. n.", 0, "C"},
    {"txtCodFiscSecca01", 110, 128, 0, "codice fiscale del 1° locatore"},
    {"txtCodFiscSecca02", 110, 137, 0, "codice fiscale del 2° locatore"},
    {"txtCodFiscSecca03", 110, 146, 0, "codice fiscale del 3° locatore"},
    {"txtCodFiscSecca04", 110, 155, 0, "codice fiscale del 4° locatore"},
};
const Place kProperty[] = {
    {"txtImmNum%1", 10, 29, 8, "n. immobile"},
    {"txtTU%1", 22, 29, 7.0, "T/U"},
    {"txtIP%1", 32, 29, 7.0, "I/P"},
    {"txtPert%1", 42, 29, 6, "pert."},
    {"chkAccatasta%1", 52, 29, 0, "in via di accatast."},
    {"txtCodComune%1", 74, 29, 0, "codice comune"},
    {"txtSezUrb%1", 104, 29, 0, "sez. urbana"},
    {"txtFoglio%1", 124, 29, 0, "foglio"},
    {"txtParticellaA%1", 148, 29, 0, "particella"},
    {"txtParticellaB%1", 177, 29, 0, "/"},
    {"txtSubalterno%1", 10, 37.5, 0, "subalterno"},
    {"txtCategoria%1", 34, 37.5, 0, "categoria"},
    {"txtImpRend%1", 54, 37.5, 24, "rendita catastale"},
    {"txtComune%1", 90, 37.5, 56, "comune"},
    {"txtProv%1", 150, 37.5, 7.0, "prov."},
    {"txtCivico%1", 162, 37.5, 13.8, "n. civico"},
    {"txtVia%1", 10, 46, 44, "tipologia (via, piazza, ecc.)"},
    {"txtIndirizzo%1", 58, 46, 105.6, "indirizzo"},
};
// Eight rows 7 apart run from 128 to 177, inside the frame that ends at 185. The last box, at 88
// and 4.6 wide, stays clear of the tax codes that start at 110.
const Place kFlatTaxRow[] = {
    {"txtImmSecca%1", 10, 128, 8, "n. immobile"},
    {"txtLocSecca%1", 24, 128, 8, "n. locatore"},
    {"txtImpPoss%1", 38, 128, 24, "% di possesso"},
    {"chkCedSi%1", 76, 128, 0, "sì"},
    {"chkCedNo%1", 88, 128, 0, "no"},
};
const Repeat kRepeats3[] = {
    {kProperty, 1, 3, kBlockStep, false},
    {kFlatTaxRow, 1, 8, 7, true},
};
const Section kSections3[] = {
    {"", 6, 4, 198, 15},
    {"QUADRO C - 1° IMMOBILE", 6, 21, 198, 31},
    {"QUADRO C - 2° IMMOBILE", 6, 53, 198, 31},
    {"QUADRO C - 3° IMMOBILE", 6, 85, 198, 31},
    {"QUADRO D - OPZIONE PER LA CEDOLARE SECCA", 6, 119, 198, 66},
};

// Quadro E: the rents of annuities 2 to 9 in two columns.
const Place kPage4[] = {
    {"txtCodFiscContr", kTaxCodeLeft, kHeaderTop, 0, "codice fiscale", 0, "D"},
    {"txtImpCanone02", 10, 30, 28.8, "canone della 2ª annualità"},
    {"txtImpCanone03", 10, 39, 28.8, "canone della 3ª annualità"},
    {"txtImpCanone04", 10, 48, 28.8, "canone della 4ª annualità"},
    {"txtImpCanone05", 10, 57, 28.8, "canone della 5ª annualità"},
    {"txtImpCanone06", 110, 30, 28.8, "canone della 6ª annualità"},
    {"txtImpCanone07", 110, 39, 28.8, "canone della 7ª annualità"},
    {"txtImpCanone08", 110, 48, 28.8, "canone della 8ª annualità"},
    {"txtImpCanone09", 110, 57, 28.8, "canone della 9ª annualità"},
};
const Section kSections4[] = {
    {"", 6, 4, 198, 15},
    {"QUADRO E - CANONI DELLE ANNUALITÀ SUCCESSIVE", 6, 21, 198, 44},
};

// The position in this array is the page index, one less than the page number used in the field
// table. Empty braces mean a page without repeated blocks.
const std::array<PageRows, kPageCount> kPageRows{{
    {kPage1, {}, kSections1},
    {kHeader2, kRepeats2, kSections2},
    {kPage3, kRepeats3, kSections3},
    {kPage4, {}, kSections4},
}};

// clang-format on

constexpr double kEuroWidth = 24;

// The size, font and alignment of each kind of object.
struct KindLook {
    Fill fill;
    // For a box group this is the width of one box, not of the whole group.
    double width;
    double height;
    // Measured from the left of one box to the left of the next; 0 for kinds printed as a single
    // object.
    double pitch; // box groups
    double pointSize;
    Align align;
};

// Gives the defaults of a print kind. A place can override the width and height, but not the font
// size, pitch or alignment.
KindLook lookOf(const Rli::FieldDef &field) {
    using K = Rli::PrintKind;
    switch (field.print) {
    case K::Boxes:
        return {Fill::Characters, 4.0, 4.8, 5.1, 10, Align::Centre};
    case K::DateBoxes:
        // Eight boxes take 7 x 4.2 + 3.6 = 33, so a date placed at 90 ends at 123.
        return {Fill::Date, 3.6, 3.4, 4.2, 8, Align::Centre};
    case K::SmallValue:
        return {Fill::Text, 3.6, 3.4, 0, 8, Align::Centre};
    case K::Value:
        return {Fill::Text, 7.0, 4.8, 0, 10, Align::Centre};
    case K::TextLine:
        return {Fill::Text, 60, 4.8, 0, 10, Align::Left};
    case K::Euro:
        return {Fill::Text, kEuroWidth, 4.8, 0, 10, Align::Right};
    case K::Cents:
        return {Fill::Text, 5.2, 4.8, 0, 10, Align::Left};
    case K::Mark:
        // The flat-tax choices of Quadro D have larger boxes.
        if (field.quadro == 'D')
            return {Fill::Mark, 4.6, 4.8, 0, 10, Align::Centre};
        return {Fill::Mark, 4.0, 3.4, 0, 8, Align::Centre};
    case K::None:
        break;
    }
    // The Built constructor skips unprinted fields before asking for a look, so this zero size
    // does not reach a page from there.
    return {Fill::Text, 0, 0, 0, 10, Align::Left};
}

// Between an amount's euro part and its cents.
constexpr double kCentsGap = 0.5;

// One object's place after expansion. Use control and caption from here: in a repeated row,
// place.control still holds the %1 pattern and place.caption the text that may have been left out.
struct Placed {
    QString control;
    int page; // 1..4
    Place place;
    QByteArray caption;
};

// Goes through the pages in ascending order, which the Built constructor relies on when it takes a
// control's first row as its first page.
QList<Placed> placedRows() {
    QList<Placed> out;
    for (int p = 0; p < kPageCount; ++p) {
        const PageRows &rows = kPageRows.at(p);
        for (const Place &place : rows.places)
            out.append({QString::fromUtf8(place.control), p + 1, place, QByteArray(place.caption)});
        for (const Repeat &r : rows.repeats) {
            for (int n = r.first; n <= r.last; ++n) {
                for (const Place &row : r.rows) {
                    // A copy, because the top is shifted for each block while the table row stays
                    // as it is.
                    Place place = row;
                    // Counting from r.first leaves the first block exactly where the table puts
                    // it; the second tenant's row at 127 moves to 127 + 1 x 32 = 159.
                    place.top += (n - r.first) * r.dy;
                    const QString control = QString::fromUtf8(row.control).arg(n, 2, 10, QLatin1Char('0'));
                    const QByteArray caption =
                        r.captionOnce && n != r.first ? QByteArray() : QByteArray(row.caption);
                    out.append({control, p + 1, place, caption});
                }
            }
        }
    }
    return out;
}

// The generated pages own the texts their groups point at, and the pages point at their
// groups: built in place once, never copied.
struct Built {
    Built();
    Built(const Built &) = delete;
    Built &operator=(const Built &) = delete;

    // Appending to a deque leaves the earlier elements where they are, so texts already handed out
    // by keep() stay valid as more are added.
    std::deque<QByteArray> texts;
    std::array<std::vector<FormGeometry::Group>, kPageCount> groups;
    std::array<FormGeometry::Page, kPageCount> pages;
    QStringList problems;

    // Stores the text for as long as the Built object lives and returns a pointer to it. An empty
    // text gives a pointer to "", not null.
    const char *keep(const QByteArray &text) {
        texts.push_back(text);
        return texts.back().constData();
    }
};

// Runs inside the initialisation of the static in built(), so nothing called from here may call
// page() or problems(), which would enter that initialisation again.
Built::Built() {
    Built &out = *this;
    const QList<Placed> rows = placedRows();
    QHash<QString, QList<int>> byControl; // control -> rows, in page order
    for (int i = 0; i < rows.size(); ++i)
        byControl[rows.at(i).control].append(i);

    // The outer loop is over the fields, so the groups of a page end up in record order, not in
    // the order of the place tables.
    for (const Rli::FieldDef &f : Rli::fields()) {
        if (f.print == Rli::PrintKind::None)
            continue;
        const KindLook look = lookOf(f);
        const bool cents = f.print == Rli::PrintKind::Cents;
        // A cents part has no place of its own: it follows its euro part.
        const QString placeKey = cents ? QStringLiteral("txtImp") + f.control.mid(7) : f.control;
        const QList<int> found = byControl.value(placeKey);
        // value() gives an empty list for an unknown control. The field is reported and left off
        // the page, and the rest is still built.
        if (found.isEmpty()) {
            out.problems.append(f.control + QStringLiteral(": no place"));
            continue;
        }
        // Only the first row is compared, since a control such as txtCodFiscContr stands on
        // several pages. A mismatch is reported, but the groups are still made where the rows say.
        if (rows.at(found.first()).page != f.page)
            out.problems.append(f.control + QStringLiteral(": first page %1, the table says %2")
                                                .arg(rows.at(found.first()).page)
                                                .arg(f.page));
        for (const int i : found) {
            const Placed &at = rows.at(i);
            // The box count is taken only for the two boxed kinds; the others are one object,
            // which also decides the form of the name groupName gives.
            const int boxes =
                f.print == Rli::PrintKind::Boxes || f.print == Rli::PrintKind::DateBoxes ? f.boxes : 1;
            FormGeometry::Group g{};
            g.fill = look.fill;
            g.count = boxes;
            g.pitch = look.pitch;
            g.pointSize = look.pointSize;
            g.align = look.align;
            g.height = at.place.height > 0 ? at.place.height : look.height;
            // Lower objects hang from the row's top, so that the captions of a row line up.
            g.top = at.place.top;
            if (cents) {
                // With txtImpRegistro at 10 and 28.8 wide, the cents start at 10 + 28.8 + 0.5 =
                // 39.3. The fallback must be the same width the euro part gets from lookOf, or the
                // two parts would not meet.
                const double euroWidth = at.place.width > 0 ? at.place.width : kEuroWidth;
                g.left = at.place.left + euroWidth + kCentsGap;
                // The wide amounts of the form keep room for both cents.
                g.width = euroWidth >= 24 ? 6.8 : look.width;
                g.caption = "";
            } else {
                g.left = at.place.left;
                // On a boxed field a place width would change each box but not the pitch, so one
                // above the pitch would make the boxes overlap.
                g.width = at.place.width > 0 ? at.place.width : look.width;
                g.caption = out.keep(at.caption);
            }
            g.name = out.keep(groupName(f.control, QString::fromUtf8(at.place.letter), boxes).toUtf8());
            // Keeps the control's own name, "chk" included, while the group's name may have been
            // changed by groupName.
            g.source = out.keep(f.control.toUtf8());
            out.groups.at(at.page - 1).push_back(g);
        }
    }
    // The check in the other direction: a misspelt control in the place tables matches no field
    // and would otherwise just be missing from the page. A control on several pages is reported
    // once for each row.
    for (const Placed &row : rows) {
        const int index = Rli::indexOf(row.control);
        if (index < 0 || Rli::fields().at(index).print == Rli::PrintKind::None)
            out.problems.append(row.control + QStringLiteral(": placed but no printed field"));
    }
    // Done last, because a page refers to its vector of groups, and adding to that vector later
    // could move its contents.
    for (int p = 0; p < kPageCount; ++p)
        out.pages.at(p) = FormGeometry::Page{out.groups.at(p), kPageRows.at(p).sections};
}

const Built &built() {
    // Built on first use, and C++ makes concurrent first callers wait until the constructor has
    // finished.
    static const Built b;
    return b;
}

} // namespace

// The index counts from 0; one outside the pages makes at() throw std::out_of_range.
const FormGeometry::Page &page(int index) {
    return built().pages.at(index);
}

QString pageName(int index) {
    // The last page has always been called so.
    if (index == kPageCount - 1)
        return QStringLiteral("Picture1");
    // Index 0 gives "imgPagina01".
    return QStringLiteral("imgPagina%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString footer(int index) {
    return QStringLiteral("Modello RLI - pagina %1 di %2").arg(index + 1).arg(kPageCount);
}

// Builds a group's name from its control. A check box takes the "txt" prefix, so chkCDC becomes
// txtCDC, and a single object returns at once, ignoring the letter.
QString groupName(const QString &control, const QString &letter, int boxes) {
    QString name = control.startsWith(u"chk") ? QStringLiteral("txt") + control.mid(3) : control;
    if (boxes <= 1)
        return name;
    // The letter tells apart the groups of one control repeated on several pages: txtCodFiscContr
    // with "A" gives txtCodFiscContrA_.
    if (!letter.isEmpty())
        return name + letter + u'_';
    // A boxed name that ends in a digit gets an underscore, as in txtCodFiscGar01_, while
    // txtDurataDAL stays as it is. back() needs a name that is not empty.
    if (name.back().isDigit())
        name += u'_';
    return name;
}

// Trims white space and control characters from both ends only, so "\tVia  Roma\r\n" gives "Via
// Roma" with both inner spaces kept.
QString printedText(const QString &text) {
    const auto dropped = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && dropped(text.at(from)))
        ++from;
    // Stopping at from keeps the length from going negative: a text made up only of dropped
    // characters comes out empty.
    while (to > from && dropped(text.at(to - 1)))
        --to;
    return text.mid(from, to - from);
}

// Builds the pages if that has not been done yet. An empty list means that each printed field
// found a place, on the first page the field table names, and that each placed control has a
// printed field.
QStringList problems() {
    return built().problems;
}

} // namespace RliGeometry
