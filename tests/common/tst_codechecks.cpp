/*
 * Pins the verdict kinds and Italian messages of the tax code, VAT number, IBAN and payment card
 * checks, and the choice of check for a shared input field. Each _data slot fills a table, and Qt
 * Test runs the slot of the same name once per row. The slots without a table cover full message
 * texts and helper functions. In these tables Retry marks input of the wrong length, while Invalid
 * marks input that was examined and failed.
 */
#include "common/codechecks.h"

#include <QTest>

using CodeChecks::Verdict;

// addColumn and QFETCH carry these enums through Qt's meta-type system. The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(CodeChecks::Verdict::Kind)
Q_DECLARE_METATYPE(CodeChecks::Route)

class TestCodeChecks : public QObject {
    Q_OBJECT
private slots:
    void taxCode_data();
    void taxCode();
    void vatNumber_data();
    void vatNumber();
    void vatMessages();
    void iban_data();
    void iban();
    void ibanFunctions();
    void card_data();
    void card();
    void cardMessages();
    void route_data();
    void route();
};

void TestCodeChecks::taxCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<Verdict::Kind>("kind");
    QTest::newRow("valid") << "RSSMRA80A01H501U" << Verdict::Valid;
    QTest::newRow("valid 2") << "BNCGVN75L15F205G" << Verdict::Valid;
    // The sum here is 155, and 155 mod 26 is 25, the highest remainder, so this row reaches the
    // last letter of the range.
    QTest::newRow("valid, check letter Z") << "MRTMTT25D09F205Z" << Verdict::Valid;
    QTest::newRow("lower case") << "rssmra80a01h501u" << Verdict::Valid;
    // Only the last character is lower case, so the comparison of the check letter must ignore
    // case as well as the table lookups.
    QTest::newRow("lower-case check letter") << "VRDLCU62S41L219l" << Verdict::Valid;
    // The first fifteen characters sum to 98 under the odd and even position values, and 98 mod 26
    // is 20, which is U when A counts as 0. V would need 21.
    QTest::newRow("wrong check letter") << "RSSMRA80A01H501V" << Verdict::Invalid;
    QTest::newRow("check letter a digit") << "RSSMRA80A01H5010" << Verdict::Invalid;
    // Qt Test decodes the literal as UTF-8, so À is one character and the length stays 16. Counted
    // as two bytes it would give 17 and the verdict Retry.
    QTest::newRow("accented letter") << "RSSMRÀ80A01H501U" << Verdict::Invalid;
    QTest::newRow("hyphen") << "RSS-RA80A01H501U" << Verdict::Invalid;
    QTest::newRow("blank inside") << "RSS RA80A01H501U" << Verdict::Invalid;
    // The euro sign has code 8364, so using it as an offset into a table of letters or digits
    // would read out of bounds. It must be rejected before any lookup.
    QTest::newRow("far outside the tables") << QStringLiteral("RSSMRA80A01H50\u20acU") << Verdict::Invalid;
    QTest::newRow("fifteen") << "RSSMRA80A01H501" << Verdict::Retry;
    // The extra character is not cut off: the first sixteen form a valid code, yet the length
    // decides first.
    QTest::newRow("seventeen, as a caller passed it") << "RSSMRA80A01H501UX" << Verdict::Retry;
    QTest::newRow("empty") << "" << Verdict::Retry;
}

void TestCodeChecks::taxCode() {
    QFETCH(QString, code);
    QFETCH(Verdict::Kind, kind);
    const Verdict v = CodeChecks::checkTaxCode(code);
    QCOMPARE(v.kind, kind);
    switch (kind) {
    case Verdict::Valid:
        QCOMPARE(v.message, QStringLiteral("Il codice fiscale digitato è VALIDO."));
        break;
    case Verdict::Invalid:
        QCOMPARE(v.message, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."));
        break;
    case Verdict::Retry:
        QCOMPARE(v.message,
                 QStringLiteral(
                     "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."));
        break;
    }
}

void TestCodeChecks::vatNumber_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<Verdict::Kind>("kind");
    QTest::addColumn<QString>("office");
    // The first ten digits give a Luhn sum of 23, so the check digit must be 7. The eighth to
    // tenth digits, 015, select the office.
    QTest::newRow("Milano 1") << "01234560157" << Verdict::Valid << "Milano 1";
    QTest::newRow("Milano 1 again") << "07431100150" << Verdict::Valid << "Milano 1";
    QTest::newRow("Napoli 1") << "12345670637" << Verdict::Valid << "Napoli 1";
    // Neighbouring codes lead to different offices: 101 and 120 to Bologna 2, 102 and 121 to
    // Napoli 2. The leading zeros just pad the number to eleven digits.
    QTest::newRow("101 Bologna 2") << "00000001016" << Verdict::Valid << "Bologna 2";
    QTest::newRow("120 Bologna 2") << "00000001206" << Verdict::Valid << "Bologna 2";
    QTest::newRow("102 Napoli 2") << "00000001024" << Verdict::Valid << "Napoli 2";
    QTest::newRow("121 Napoli 2") << "00000001214" << Verdict::Valid << "Napoli 2";
    // Validity rests on the check digit, not on the office table, so an unlisted code still gives
    // Valid with an empty office name.
    QTest::newRow("103 not in the table") << "00000001032" << Verdict::Valid << "";
    QTest::newRow("122 not in the table") << "11111111222" << Verdict::Valid << "";
    QTest::newRow("wrong check digit") << "01234560158" << Verdict::Invalid << "";
    // This row and the next have eleven characters, so they pass the length test and fail on
    // content, which makes them Invalid and not Retry.
    QTest::newRow("letter") << "0123456015A" << Verdict::Invalid << "";
    QTest::newRow("blank") << "0123456 157" << Verdict::Invalid << "";
    QTest::newRow("ten digits") << "0123456015" << Verdict::Retry << "";
    QTest::newRow("empty") << "" << Verdict::Retry << "";
}

void TestCodeChecks::vatNumber() {
    QFETCH(QString, number);
    QFETCH(Verdict::Kind, kind);
    QFETCH(QString, office);
    QCOMPARE(CodeChecks::checkVatNumber(number).kind, kind);
    // The yes/no form must agree with the full check, with Invalid and Retry both giving false.
    QCOMPARE(CodeChecks::vatNumberOk(number), kind == Verdict::Valid);
    // The office column is compared for valid numbers alone; the empty names in the other rows are
    // placeholders.
    if (kind == Verdict::Valid)
        QCOMPARE(CodeChecks::vatOfficeName(QStringView(number).mid(7, 3)), office);
}

void TestCodeChecks::vatMessages() {
    QCOMPARE(CodeChecks::checkVatNumber(u"01234560157").message,
             QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                            "E' stato rilasciato dall'Ufficio IVA del Comune di Milano 1."));
    QCOMPARE(CodeChecks::checkVatNumber(u"00000001032").message,
             QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                            "E' stato rilasciato dall'Ufficio IVA del Comune di ."));
    QCOMPARE(CodeChecks::checkVatNumber(u"01234560158").message,
             QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                            "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                            "rilasciato."));
    QCOMPARE(CodeChecks::checkVatNumber(u"123").message,
             QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."));
    QCOMPARE(CodeChecks::vatOfficeName(u"040"), QStringLiteral("Forlì"));
    QCOMPARE(CodeChecks::vatOfficeName(u"096"), QStringLiteral("Monza (Milano 2)"));
    // The code must have all three digits: 15 is not padded to 015, which would be Milano 1.
    QCOMPARE(CodeChecks::vatOfficeName(u"15"), QString());
}

void TestCodeChecks::iban_data() {
    QTest::addColumn<QString>("iban");
    QTest::addColumn<Verdict::Kind>("kind");
    QTest::newRow("valid") << "IT60X0542811101000000123456" << Verdict::Valid;
    QTest::newRow("lower case") << "it60x0542811101000000123456" << Verdict::Valid;
    // Blanks are trimmed at both ends before the length is measured; those inside are kept and
    // counted.
    QTest::newRow("blanks around") << "  IT60X0542811101000000123456 " << Verdict::Valid;
    QTest::newRow("wrong account digit") << "IT60X0542811101000000123457" << Verdict::Invalid;
    QTest::newRow("wrong check digits") << "IT02L1234512345123456789012" << Verdict::Invalid;
    QTest::newRow("accented letter") << "IT60X054281110100000012345é" << Verdict::Invalid;
    QTest::newRow("hyphen") << "IT60X05428111010000-0123456" << Verdict::Invalid;
    // The six inner blanks bring the 27 characters to 33, so the length test answers before the
    // remainder is computed.
    QTest::newRow("in groups of four") << "IT60 X054 2811 1010 0000 0123 456" << Verdict::Retry;
    QTest::newRow("empty") << "" << Verdict::Retry;
}

void TestCodeChecks::iban() {
    QFETCH(QString, iban);
    QFETCH(Verdict::Kind, kind);
    const Verdict v = CodeChecks::checkIban(iban);
    QCOMPARE(v.kind, kind);
    const QString expected = kind == Verdict::Valid ? QStringLiteral("L'IBAN digitato è VALIDO.")
                             : kind == Verdict::Invalid
                                 ? QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!")
                                 : QStringLiteral("Attenzione: l'IBAN deve essere composto "
                                                  "da 27 caratteri alfanumerici.");
    QCOMPARE(v.message, expected);
}

void TestCodeChecks::ibanFunctions() {
    // A correct IBAN leaves remainder 1. This one has 22 characters, so the 27-character rule
    // belongs to checkIban and not to the remainder.
    QCOMPARE(CodeChecks::ibanRemainder(u"DE89370400440532013000"), 1);
    // The check digits end up last in the number being divided, so raising them by 40 raises the
    // remainder by 40: 58 + 40 = 98, which leaves 1. The matching check digits would be 42, not
    // 02.
    QCOMPARE(CodeChecks::ibanRemainder(u"IT02L1234512345123456789012"), 58);
    // Unlike checkIban, this function accepts a leading IBAN label and blanks between the groups.
    QVERIFY(CodeChecks::ibanOk(u"IBAN IT60 X054 2811 1010 0000 0123 456"));
    // Empty text leaves 0, which differs from the passing value 1.
    QCOMPARE(CodeChecks::ibanRemainder(u""), 0);
    // A no-break space is not dropped the way an ordinary blank is, so an otherwise correct IBAN
    // fails.
    QVERIFY(!CodeChecks::ibanOk(u"IT60X0542811101000000123456\u00a0"));
}

void TestCodeChecks::card_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("network"); // empty: the ERRATO warning
    QTest::newRow("Visa") << "4111111111111111"
                          << "Visa";
    QTest::newRow("MasterCard") << "5555555555554444"
                                << "MasterCard";
    QTest::newRow("American Express 37") << "378282246310005"
                                         << "American Express";
    QTest::newRow("Discover") << "6011111111111117"
                              << "Discover";
    QTest::newRow("Diners 30") << "30569309025904"
                               << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 36") << "36227206271667"
                               << "Diner's Club / Carte Blanche";
    QTest::newRow("Diners 38") << "38520000023237"
                               << "Diner's Club / Carte Blanche";
    QTest::newRow("JCB 35") << "3530111333300000"
                            << "JCB";
    // JCB is accepted for 31, 33 and 35 here, while 32 further down is refused, so the second
    // digit matters and 3 alone is not enough.
    QTest::newRow("JCB 31") << "3112345678901230"
                            << "JCB";
    QTest::newRow("JCB 33") << "3312345678901238"
                            << "JCB";
    QTest::newRow("separators skipped") << "4111-1111-1111-1111"
                                        << "Visa";
    // The grouped number takes 19 characters and the blank is the twentieth, so the 9 falls
    // outside. Counting it would break the Luhn sum.
    QTest::newRow("after 20 characters ignored") << "4111 1111 1111 1111 9"
                                                 << "Visa";
    QTest::newRow("Luhn fails") << "4111111111111112"
                                << "";
    // This and the other rows named after their first digits pass Luhn; for example, this one sums
    // to 40. They are refused because the prefix matches no accepted network.
    QTest::newRow("begins with 2") << "2223003122003222"
                                   << "";
    QTest::newRow("begins with 32") << "3212345678901239"
                                    << "";
    QTest::newRow("begins with 39") << "3912345678901232"
                                    << "";
    QTest::newRow("begins with 9") << "9111111111111110"
                                   << "";
    QTest::newRow("begins with 1") << "1234567890123452"
                                   << "";
    QTest::newRow("begins with 7") << "7012345678901232"
                                   << "";
    // With no digits the Luhn sum is 0, a multiple of ten, so the sum alone would let this
    // through. Text without digits is Invalid, whereas blank input is Retry.
    QTest::newRow("no digits") << "abc"
                               << "";
}

void TestCodeChecks::card() {
    QFETCH(QString, number);
    QFETCH(QString, network);
    const Verdict v = CodeChecks::checkCard(number);
    QCOMPARE(v.kind, network.isEmpty() ? Verdict::Invalid : Verdict::Valid);
    // Only the ending is compared, because the message also quotes the number. cardMessages checks
    // a whole text.
    if (!network.isEmpty())
        QVERIFY2(v.message.endsWith(QStringLiteral("La carta di credito è del tipo ") + network + u'.'),
                 qPrintable(v.message));
}

void TestCodeChecks::cardMessages() {
    // The message quotes the number without the surrounding blanks.
    QCOMPARE(CodeChecks::checkCard(u" 4111111111111111 ").message,
             QStringLiteral("Il numero di carta di credito 4111111111111111 risulta valido.\r\n\r\n"
                            "La carta di credito è del tipo Visa."));
    QCOMPARE(
        CodeChecks::checkCard(u"3212345678901239").message,
        QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                       "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."));
    const Verdict empty = CodeChecks::checkCard(u"   ");
    QCOMPARE(empty.kind, Verdict::Retry);
    QCOMPARE(empty.message,
             QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere "
                            "il pulsante di controllo."));
}

void TestCodeChecks::route_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<CodeChecks::Route>("route");
    // A test that all characters are digits holds trivially for empty text, so emptiness needs its
    // own condition to reach TaxCode.
    QTest::newRow("empty") << "" << CodeChecks::Route::TaxCode;
    QTest::newRow("blanks only") << "   " << CodeChecks::Route::TaxCode;
    QTest::newRow("eleven digits") << "01234560157" << CodeChecks::Route::VatNumber;
    // Length plays no part in routing: four digits still go to the VAT check, which answers Retry
    // for a wrong length.
    QTest::newRow("digits with blanks around") << " 0123 " << CodeChecks::Route::VatNumber;
    QTest::newRow("personal code") << "RSSMRA80A01H501U" << CodeChecks::Route::TaxCode;
    QTest::newRow("one letter") << "0123456015A" << CodeChecks::Route::TaxCode;
    QTest::newRow("blank inside") << "0123 456" << CodeChecks::Route::TaxCode;
    // QChar::isDigit accepts these Arabic-Indic digits, so routing has to compare with 0 to 9
    // instead.
    QTest::newRow("other script's digits") << QStringLiteral("\u0661\u0662") << CodeChecks::Route::TaxCode;
}

void TestCodeChecks::route() {
    QFETCH(QString, field);
    QFETCH(CodeChecks::Route, route);
    QCOMPARE(CodeChecks::routeTaxCodeButton(field), route);
}

// Runs the tests under a QCoreApplication, without a GUI. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestCodeChecks)
#include "tst_codechecks.moc"
