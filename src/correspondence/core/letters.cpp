/*
 * Turns one row of the letter table into what its window, its RTF file and its printed preview
 * need, and checks the templates behind them. The field functions join shared blocks with the
 * row's own fields, choosing the blocks by addressee. For the RTF file the template is read once
 * per key, with the row's flags and heading, and its segments then go to a document with the
 * window's values; the preview fills the row's paragraphs instead. The fault check reads the
 * document part with the same settings as the program, so both see the same lines.
 */
#include "correspondence/core/letters.h"

#include "correspondence/core/fieldmaking.h"

#include "common/composition.h"
#include "common/markup.h"
#include "common/templatetext.h"

#include <QDebug>
#include <QRegularExpression>

#include <algorithm>
#include <map>

// The templates are compiled into a static library; their resource is registered by hand.
static void registerTemplates() {
    // The lambda runs on the first call alone, so this can be called before each read. The
    // function stands outside namespace Letters because Q_INIT_RESOURCE cannot be used inside a
    // namespace.
    static const bool done = [] {
        Q_INIT_RESOURCE(lettertemplates);
        return true;
    }();
    Q_UNUSED(done);
}

namespace Letters {

namespace {

QStringList useItems() {
    return {QStringLiteral("Abitativo"),     QStringLiteral("Attività commerciale"),
            QStringLiteral("Autorimessa"),   QStringLiteral("Cantina"),
            QStringLiteral("Deposito"),      QStringLiteral("Laboratorio"),
            QStringLiteral("Magazzino"),     QStringLiteral("Negozio"),
            QStringLiteral("Non abitativo"), QStringLiteral("Posto auto"),
            QStringLiteral("Posto letto"),   QStringLiteral("Soffitta"),
            QStringLiteral("Turistico"),     QStringLiteral("Ufficio")};
}

// The order inside a block counts: returnOrder() takes its names from the same lists, so moving an
// entry also moves where Return goes next.
QList<FieldDef> senderBlock() {
    return {edit("txtLocatore01", 120), edit("txtViaDom", 120),    edit("txtCapLoc01", 10),
            edit("txtComuneDom", 50),   province("txtProvDom"),    edit("txtTelCasaLoc01", 30),
            edit("txtTelUffLoc01", 30), edit("txtTelCelLoc01", 30)};
}

QList<FieldDef> tenantBlock() {
    return {edit("txtConduttore01", 50), edit("txtViaRes", 50), edit("txtCapCon01", 10),
            edit("txtComuneRes", 30), province("txtProvRes")};
}

QList<FieldDef> addresseeBlock() {
    return {edit("txtDestinatario", 50), edit("txtViaDest", 50), edit("txtCapDest", 10),
            edit("txtComuneDest", 30), province("txtProvDest")};
}

QList<FieldDef> placeAndDate() {
    return {edit("txtLuogo", 50), edit("txtData", 10, true)};
}

QList<FieldDef> contractReference() {
    return {edit("txtCodContratto", 120), edit("txtDataStipula", 50, true), edit("txtUfficioTer", 50),
            edit("txtDataReg", 50, true)};
}

QList<FieldDef> declarantBlock() {
    return {edit("txtNomeLoc01", 0),      edit("txtLuogoNascLoc01", 0), edit("txtDataNascLoc01", 0, true),
            upper("txtCodFiscLoc01", 16), edit("txtComuneLoc01", 0),    province("txtProvLoc01"),
            edit("txtCapLocatore01", 0),  edit("txtViaLoc01", 0)};
}

// Unlike the other blocks, this one is joined by windowFields() alone; each letter's own Return
// order places these fields.
QList<FieldDef> propertyBlock() {
    FieldDef use = edit("txtUtilizzo", 0);
    use.kind = FieldKind::DropDown;
    use.items = useItems();
    return {use,
            edit("txtComune01", 0),
            province("txtProv01"),
            edit("txtCap01", 0),
            edit("txtIndirizzo01", 0),
            edit("txtScala01", 0),
            edit("txtInterno01", 0),
            edit("txtPiano01", 0)};
}

} // namespace

// The comparison is case-sensitive. The pointer leads into the static table of letters(), so it
// stays valid and is not the caller's to delete; an unknown key gives nullptr.
const LetterDef *find(QAnyStringView key) {
    for (const LetterDef &l : letters()) {
        if (QAnyStringView::compare(l.key, key) == 0)
            return &l;
    }
    return nullptr;
}

QList<FieldDef> windowFields(const LetterDef &letter) {
    QList<FieldDef> out = senderBlock();
    if (letter.addressee == Addressee::Tenant) {
        out += tenantBlock();
        out += placeAndDate();
        out += contractReference();
    } else {
        out += addresseeBlock();
        out += placeAndDate();
        out += declarantBlock();
        if (letter.propertyBlock)
            out += propertyBlock();
    }
    // A field that replaces another keeps its position; a new one goes to the end. The search also
    // covers own fields already added, so of two with one name the later wins.
    for (const FieldDef &own : letter.fields) {
        auto it = std::find_if(out.begin(), out.end(), [&](const FieldDef &f) { return f.name == own.name; });
        if (it != out.end())
            *it = own;
        else
            out.append(own);
    }
    return out;
}

// Chooses blocks as windowFields() does, but leaves out the property block: locazione, for
// instance, has txtGiornoInizio before txtUtilizzo, so those names come from ownReturnOrder.
// Adding the block here would list them twice.
QStringList returnOrder(const LetterDef &letter) {
    QStringList order;
    const auto add = [&](const QList<FieldDef> &block) {
        for (const FieldDef &f : block)
            order.append(f.name);
    };
    add(senderBlock());
    if (letter.addressee == Addressee::Tenant) {
        add(tenantBlock());
        add(placeAndDate());
        add(contractReference());
    } else {
        add(addresseeBlock());
        add(placeAndDate());
        add(declarantBlock());
    }
    return order + letter.ownReturnOrder;
}

// Only departures from the plain layout give a flag: istat gives an empty list, cedolare gives
// variant-v, pattuito bare-province, locazione named.
QStringList templateFlags(const LetterDef &letter) {
    QStringList flags;
    if (letter.variant == Variant::V)
        flags.append(QStringLiteral("variant-v"));
    if (letter.addressee == Addressee::Named)
        flags.append(QStringLiteral("named"));
    if (letter.bareProvince)
        flags.append(QStringLiteral("bare-province"));
    return flags;
}

QHash<QString, QString> templateTexts(const LetterDef &letter) {
    return {{QStringLiteral("heading"), letter.heading}};
}

TemplateText::Reading templateReading(const LetterDef &letter) {
    TemplateText::Reading r;
    r.flags = templateFlags(letter);
    r.given = templateTexts(letter);
    r.section = QStringLiteral("document");
    r.windows1252 = true;
    return r;
}

namespace {

// The parts of a letter shown in its window and preview, which hold any character.
const QStringList kWindowParts{QStringLiteral("screen"), QStringLiteral("preview")};

TemplateText::Reading partReading(const QString &section) {
    TemplateText::Reading r;
    r.section = section;
    return r;
}

// The build refuses templates with faults; a fault here means a build that skipped it.
void warn(const QStringList &errors) {
    for (const QString &error : errors)
        qWarning("%s/%s", qUtf8Printable(kTemplateSourceFolder), qUtf8Printable(error));
}

} // namespace

// Registers the resource itself, since makeTable() can be the first to read a template. Faults are
// only logged, and the lines that were read are still returned.
QStringList templatePart(const QString &key, const QString &section) {
    registerTemplates();
    TemplateText::Expansion e = TemplateText::expand(kTemplateFolder, key, partReading(section));
    warn(e.errors);
    return e.lines;
}

QString visibleText(QString rtf) {
    // Matches a backslash, lower-case letters, an optional number with its sign, and one blank:
    // \fs24 Distinti saluti becomes Distinti saluti. The bullet has to be replaced before the
    // removal, or it would go as one more control word.
    static const QRegularExpression control(QStringLiteral("\\\\[a-z]+-?\\d* ?"));
    rtf.replace(QStringLiteral("\\bullet"), QStringLiteral("\u2022"));
    return rtf.remove(control);
}

// A part of a letter closes with its greeting, which the signature follows: the frame's
// closing lines in the document, the program's own in the other parts. The greeting is the
// part's first line that greets; every line standing after it, before the signature, is
// refused by its place, whatever its words (a shared line saying "saluti" too), named
// where it was written. A shared wording's line that greets, with another greeting after
// it, is named itself: blaming the greeting that follows would send whoever corrects the
// wording to move a line they never touched.
QStringList greetingFaults(const QString &key, const QString &part, const TemplateText::Expansion &e) {
    const bool document = part == u"document";
    // Only in the document can a line count as signature. The comma ends the file name in an
    // origin, which keeps a longer name with the same beginning from matching.
    const auto signature = [&](qsizetype i) {
        return document && e.origins.at(i).startsWith(QLatin1String("shared/frame-foot.txt,"));
    };
    const auto greets = [&](qsizetype i) { return e.lines.at(i).contains(QLatin1String("saluti")); };
    qsizetype greeting = 0;
    while (greeting < e.lines.size() && !greets(greeting))
        ++greeting;
    // An empty part ends here too, so it is reported as having no greeting and the indexes used
    // below stay within the list.
    if (greeting == e.lines.size())
        return {key + QStringLiteral(".txt: nessuna riga di saluti finali nella parte ") + part};
    QStringList found;
    if (e.origins.at(greeting).startsWith(QLatin1String("shared/"))) {
        qsizetype next = greeting + 1;
        while (next < e.lines.size() && (signature(next) || !greets(next)))
            ++next;
        if (next < e.lines.size()) {
            found.append(
                e.origins.at(greeting) +
                QStringLiteral(": una riga di un testo condiviso che dice \"saluti\" è presa per i "
                               "saluti finali, che invece vengono dopo (%1/%2): un testo condiviso "
                               "incluso prima dei saluti non deve dire \"saluti\"; riformulare questa "
                               "riga senza quella parola, o togliere l'#include che la porta qui")
                    .arg(kTemplateSourceFolder, e.origins.at(next)));
            greeting = next;
        }
    }
    for (qsizetype i = greeting + 1; i < e.lines.size(); ++i) {
        // A control word alone (a font back to normal) shows nothing after the greeting.
        if (signature(i) || (document ? visibleText(e.lines.at(i)) : e.lines.at(i)).trimmed().isEmpty())
            continue;
        found.append(
            e.origins.at(i) +
            QStringLiteral(": una riga dopo i saluti finali (%1/%2): i saluti chiudono la lettera, prima "
                           "della firma; la riga va messa prima dei saluti, nella stessa posizione in "
                           "tutte e tre le parti della lettera")
                .arg(kTemplateSourceFolder, e.origins.at(greeting)));
    }
    return found;
}

QStringList templateFaults(const QString &folder) {
    QStringList found;
    QStringList keys;
    QStringList shared;
    QStringList given;
    const auto read = [&](const QString &key, const QString &part, const TemplateText::Expansion &e) {
        found += e.errors;
        shared += e.shared;
        // The greeting is looked for in a part read whole, not in one a fault cut short.
        if (e.errors.isEmpty())
            found += greetingFaults(key, part, e);
    };
    for (const LetterDef &letter : letters()) {
        keys.append(letter.key);
        given += templateTexts(letter).keys();
        // A line outside the three parts would be left out of the letter without a word.
        found += TemplateText::linesOutsideParts(
            folder, letter.key, kWindowParts + QStringList{QStringLiteral("document")}, &shared);
        for (const QString &section : kWindowParts)
            read(letter.key, section, TemplateText::expand(folder, letter.key, partReading(section)));
        read(letter.key, QStringLiteral("document"),
             TemplateText::expand(folder, letter.key, templateReading(letter)));
    }
    given.removeDuplicates();
    // This has to wait until every letter has added its shared wordings to the list; asked
    // earlier, it could report a file that a later letter includes.
    found += TemplateText::unreadFaults(
        folder, keys, shared,
        QStringLiteral("nessuna lettera usa questo modello (i modelli delle lettere sono quelli nominati in "
                       "src/correspondence/core/lettertable.cpp): rinominarlo o toglierlo dalla cartella"),
        given);
    found.removeDuplicates();
    return found;
}

// The line "in data ⟦txtData⟧ presso" gives three items: "in data", "⟦txtData⟧" and "presso".
// Names get their marks back so that isFieldMark() can tell them from words, and a run of blanks
// alone is dropped.
QStringList areaItems(QStringView line) {
    QStringList items;
    for (const Composition::Run &run : Composition::parse(line, Composition::kDocument)) {
        const QString text = run.isName ? fieldMark(run.text) : run.text.trimmed();
        if (!text.isEmpty())
            items.append(text);
    }
    return items;
}

const QStringList &templateSegments(const LetterDef &letter) {
    registerTemplates();
    static std::map<QString, QStringList> read; // nodes stay put: the references stay valid
    // The key alone decides the entry: flags and heading count at the first reading and are not
    // looked at again, so two rows must not share a key. Faults are logged at that reading only.
    auto it = read.find(letter.key);
    if (it == read.end()) {
        TemplateText::Expansion e =
            TemplateText::expand(kTemplateFolder, letter.key, templateReading(letter));
        warn(e.errors);
        it = read.emplace(letter.key, std::move(e.lines)).first;
    }
    return it->second;
}

Rtf::Document rtfDocument(const LetterDef &letter, const Lookup &value) {
    Rtf::Document doc;
    for (const QString &segment : templateSegments(letter))
        doc.addSegment(segment, value);
    return doc;
}

QString bodyText(const LetterDef &letter, const Lookup &value) {
    // Only the values are escaped; the paragraph is already markup and its tags must survive. A
    // less-than sign typed in a window is thus kept from opening a tag.
    const auto escaped = [&](const QString &name) { return Markup::escape(value(name).trimmed()); };
    const QString pair = QStringLiteral("\n\r");
    QStringList paragraphs;
    for (const QString &p : letter.preview)
        paragraphs.append(Composition::fill(p, escaped, Composition::kDocument));
    // Paragraphs A and B give A, one pair, B, three pairs, then 71 blanks that push the signature
    // line to the right. With no paragraphs, the three pairs and the signature remain.
    return paragraphs.join(pair) + pair + pair + pair + QString(71, QChar(u' ')) +
           QStringLiteral("<b>Firmato:  ____________________________</b>");
}

QList<QPair<QString, QString>> reportTexts(const LetterDef &letter, const Lookup &value) {
    const auto v = [&](const char *name) { return Markup::escape(value(QLatin1String(name)).trimmed()); };
    const auto bold = [](const QString &text) {
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    };
    // For 00100, Roma and RM this gives 00100 Roma (RM) in bold. The row's bareProvince plays no
    // part here, as it concerns the RTF lines only.
    const auto town = [&](const char *cap, const char *comune, const char *prov) {
        return bold(v(cap) + u' ' + v(comune) + QStringLiteral(" (") + v(prov) + u')');
    };
    QList<QPair<QString, QString>> out{
        {QStringLiteral("titRaccomandataAR"), QStringLiteral("<b>RACCOMANDATA A.R.</b>")},
        {QStringLiteral("txtLocatore"), bold(v("txtLocatore01"))},
        {QStringLiteral("txtIndirizzoLoc"), bold(v("txtViaDom"))},
        {QStringLiteral("txtComuneLoc"), town("txtCapLoc01", "txtComuneDom", "txtProvDom")},
        {QStringLiteral("txtTelCasa"), v("txtTelCasaLoc01")},
        {QStringLiteral("txtTelUff"), v("txtTelUffLoc01")},
        {QStringLiteral("txtTelCel"), v("txtTelCelLoc01")},
        {QStringLiteral("titSpettabile"), Markup::escape(letter.heading)},
    };
    if (letter.addressee == Addressee::Named) {
        out.append({QStringLiteral("txtDestinatario"), bold(v("txtDestinatario"))});
        out.append({QStringLiteral("txtViaDest"), bold(v("txtViaDest"))});
        out.append({QStringLiteral("txtComuneDest"), town("txtCapDest", "txtComuneDest", "txtProvDest")});
    } else {
        out.append({QStringLiteral("txtConduttore"), bold(v("txtConduttore01"))});
        out.append({QStringLiteral("txtIndirizzoCon"), bold(v("txtViaRes"))});
        out.append({QStringLiteral("txtComuneCon"), town("txtCapCon01", "txtComuneRes", "txtProvRes")});
    }
    out.append({QStringLiteral("txtLuogo"), v("txtLuogo") + QStringLiteral(", ") + v("txtData") + u'.'});
    // The number is padded to two digits: the first title line goes to txtOggetto01, a second to
    // txtOggetto02.
    for (qsizetype i = 0; i < letter.titleLines.size(); ++i)
        out.append({QStringLiteral("txtOggetto%1").arg(i + 1, 2, 10, QChar(u'0')),
                    bold(Markup::escape(letter.titleLines.at(i)))});
    out.append({QStringLiteral("txtCorpo"), bodyText(letter, value)});
    return out;
}

} // namespace Letters
