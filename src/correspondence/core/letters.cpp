#include "correspondence/core/letters.h"

#include "common/composition.h"
#include "common/markup.h"
#include "registries/records/provinces.h"

#include <algorithm>

namespace Letters {

namespace {

FieldDef edit(const char *name, int maxLength, bool centred = false) {
    FieldDef f;
    f.name = QLatin1String(name);
    f.maxLength = maxLength;
    f.centred = centred;
    return f;
}

FieldDef province(const char *name) {
    FieldDef f;
    f.name = QLatin1String(name);
    f.maxLength = 2;
    f.kind = FieldKind::Province;
    f.items = provinceCodes();
    f.upper = true;
    return f;
}

FieldDef upper(const char *name, int maxLength) {
    FieldDef f = edit(name, maxLength);
    f.upper = true;
    return f;
}

QStringList useItems() {
    return {QStringLiteral("Abitativo"),     QStringLiteral("Attività commerciale"),
            QStringLiteral("Autorimessa"),   QStringLiteral("Cantina"),
            QStringLiteral("Deposito"),      QStringLiteral("Laboratorio"),
            QStringLiteral("Magazzino"),     QStringLiteral("Negozio"),
            QStringLiteral("Non abitativo"), QStringLiteral("Posto auto"),
            QStringLiteral("Posto letto"),   QStringLiteral("Soffitta"),
            QStringLiteral("Turistico"),     QStringLiteral("Ufficio")};
}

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

QString m(const char *name) {
    return fieldMark(QString::fromLatin1(name));
}

const QString kTabs = QStringLiteral("\\tab\\tab\\tab\\tab\\tab\\tab ");
const QString kRule = QString(42, QChar(u'_'));

} // namespace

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
    for (const FieldDef &own : letter.fields) {
        auto it = std::find_if(out.begin(), out.end(), [&](const FieldDef &f) { return f.name == own.name; });
        if (it != out.end())
            *it = own;
        else
            out.append(own);
    }
    return out;
}

Rtf::Document rtfDocument(const LetterDef &letter, const Lookup &value) {
    const bool named = letter.addressee == Addressee::Named;
    const QString townLine = letter.bareProvince ? QStringLiteral("%1 %2 %3") : QStringLiteral("%1 %2 (%3)");
    Rtf::Document doc;
    auto segment = [&](const QString &pattern) { doc.addSegment(pattern, value); };

    doc.addText(u"{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
                u"{\\f1\\fnil\\fcharset0 Verdana;}{\\f2\\fnil Tahoma;}}");
    doc.addText(u"{\\colortbl ;\\red0\\green0\\blue0;}");
    segment(QStringLiteral("\\viewkind4\\uc1\\pard\\cf1\\f0\\fs20 ") + m("txtLocatore01"));
    segment(QStringLiteral("\\par ") + m("txtViaDom"));
    segment(QStringLiteral("\\par ") + townLine.arg(m("txtCapLoc01"), m("txtComuneDom"), m("txtProvDom")));
    doc.addText(u"\\par");
    segment(QStringLiteral("\\par \\fs16 Tel. casa: \\tab ") + m("txtTelCasaLoc01"));
    segment(QStringLiteral("\\par Tel. ufficio: \\tab ") + m("txtTelUffLoc01"));
    segment(QStringLiteral("\\par Tel. cellulare: \\tab ") + m("txtTelCelLoc01"));
    doc.addText(u"\\par");

    doc.addText(QStringLiteral("\\par \\fs20") + kTabs + letter.heading);
    segment(QStringLiteral("\\par ") + kTabs + (named ? m("txtDestinatario") : m("txtConduttore01")));
    segment(QStringLiteral("\\par ") + kTabs + (named ? m("txtViaDest") : m("txtViaRes")));
    segment(QStringLiteral("\\par ") + kTabs +
            (named ? townLine.arg(m("txtCapDest"), m("txtComuneDest"), m("txtProvDest"))
                   : townLine.arg(m("txtCapCon01"), m("txtComuneRes"), m("txtProvRes"))));
    doc.addText(u"\\par");

    if (letter.variant == Variant::V)
        segment(QStringLiteral("\\par ") + kTabs.trimmed() + QStringLiteral("\\f1 ") + m("txtLuogo") +
                QStringLiteral("\\f0 , \\f1 ") + m("txtData") + QStringLiteral("\\f0 ."));
    else
        segment(QStringLiteral("\\par ") + kTabs + m("txtLuogo") + QStringLiteral(", ") + m("txtData") +
                QStringLiteral("."));
    doc.addText(u"\\par");

    doc.addText(QStringLiteral("\\par \\b\\fs24 ") + kRule);
    doc.addText(u"\\par");
    doc.addText(letter.titleSegment);
    doc.addText((named ? QStringLiteral("\\par \\f0\\fs24 ") : QStringLiteral("\\par \\fs24 ")) + kRule);
    doc.addText(u"\\par");

    for (qsizetype i = 0; i < letter.body.size(); ++i) {
        if (i > 0 && letter.parBetweenSegments)
            doc.addText(u"\\par");
        segment(letter.body.at(i));
    }

    doc.addText(letter.closingPar);
    doc.addText(letter.salutationSegment);
    doc.addText(u"\\par");
    doc.addText(letter.variant == Variant::V ? QStringLiteral("\\par \\pard\\qr\\b\\f0")
                                             : QStringLiteral("\\par \\pard\\qr\\b"));
    doc.addText(QStringLiteral("\\par FIRMATO: ") + QString(22, QChar(u'_')));
    doc.addText(u"\\par \\cf0\\b0\\f2\\fs16");
    doc.addText(u"\\par }");
    return doc;
}

QString bodyText(const LetterDef &letter, const Lookup &value) {
    const auto escaped = [&](const QString &name) { return Markup::escape(value(name).trimmed()); };
    const QString pair = QStringLiteral("\n\r");
    QStringList paragraphs;
    for (const QString &p : letter.preview)
        paragraphs.append(Composition::fill(p, escaped, Composition::kDocument));
    return paragraphs.join(pair) + pair + pair + pair + QString(71, QChar(u' ')) +
           QStringLiteral("<b>Firmato:  ____________________________</b>");
}

QList<QPair<QString, QString>> reportTexts(const LetterDef &letter, const Lookup &value) {
    const auto v = [&](const char *name) { return Markup::escape(value(QLatin1String(name)).trimmed()); };
    const auto bold = [](const QString &text) {
        return QStringLiteral("<b>") + text + QStringLiteral("</b>");
    };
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
    for (qsizetype i = 0; i < letter.titleLines.size(); ++i)
        out.append({QStringLiteral("txtOggetto%1").arg(i + 1, 2, 10, QChar(u'0')),
                    bold(Markup::escape(letter.titleLines.at(i)))});
    out.append({QStringLiteral("txtCorpo"), bodyText(letter, value)});
    return out;
}

} // namespace Letters
