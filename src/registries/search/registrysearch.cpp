#include "registries/search/registrysearch.h"

#include "common/archivefile.h"
#include "common/text.h"

namespace RegistrySearch {

const std::array<CriterionDef, 10> kPropertyCriteria{{
    {"txtImmobile", "Descrizione Immobile:", "description", "effCampo01"},
    {"txtTipologia", "Tipologia:", "propertyType", "effCampo02"},
    {"txtComune01", "Comune ubicazione Immobile:", "town", "effCampo09"},
    {"txtZona01", "Zona:", "zone", "effCampo10"},
    {"txtCognomeLoc01", "Cognome Locatore:", "landlordSurname", "effCampo05"},
    {"txtCodFiscLoc01", "Codice fiscale Locatore:", "landlordTaxCode", "effCampo06"},
    {"txtCognomeCon01", "Cognome Conduttore:", "tenantSurname", "effCampo07"},
    {"txtCodFiscCon01", "Codice fiscale Conduttore:", "tenantTaxCode", "effCampo08"},
    {"txtDataStipula", "Data stipula contratto (gg/mm/aaaa):", "signingDate", "effCampo03"},
    {"txtCodContratto", "Codice identificativo contratto:", "contractId", "effCampo04"},
}};

const std::array<CriterionDef, 10> kLandlordCriteria{{
    {"txtCognomeLoc01", "Cognome Locatore:", "surname", "effCampo01"},
    {"txtNomeLoc01", "Nome Locatore:", "givenName", "effCampo02"},
    {"txtCodFiscLoc01", "Codice Fiscale Locatore:", "taxCode", "effCampo09"},
    {"txtPartitaIvaLoc01", "Partita IVA Locatore:", "vatNumber", "effCampo10"},
    {"txtComuneDom", "Comune di domicilio fiscale:", "taxDomicileTown", "effCampo05"},
    {"txtViaDom", "Via e numero civico:", "streetAddress", "effCampo06"},
    {"txtImmobili", "Immobili di proprietà:", "propertiesOwned", "effCampo07"},
    {"txtComproprietari", "Comproprietari:", "coOwners", "effCampo08"},
    {"txtAgenzia", "Agenzia immobiliare:", "agencyName", "effCampo03"},
    {"txtContattoAge", "Persona di contatto in Agenzia:", "agencyContact", "effCampo04"},
}};

const std::array<CriterionDef, 10> kTenantCriteria{{
    {"txtCognomeCon01", "Cognome Conduttore:", "surname", "effCampo01"},
    {"txtNomeCon01", "Nome Conduttore:", "givenName", "effCampo02"},
    {"txtCodFiscCon01", "Codice Fiscale Conduttore:", "taxCode", "effCampo09"},
    {"txtPartitaIvaCon01", "Partita IVA Conduttore:", "vatNumber", "effCampo10"},
    {"txtComuneRes", "Comune di domicilio fiscale:", "taxDomicileTown", "effCampo05"},
    {"txtViaRes", "Via e numero civico:", "streetAddress", "effCampo06"},
    {"txtImmobile", "Immobile preso in locazione:", "leasedProperty", "effCampo07"},
    {"txtConviventi", "Persone conviventi:", "cohabitants", "effCampo08"},
    {"txtLocatore", "Locatore:", "landlordName", "effCampo03"},
    {"txtCodContratto", "Codice identificativo del contratto:", "contractId", "effCampo04"},
}};

bool isFilled(const QString &text) {
    return !Text::trim(text).isEmpty();
}

Matcher::Matcher(std::span<const FieldDef> layout, const QStringList &fields, const QStringList &texts) {
    Q_ASSERT(fields.size() == texts.size());
    for (qsizetype i = 0; i < fields.size() && i < texts.size(); ++i) {
        if (!isFilled(texts[i]))
            continue;
        const QByteArray name = fields[i].toUtf8();
        const int index = fieldIndex(layout, std::string_view(name.constData(), size_t(name.size())));
        Q_ASSERT_X(index >= 0, "RegistrySearch::Matcher", name.constData());
        if (index < 0)
            continue;
        m_tests.append({fieldOffset(layout, index), layout[size_t(index)].width, Text::lowerAscii(texts[i])});
    }
}

bool Matcher::matches(const QByteArray &record) const {
    for (const Test &t : m_tests) {
        if (t.offset + 1 + t.width > record.size())
            return false;
        const QString stored = FieldCodec::decode(record.constData() + t.offset, t.width);
        if (!Text::lowerAscii(stored).contains(t.folded))
            return false;
    }
    return true;
}

namespace {

QString personLine(const RecordBuffer &r, std::string_view lastField) {
    return ListText::column(r.field("surname") + u' ' + r.field("givenName"), 30) +
           QStringLiteral("  C.F. ") + ListText::column(r.field("taxCode"), 16) + QStringLiteral("  Tel. ") +
           ListText::column(r.field("preferredContact"), 15) + QStringLiteral("  ") + r.field(lastField);
}

} // namespace

QString propertyLine(const RecordBuffer &p) {
    return ListText::column(p.field("description"), 60) + QStringLiteral("  ID: ") +
           ListText::column(p.field("contractId"), 17) + QStringLiteral("  Loc. ") +
           ListText::column(p.field("landlordSurname"), 18) + QStringLiteral("  Con. ") +
           ListText::column(p.field("tenantSurname"), 18) + QStringLiteral("  Stipula: ") +
           p.field("signingDate");
}

QString landlordLine(const RecordBuffer &landlord) {
    return personLine(landlord, "propertiesOwned");
}

QString tenantLine(const RecordBuffer &tenant) {
    return personLine(tenant, "leasedProperty");
}

Result run(const QString &path, std::span<const FieldDef> layout, const Matcher &matcher,
           const LineBuilder &line) {
    Result result;
    RecordBuffer record(layout);
    const Archive::ScanResult scan =
        Archive::scan(path, record.size(), [&](qint64 position, const QByteArray &bytes) {
            if (!matcher.matches(bytes))
                return;
            record.bytes() = bytes;
            result.entries.append({line(record), position});
        });
    result.ok = scan.ok;
    result.unreadable = scan.unreadable;
    return result;
}

} // namespace RegistrySearch
