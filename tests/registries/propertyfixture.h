/*
 * Builds whole property records for the registry tests and writes records of any layout into
 * archive files. A set of default texts, keyed by field name, is overlaid with the changes a test
 * asks for, turned into a fixed-layout buffer and appended to a file. A test therefore names just
 * the fields it cares about. In a fresh file the position of a record is its one-based place in
 * the list that was stored, and the tests count on that.
 */
#pragma once

#include "common/archivefile.h"
#include "registries/records/landlordrecord.h"
#include "registries/records/propertyrecord.h"
#include "registries/records/tenantrecord.h"

#include <QHash>
#include <QString>

// A stored property whose every field holds a value of its own, so that a value landing
// in the wrong control shows.
namespace Fixture {

// The map is built afresh on each call, so property() can overwrite entries without affecting
// another test. Its keys must be field names of PropertyRecord::kLayout, because record() looks
// each one up there. The tests compare literal texts from this set, such as "Rossi", "66" or "FI",
// so a value changed here has to be changed in their expectations too.
inline QHash<QString, QString> propertyValues() {
    // Values that are easily confused differ on purpose in the checks that use them: the province
    // is "BO" for the property, "MO" for the landlord's tax domicile and "FI" for the tenant's, so
    // a block written to the wrong controls gives the wrong code.
    return {
        {"description", "Appartamento trilocale con terrazzo"},
        {"propertyType", "Appartamento"},
        {"streetKind", "Via"},
        {"streetName", "Giuseppe Garibaldi"},
        {"houseNumber", "12/B"},
        {"town", "Bologna"},
        {"province", "BO"},
        {"postcode", "40121"},
        {"staircase", "A"},
        {"flatNumber", "7"},
        {"floor", "2"},
        {"zone", "Centro storico"},
        {"yearBuilt", "1965"},
        {"use", "Abitativo"},
        {"volume", "320"},
        {"surface", "95"},
        {"rooms", "4"},
        {"accessories", "Cantina e posto auto"},
        {"marketValue", "280.000"},
        {"thousandthsTables", "Tab. A 45,20"},
        {"municipalTaxes", "IMU e TARI"},
        {"unitOrAppurtenance", "I"},
        {"cadastralTownCode", "A944"},
        {"landOrUrban", "U"},
        {"wholeOrPart", "P"},
        {"urbanSection", "B"},
        {"sheet", "123"},
        {"parcel", "456"},
        {"parcelSuffix", "9"},
        {"subunit", "12"},
        {"cadastralCategory", "A/2"},
        {"cadastralIncomeUnits", "1032"},
        {"cadastralIncomeCents", "91"},
        {"landlordSurname", "Rossi"},
        {"landlordGivenName", "Mario"},
        {"landlordSex", "M"},
        {"landlordTaxCode", "RSSMRA60A01D548X"},
        {"landlordBirthPlace", "Ferrara"},
        {"landlordBirthProvince", "FE"},
        {"landlordBirthDate", "01/01/1960"},
        {"landlordTaxDomicileTown", "Modena"},
        {"landlordTaxDomicileProvince", "MO"},
        {"landlordStreetAddress", "Via Emilia 45"},
        {"ownershipPctUnits", "66"},
        {"ownershipPctCents", "67"},
        {"landlordPostcode", "41121"},
        {"landlordVatNumber", "01234567890"},
        {"landlordPhoneHome", "059 111111"},
        {"landlordPhoneOffice", "059 222222"},
        {"landlordPhoneMobile", "333 1234567"},
        {"landlordFax", "059 333333"},
        {"landlordEmail", "mario.rossi@example.it"},
        {"landlordCoOwners", "Anna Rossi"},
        {"landlordRepSurname", "Verdi"},
        {"landlordRepGivenName", "Luca"},
        {"landlordRepTaxCode", "VRDLCU70B02F257Y"},
        {"landlordRepRoleCode", "1"},
        {"landlordAgencyName", "Casa Facile"},
        {"landlordAgencyPhone", "051 444444"},
        {"landlordAgencyContact", "Paola Neri"},
        {"landlordAgencyTerms", "Provvigione 3%"},
        {"tenantSurname", "Bianchi"},
        {"tenantGivenName", "Giulia"},
        {"tenantSex", "F"},
        {"tenantTaxCode", "BNCGLI85C41H501Z"},
        {"tenantBirthPlace", "Roma"},
        {"tenantBirthProvince", "RM"},
        {"tenantBirthDate", "01/03/1985"},
        {"tenantTaxDomicileTown", "Firenze"},
        {"tenantTaxDomicileProvince", "FI"},
        {"tenantStreetAddress", "Via dei Servi 8"},
        {"tenantPreferredContact", "Cellulare"},
        {"tenantPostcode", "50122"},
        {"tenantVatNumber", "09876543210"},
        {"tenantPhoneHome", "055 555555"},
        {"tenantPhoneOffice", "055 666666"},
        {"tenantPhoneMobile", "347 7654321"},
        {"tenantFax", "055 777777"},
        {"tenantEmail", "giulia.bianchi@example.it"},
        {"tenantCohabitants", "Marco Bianchi"},
        {"tenantRentCriteria", "Accordo territoriale"},
        {"tenantPaymentTerms", "Bonifico bancario"},
        {"tenantPropertyConditionNotes", "Ottimo stato"},
        {"tenantViewingTerms", "Su appuntamento"},
        {"tenantOtherAgreements", "Nessuna"},
        {"taxOffice", "Bologna 2"},
        {"contractTypeCode", "L1"},
        {"signingDate", "15/01/2024"},
        {"annualRentUnits", "9600"},
        {"annualRentCents", "25"},
        {"instalmentDue", "5"},
        {"instalmentPeriod", "Rata canone di locazione mensile"},
        {"instalmentUnits", "800"},
        {"instalmentCents", "75"},
        {"contractId", "TQR24T000123000AB"},
        {"regOfficeCode", "TQR"},
        {"regYear", "2024"},
        {"regSeries", "3T"},
        {"regNumber", "000123"},
        {"regSubnumber", "001"},
        {"pageCount", "11"},
        {"copyCount", "8"},
        {"exemptions", "E1"},
        {"leaseStart", "01/02/2024"},
        {"leaseEnd", "31/01/2028"},
        {"leaseTerm", "4 anni"},
        {"renewalTerm", "2 anni"},
        {"safetyDocs", "Impianto elettrico a norma"},
        {"inspectionEnergyDocs", "APE classe C"},
        {"registrationDate", "20/01/2024"},
        {"depositUnits", "2400"},
        {"depositCents", "10"},
        {"depositInstalments", "3"},
        {"registrationTaxUnits", "192"},
        {"registrationTaxCents", "50"},
        {"registrationTaxDue", "15/02/2024"},
        {"deedsInventoriesCount", "5"},
        {"receiptsCount", "6"},
        {"mapsCount", "13"},
        {"beingRegistered", "No"},
        {"flatTaxYes", "Sì"},
        {"flatTaxNo", "No"},
        {"vatContract", ""}, // an old record: neither "Sì" nor "No"
        {"suspensiveCondition", "Sì"},
        {"attachment1Path", "/home/mario/foto1.jpg"},
        {"attachment2Path", "/home/mario/planimetria.pdf"},
        {"attachment3Path", ""},
        {"attachment1Desc", "Soggiorno"},
        {"attachment2Desc", "Planimetria"},
        {"attachment3Desc", ""},
    };
}

// A record of `fields` with the given values; the others empty.
template <std::size_t N>
RecordBuffer record(const std::array<FieldDef, N> &layout, const QHash<QString, QString> &values) {
    RecordBuffer r(layout);
    // QHash iterates in no fixed order. That does no harm here, since a key occurs once in the map
    // and each value goes to the field of its own name.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        // Held in a named local because the view passed to indexOf() and the text of the assertion
        // both point into these bytes.
        const QByteArray name = it.key().toUtf8();
        const int index = r.indexOf(std::string_view(name.constData(), size_t(name.size())));
        // A key that the layout does not have gives a negative index. Where Qt's assertions are
        // enabled, the test stops here and prints the misspelt name, before the index is used.
        Q_ASSERT_X(index >= 0, "Fixture::record", name.constData());
        r.setField(index, it.value());
    }
    return r;
}

// Without arguments this is the complete default record. A change replaces the default text, and
// an empty text blanks the field: {{"instalmentCents", ""}} gives a record with "800" in
// instalmentUnits and nothing in the cents.
inline RecordBuffer property(const QHash<QString, QString> &changes = {}) {
    QHash<QString, QString> values = propertyValues();
    // The changes go in after the defaults so that they win. A key the defaults lack is added to
    // the map, and must then exist in the layout like the others.
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        values[it.key()] = it.value();
    return record(PropertyRecord::kLayout, values);
}

// Appends records to an archive file; returns false when a write fails.
inline bool store(const QString &path, const QList<RecordBuffer> &records) {
    // The list order becomes the file order, so {other, tenant} stored in a new file puts tenant
    // at position 2. An empty list writes nothing and counts as success.
    for (const RecordBuffer &r : records) {
        // Position 0 asks for an append, as stored records are counted from 1. The first failure
        // ends the loop, and the records written before it stay in the file.
        if (!Archive::store(path, r.bytes(), 0))
            return false;
    }
    return true;
}

} // namespace Fixture
