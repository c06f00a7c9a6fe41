/*
 * Checks how the landlord, tenant and property records map between card controls and the bytes of
 * their archive files. The offset and size tests pin the binary layout to literal numbers, while
 * the others push values from a MapCard through RecordMapping::fromCard into a RecordBuffer and
 * inspect the bytes, or go back through toCard into a card. A text field is stored as a length
 * byte followed by room for its full width in Windows-1252, and a tick is stored as a short word
 * in the same form. The tests share no state: each one builds its own cards and records.
 */
#include "common/archivefile.h"
#include "common/cp1252.h"
#include "registries/records/registryrecords.h"

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A card seen as a map from objectName to text or tick.
class MapCard final : public CardValues {
public:
    // Writing through operator[] inserts the key even for an empty text or a false tick. The tests
    // rely on this to tell a control that was written from one that was left alone.
    QHash<QString, QString> texts;
    QHash<QString, bool> ticks;
    // A control missing from the map reads as empty text, or as unticked in isChecked, so a test
    // sets up just the controls it cares about.
    QString text(const QString &control) const override { return texts.value(control); }
    bool isChecked(const QString &control) const override { return ticks.value(control); }
    void setText(const QString &control, const QString &text) override { texts[control] = text; }
    void setChecked(const QString &control, bool checked) override { ticks[control] = checked; }
};

// Any name other than "landlord" and "tenant" selects the property layout, so the record column of
// a data row has to be spelled exactly.
std::span<const FieldDef> layoutOf(const QString &record) {
    if (record == u"landlord")
        return LandlordRecord::kLayout;
    if (record == u"tenant")
        return TenantRecord::kLayout;
    return PropertyRecord::kLayout;
}

} // namespace

// Qt Test runs the private slots one by one. A slot ending in _data is not a test itself: it fills
// the table for the slot of the same name, which then runs once per row.
class TestRegistryRecords : public QObject {
    Q_OBJECT
private slots:
    void sizes();
    void offsets_data();
    void offsets();
    void fieldBytesAtOffsets();
    void descriptionOnlyPropertyIntoMissingArchive();
    void flagsReadBack_data();
    void flagsReadBack();
    void bothFlatTaxBoxesTicked();
    void loadRangeTouchesOnlyItsFields();
    void copiedBlocksMatchTheirRegistries();
    void textCutAndForeignCharacters();
    void fitsField_data();
    void fitsField();
};

void TestRegistryRecords::sizes() {
    QCOMPARE(LandlordRecord::kFields.size(), size_t(39));
    QCOMPARE(TenantRecord::kFields.size(), size_t(40));
    QCOMPARE(PropertyRecord::kFields.size(), size_t(130));
    // A field takes its width plus one length byte, so the size is the sum of the widths plus the
    // number of fields. For landlords that is 3180 + 39 = 3219; adding, removing or resizing a
    // field changes it and breaks the match with existing archives.
    QCOMPARE(recordSize(LandlordRecord::kLayout), 3219);
    QCOMPARE(recordSize(TenantRecord::kLayout), 4001);
    QCOMPARE(recordSize(PropertyRecord::kLayout), 6653);
    QCOMPARE(LandlordRecord::fileName(), QStringLiteral("Locatori.pro"));
    QCOMPARE(TenantRecord::fileName(), QStringLiteral("Conduttori.pro"));
    QCOMPARE(PropertyRecord::fileName(), QStringLiteral("Immobili.pro"));
    // The six property blocks follow one another and cover the record.
    const FieldRange blocks[] = {PropertyRecord::kPropertyBlock, PropertyRecord::kLandlordBlock,
                                 PropertyRecord::kTenantBlock,   PropertyRecord::kContractBlock,
                                 PropertyRecord::kFlags,         PropertyRecord::kAttachments};
    // Each block must start where the one before it ended. end() is one past the last field, so
    // equality rules out both gaps and overlaps.
    int next = 0;
    for (const FieldRange &b : blocks) {
        QCOMPARE(b.first, next);
        next = b.end();
    }
    // The last block must end at the field count; otherwise trailing fields would belong to no
    // block.
    QCOMPARE(next, 130);
}

void TestRegistryRecords::offsets_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("control");

    // Expected offsets are written as literals instead of being computed from the widths, so a
    // changed width early in a table shows up in the rows after it.
    QTest::newRow("landlord surname") << "landlord"
                                      << "surname" << 0 << "txtCognomeLoc01";
    QTest::newRow("landlord e-mail") << "landlord"
                                     << "email" << 429 << "txtEmailLoc01";
    QTest::newRow("landlord properties") << "landlord"
                                         << "propertiesOwned" << 480 << "txtImmobili";
    QTest::newRow("landlord role code") << "landlord"
                                        << "repRoleCode" << 1236 << "txtCodCarica";
    QTest::newRow("landlord attachment 1") << "landlord"
                                           << "attachment1Path" << 1713 << "lblFile01";
    QTest::newRow("landlord description 3") << "landlord"
                                            << "attachment3Desc" << 2968 << "lblDesc03";
    QTest::newRow("tenant contract code") << "tenant"
                                          << "contractId" << 731 << "txtCodContratto";
    QTest::newRow("tenant landlord") << "tenant"
                                     << "landlordName" << 2430 << "txtLocatore";
    QTest::newRow("tenant instalment") << "tenant"
                                       << "instalmentUnits" << 2481 << "txtImpRata";
    // The two-digit cents field takes 3 bytes with its length byte, so the next field starts at
    // 2492 + 3 = 2495, as the following row expects.
    QTest::newRow("tenant instalment cents") << "tenant"
                                             << "instalmentCents" << 2492 << "txtCentRata";
    QTest::newRow("tenant attachment 1") << "tenant"
                                         << "attachment1Path" << 2495 << "lblFile01";
    QTest::newRow("property type") << "property"
                                   << "propertyType" << 251 << "txtTipologia";
    QTest::newRow("property income cents") << "property"
                                           << "cadastralIncomeCents" << 1057 << "txtCentRend01";
    QTest::newRow("property landlord") << "property"
                                       << "landlordSurname" << 1060 << "txtCognomeLoc01";
    QTest::newRow("property share") << "property"
                                    << "ownershipPctUnits" << 1291 << "txtImpPoss01";
    QTest::newRow("property tenant") << "property"
                                     << "tenantSurname" << 2310 << "txtCognomeCon01";
    QTest::newRow("property tax office") << "property"
                                         << "taxOffice" << 4296 << "txtUfficioTer";
    QTest::newRow("property maps") << "property"
                                   << "mapsCount" << 5129 << "txtMappe";
    // The five flags are spaced 3 bytes apart, one length byte plus two characters: 5132, 5135,
    // 5138, 5141, 5144. The attachments follow at 5147.
    QTest::newRow("flag registering") << "property"
                                      << "beingRegistered" << 5132 << "chkAccatasta01";
    QTest::newRow("flag flat tax yes") << "property"
                                       << "flatTaxYes" << 5135 << "chkCedSi01";
    QTest::newRow("flag flat tax no") << "property"
                                      << "flatTaxNo" << 5138 << "chkCedNo01";
    QTest::newRow("flag VAT") << "property"
                              << "vatContract" << 5141 << "chkContrIva";
    QTest::newRow("flag suspensive") << "property"
                                     << "suspensiveCondition" << 5144 << "chkSospensiva";
    QTest::newRow("property attachment 1") << "property"
                                           << "attachment1Path" << 5147 << "lblFile01";
    QTest::newRow("property description 3") << "property"
                                            << "attachment3Desc" << 6402 << "lblDesc03";
}

void TestRegistryRecords::offsets() {
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(int, offset);
    QFETCH(QString, control);
    // The string_view below only points into this array, so the array has to stay alive as a named
    // local until the last comparison.
    const QByteArray name = field.toLatin1();
    const std::string_view fieldName(name.constData(), size_t(name.size()));
    QCOMPARE(fieldOffset(layoutOf(record), fieldName), offset);

    // Naming the span type in each branch gives the conditional one common type for tables of 39,
    // 40 and 130 fields.
    std::span<const RegistryField> fields =
        record == u"landlord" ? std::span<const RegistryField>(LandlordRecord::kFields)
        : record == u"tenant" ? std::span<const RegistryField>(TenantRecord::kFields)
                              : std::span<const RegistryField>(PropertyRecord::kFields);
    const QByteArray c = control.toLatin1();
    // The control name and the field name of a row must lead to the same index, which ties the
    // control table to the byte layout.
    QCOMPARE(fieldIndexOfControl(fields, std::string_view(c.constData(), size_t(c.size()))),
             fieldIndex(layoutOf(record), fieldName));
}

void TestRegistryRecords::fieldBytesAtOffsets() {
    MapCard card;
    card.texts[QStringLiteral("txtCognomeLoc01")] = QStringLiteral("  Rossi ");
    card.texts[QStringLiteral("txtEmailLoc01")] = QStringLiteral("m.rossi@example.it");
    card.texts[QStringLiteral("txtImmobili")] = QStringLiteral("Attico in città");
    card.texts[QStringLiteral("lblFile01")] = QStringLiteral("/home/anna/contratto.pdf");
    RecordBuffer record(LandlordRecord::kLayout);
    // The blanks around "  Rossi " are trimmed before storing and do not count as a loss, so the
    // result is still true.
    QVERIFY(RecordMapping::fromCard(LandlordRecord::kFields, card, record));

    const QByteArray &b = record.bytes();
    // QCOMPARE leaves the test function on a mismatch, so this size check also protects the
    // indexing below.
    QCOMPARE(b.size(), 3219);
    // The cast to uchar matters because char may be signed, and a length above 127 would then read
    // as negative.
    QCOMPARE(int(uchar(b[0])), 5);
    QCOMPARE(b.mid(1, 5), QByteArray("Rossi"));
    QCOMPARE(int(uchar(b[429])), 18);
    QCOMPARE(b.mid(430, 18), QByteArray("m.rossi@example.it"));
    QCOMPARE(int(uchar(b[480])), 15);
    // The accented letter takes a single byte, 0xE0, in Windows-1252, so the text counts 15 bytes.
    // In UTF-8 it would take 16.
    QCOMPARE(b.mid(481, 15), QByteArray("Attico in citt\xe0"));
    QCOMPARE(b.mid(1714, 24), QByteArray("/home/anna/contratto.pdf"));
    QCOMPARE(int(uchar(b[31])), 0); // given name left empty

    MapCard back;
    RecordMapping::toCard(LandlordRecord::kFields, record, back);
    // toCard writes empty fields too, so a card that held other data is cleared instead of keeping
    // old text. Hence 39 entries although four texts were set.
    QCOMPARE(back.texts.size(), 39);
    QCOMPARE(back.texts.value(QStringLiteral("txtCognomeLoc01")), QStringLiteral("Rossi"));
    QCOMPARE(back.texts.value(QStringLiteral("txtImmobili")), QStringLiteral("Attico in città"));
    QCOMPARE(back.texts.value(QStringLiteral("lblFile01")), QStringLiteral("/home/anna/contratto.pdf"));
}

void TestRegistryRecords::descriptionOnlyPropertyIntoMissingArchive() {
    // The directory is removed when this object is destroyed. The QFile declared later is
    // destroyed first, so the file is closed by then.
    QTemporaryDir dir;
    const QString path = dir.filePath(PropertyRecord::fileName());
    QVERIFY(!QFile::exists(path));

    MapCard card;
    card.texts[QStringLiteral("txtImmobile")] = QStringLiteral("Villa");
    RecordBuffer record(PropertyRecord::kLayout);
    QVERIFY(RecordMapping::fromCard(PropertyRecord::kFields, card, record));
    // Storing with position 0 while no archive exists creates the file and returns 1, the number
    // of the first record.
    QCOMPARE(Archive::store(path, record.bytes(), 0), std::optional<qint64>(1));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray b = file.readAll();
    QCOMPARE(b.size(), 6653);
    QCOMPARE(b.mid(0, 6), QByteArray("\x05Villa"));
    // Field 0 holds "Villa", so the loop starts at 1. An unticked flag is stored as the word "No",
    // never as an empty field; other fields left blank have a zero length byte.
    for (int i = 1; i < 130; ++i) {
        const int at = fieldOffset(PropertyRecord::kLayout, i);
        if (PropertyRecord::kFlags.contains(i))
            QCOMPARE(b.mid(at, 3), QByteArray("\x02No"));
        else
            QCOMPARE(int(uchar(b[at])), 0);
    }
}

void TestRegistryRecords::flagsReadBack_data() {
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("after");
    // 0xEC is the accented i in Windows-1252. The match is exact: the rows below show that "Si"
    // without the accent and "no" in lower case leave the tick as it was.
    QTest::newRow("Sì ticks") << QByteArray("\x02S\xec") << false << true;
    QTest::newRow("No unticks") << QByteArray("\x02No") << true << false;
    // The explicit length 1 is needed because the constructor would otherwise stop at the zero
    // byte and give an empty array, and nothing would be written into the record.
    QTest::newRow("empty keeps ticked") << QByteArray("\x00", 1) << true << true;
    QTest::newRow("empty keeps unticked") << QByteArray("\x00", 1) << false << false;
    QTest::newRow("other text keeps") << QByteArray("\x02Si") << true << true;
    QTest::newRow("lower case keeps") << QByteArray("\x02no") << true << true;
}

void TestRegistryRecords::flagsReadBack() {
    QFETCH(QByteArray, stored);
    QFETCH(bool, before);
    QFETCH(bool, after);
    RecordBuffer record(PropertyRecord::kLayout);
    const int at = fieldOffset(PropertyRecord::kLayout, "vatContract");
    // As many bytes are replaced as are inserted, so the record keeps its size and the later
    // fields stay at their offsets.
    record.bytes().replace(at, stored.size(), stored);

    MapCard card;
    // The starting tick is set so that "left unchanged" can be told apart from "set to false".
    card.ticks[QStringLiteral("chkContrIva")] = before;
    RecordMapping::toCard(PropertyRecord::kFields, record, card);
    QCOMPARE(card.ticks.value(QStringLiteral("chkContrIva")), after);
}

void TestRegistryRecords::bothFlatTaxBoxesTicked() {
    MapCard card;
    card.texts[QStringLiteral("txtImmobile")] = QStringLiteral("Box");
    card.ticks[QStringLiteral("chkCedSi01")] = true;
    card.ticks[QStringLiteral("chkCedNo01")] = true;
    RecordBuffer record(PropertyRecord::kLayout);
    RecordMapping::fromCard(PropertyRecord::kFields, card, record);
    // The two boxes are stored independently. Ticking both gives the affirmative word at 5135 and
    // at 5138, and neither cancels the other on the way back.
    QCOMPARE(record.bytes().mid(5135, 3), QByteArray("\x02S\xec"));
    QCOMPARE(record.bytes().mid(5138, 3), QByteArray("\x02S\xec"));
    QCOMPARE(record.bytes().mid(5132, 3), QByteArray("\x02No"));

    MapCard back;
    RecordMapping::toCard(PropertyRecord::kFields, record, back);
    QVERIFY(back.ticks.value(QStringLiteral("chkCedSi01")));
    QVERIFY(back.ticks.value(QStringLiteral("chkCedNo01")));
    QVERIFY(!back.ticks.value(QStringLiteral("chkAccatasta01")));
}

void TestRegistryRecords::loadRangeTouchesOnlyItsFields() {
    MapCard source;
    // Every control gets a text, so a field loaded from outside the requested range would show up
    // as an extra key.
    for (const RegistryField &f : PropertyRecord::kFields)
        source.texts[controlName(f)] = QStringLiteral("x");
    RecordBuffer record(PropertyRecord::kLayout);
    RecordMapping::fromCard(PropertyRecord::kFields, source, record);

    MapCard card;
    RecordMapping::toCard(PropertyRecord::kFields, record, card, PropertyRecord::kTenantBlock);
    QCOMPARE(card.texts.size(), 24);
    QVERIFY(card.texts.contains(QStringLiteral("txtCognomeCon01")));
    QVERIFY(card.texts.contains(QStringLiteral("txtPattuizioni")));
    QVERIFY(!card.texts.contains(QStringLiteral("txtClausoleAge")));
    // The flags lie outside the tenant block. Had they been read, their stored "No" would have
    // added false entries, so an empty map proves that setChecked was not called.
    QVERIFY(card.ticks.isEmpty());
}

// The landlord and tenant blocks of a property are copies of the registries' fields:
// same controls, same widths, same order (the ownership share aside).
void TestRegistryRecords::copiedBlocksMatchTheirRegistries() {
    struct Copy {
        FieldRange block;
        std::span<const RegistryField> registry;
        int expected;
    };
    const Copy copies[] = {{PropertyRecord::kLandlordBlock, LandlordRecord::kFields, 26},
                           {PropertyRecord::kTenantBlock, TenantRecord::kFields, 24}};
    for (const Copy &c : copies) {
        int previous = -1;
        int matched = 0;
        for (int i = c.block.first; i < c.block.end(); ++i) {
            // The share fields sit inside the landlord block but have no counterpart in the
            // landlord registry, so they are left out of the comparison.
            if (PropertyRecord::kOwnershipShare.contains(i))
                continue;
            const RegistryField &f = PropertyRecord::kFields[i];
            const int j = fieldIndexOfControl(c.registry, f.control);
            QVERIFY2(j >= 0, f.control.data());
            QCOMPARE(c.registry[j].width, f.width);
            QCOMPARE(c.registry[j].kind, f.kind);
            // Indexes must rise strictly, which proves the same order while allowing the registry
            // to have fields that the property does not copy.
            QVERIFY(j > previous);
            previous = j;
            ++matched;
        }
        // The count catches a block that lost or gained fields even when the remaining ones still
        // match.
        QCOMPARE(matched, c.expected);
    }
}

void TestRegistryRecords::textCutAndForeignCharacters() {
    MapCard card;
    card.texts[QStringLiteral("txtSessoCon01")] = QStringLiteral("MF");
    card.texts[QStringLiteral("txtCognomeCon01")] = QStringLiteral("Nguyễn");
    RecordBuffer record(TenantRecord::kLayout);
    // False reports that something was lost, but the record is filled in all the same: "MF" is cut
    // to the one-character field, and the letter that Windows-1252 lacks becomes a question mark.
    QVERIFY(!RecordMapping::fromCard(TenantRecord::kFields, card, record));
    QCOMPARE(record.field("sex"), QStringLiteral("M"));
    QCOMPARE(record.field("surname"), QStringLiteral("Nguy?n"));
}

void TestRegistryRecords::fitsField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fits");
    QTest::newRow("empty") << QString() << 250 << true;
    QTest::newRow("accented") << QStringLiteral("/home/anna/città/foto.jpg") << 250 << true;
    // The limit is inclusive: 250 characters fit a width of 250, and 251 do not.
    QTest::newRow("exactly the width") << QString(250, u'a') << 250 << true;
    QTest::newRow("one too many") << QString(251, u'a') << 250 << false;
    // The text has 2 + 250 + 1 = 253 characters but is measured after trimming, as fromCard stores
    // it, so it fits.
    QTest::newRow("blanks trimmed") << QStringLiteral("  ") + QString(250, u'a') + QStringLiteral(" ") << 250
                                    << true;
    // Length is not the only condition. This path is short, but its Greek letters have no
    // Windows-1252 code, so it would not survive storing.
    QTest::newRow("foreign character") << QStringLiteral("/home/anna/Ελλάδα.jpg") << 250 << false;
}

void TestRegistryRecords::fitsField() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QFETCH(bool, fits);
    QCOMPARE(RecordMapping::fitsField(text, width), fits);
}

// MapCard takes the place of a real window, so the tests need no GUI application. The moc output
// is included after this because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestRegistryRecords)
#include "tst_registryrecords.moc"
