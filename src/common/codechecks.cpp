/*
 * Checks Italian tax codes, VAT numbers and IBANs as well as card numbers by their check digits or
 * characters, and words the answer for the user. The check functions at the end take the typed
 * text, test its length or that there is any, and answer Retry when that fails. Otherwise they
 * hand it to the arithmetic tests above them and answer Valid or Invalid. Those tests return plain
 * values and show nothing, and no state is kept between calls; the tables are constant.
 */
#include "common/codechecks.h"

#include "common/text.h"

#include <array>

namespace CodeChecks {

namespace {

const QString kParagraph = QStringLiteral("\r\n\r\n");

// Values of the characters '0'..'Z' in the odd and even positions of a tax code; the
// seven characters between the digits and the letters count as 0.
constexpr char16_t kFirstTableChar = u'0';
constexpr char16_t kLastTableChar = u'Z';
// Indexed by character minus '0', so 'A' is entry 17 and counts 1 here but 0 in the even table. An
// entry left out would still compile, with the end of the array filled with zeros, so the order
// and number of entries must be kept by hand.
constexpr std::array<int, 43> kOddValues{1,  0,  5,  7,  9, 13, 15, 17, 19, 21, // 0-9
                                         0,  0,  0,  0,  0, 0,  0,              // : ; < = > ? @
                                         1,  0,  5,  7,  9, 13, 15, 17, 19, 21, 2,
                                         4,  18, 20, 11, 3, 6,  8,  12, 14, 16, 10, // A-V
                                         22, 25, 24, 23};                           // W-Z
constexpr std::array<int, 43> kEvenValues{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,    // 0-9
                                          0,  0,  0,  0,  0,  0,  0,                // : ; < = > ? @
                                          0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                          10, 11, 12, 13, 14, 15, 16, 17, 18, 19, // A-T
                                          20, 21, 22, 23, 24, 25};                // U-Z
static_assert(kOddValues.size() == kLastTableChar - kFirstTableChar + 1);

// The code is the three digits found inside a VAT number; the name is UTF-8, since "Forlì" is not
// plain ASCII.
struct VatOffice {
    const char *code;
    const char *name;
};

constexpr VatOffice kVatOffices[] = {
    {"001", "Torino"},
    {"002", "Vercelli"},
    {"003", "Novara"},
    {"004", "Cuneo"},
    {"005", "Asti"},
    {"006", "Alessandria"},
    {"007", "Aosta"},
    {"008", "Imperia"},
    {"009", "Savona"},
    {"010", "Genova 1"},
    {"011", "La Spezia"},
    {"012", "Varese"},
    {"013", "Como"},
    {"014", "Sondrio"},
    {"015", "Milano 1"},
    {"016", "Bergamo"},
    {"017", "Brescia 1"},
    {"018", "Pavia"},
    {"019", "Cremona"},
    {"020", "Mantova"},
    {"021", "Bolzano"},
    {"022", "Trento"},
    {"023", "Verona"},
    {"024", "Vicenza"},
    {"025", "Belluno"},
    {"026", "Treviso"},
    {"027", "Venezia"},
    {"028", "Padova"},
    {"029", "Rovigo"},
    {"030", "Udine"},
    {"031", "Gorizia"},
    {"032", "Trieste"},
    {"033", "Piacenza"},
    {"034", "Parma"},
    {"035", "Reggio Emilia"},
    {"036", "Modena"},
    {"037", "Bologna 1"},
    {"038", "Ferrara"},
    {"039", "Ravenna"},
    {"040", "Forlì"},
    {"041", "Pesaro"},
    {"042", "Ancona"},
    {"043", "Macerata"},
    {"044", "Ascoli Piceno"},
    {"045", "Massa Carrara"},
    {"046", "Lucca"},
    {"047", "Pistoia"},
    {"048", "Firenze 1"},
    {"049", "Livorno"},
    {"050", "Pisa"},
    {"051", "Arezzo"},
    {"052", "Siena"},
    {"053", "Grosseto"},
    {"054", "Perugia"},
    {"055", "Terni"},
    {"056", "Viterbo"},
    {"057", "Rieti"},
    {"058", "Roma 1"},
    {"059", "Latina"},
    {"060", "Frosinone"},
    {"061", "Caserta"},
    {"062", "Benevento"},
    {"063", "Napoli 1"},
    {"064", "Avellino"},
    {"065", "Salerno"},
    {"066", "Aquila"},
    {"067", "Teramo"},
    {"068", "Pescara"},
    {"069", "Chieti"},
    {"070", "Campobasso"},
    {"071", "Foggia"},
    {"072", "Bari"},
    {"073", "Taranto"},
    {"074", "Brindisi"},
    {"075", "Lecce"},
    {"076", "Potenza"},
    {"077", "Matera"},
    {"078", "Cosenza"},
    {"079", "Catanzaro"},
    {"080", "Reggio Calabria"},
    {"081", "Trapani"},
    {"082", "Palermo"},
    {"083", "Messina"},
    {"084", "Agrigento"},
    {"085", "Caltanissetta"},
    {"086", "Enna"},
    {"087", "Catania"},
    {"088", "Ragusa"},
    {"089", "Siracusa"},
    {"090", "Sassari"},
    {"091", "Nuoro"},
    {"092", "Cagliari"},
    {"093", "Pordenone"},
    {"094", "Isernia"},
    {"095", "Oristano"},
    {"096", "Monza (Milano 2)"},
    {"097", "Prato (Firenze 2)"},
    {"098", "Brescia 2"},
    {"099", "Chiavari (Genova 2)"},
    {"100", "Roma 2"},
    {"101", "Bologna 2"},
    {"102", "Napoli 2"},
    {"120", "Bologna 2"},
    {"121", "Napoli 2"},
};
// The array takes its size from its rows, so this catches a row lost or added by accident; a
// deliberate change must update the number too.
static_assert(std::size(kVatOffices) == 104);

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

// Adds up the table values of the first fifteen characters and compares the sixteenth with the
// letter the sum gives. Lower case is accepted, as the code is raised to upper case first. Only
// the check character is verified, not that letters and digits stand where a tax code has them.
bool taxCodeCheckCharacterOk(QStringView code) {
    const QString upper = Text::upperAscii(code);
    if (upper.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = upper[i].unicode();
        // This bound keeps the index below within 0 to 42, the extent of both tables.
        if (c < kFirstTableChar || c > kLastTableChar)
            return false;
        const int index = c - kFirstTableChar;
        // Positions are counted from 1: the odd ones are at even indexes.
        sum += i % 2 == 0 ? kOddValues[index] : kEvenValues[index];
    }
    // The remainder picks one of 26 letters: a sum of 27 leaves 1 and asks for 'B'. A sixteenth
    // character that is no letter can never match.
    return upper[15] == QChar(u'A' + sum % 26);
}

// The first ten digits are summed, every second one doubled and reduced to the sum of its own
// digits, and the eleventh must bring the total to a multiple of ten. For 12345678903 the plain
// digits give 25 and the doubled ones 4 + 8 + 3 + 7 + 0 = 22; 47 asks for a final 3.
bool vatNumberOk(QStringView text) {
    if (text.size() != 11 || !Text::isDigits(text))
        return false;
    int sum = 0;
    for (int i = 0; i < 10; ++i) {
        const int d = text[i].unicode() - u'0';
        if (i % 2 == 0) {
            sum += d;
        } else {
            const int doubled = 2 * d;
            sum += doubled / 10 + doubled % 10;
        }
    }
    // The outer remainder matters when the sum is already a multiple of ten: 10 - 0 would be 10,
    // which no single digit equals, and becomes 0.
    const int check = (10 - sum % 10) % 10;
    return text[10].unicode() - u'0' == check;
}

// Searches the table from the top for an exact match of the code, leading zeros included; a code
// not listed gives a null string.
QString vatOfficeName(QStringView code) {
    for (const VatOffice &office : kVatOffices) {
        if (code == QLatin1StringView(office.code))
            return QString::fromUtf8(office.name);
    }
    return QString();
}

// Gives the IBAN's number modulo 97, which is 1 for a correct one. Text that cannot be turned into
// a number gives 0, which callers can treat like any other wrong remainder. Spaces count as such
// text, so they must be removed before the call.
int ibanRemainder(QStringView text) {
    QString t = Text::upperAscii(text);
    const qsizetype iban = t.indexOf(QStringLiteral("IBAN"));
    if (iban >= 0)
        t.remove(iban, 4);
    // The country letters and check digits go to the end, as the IBAN rule wants, so the first
    // occurrence of the word "IBAN" has to be taken out before the first four characters are
    // counted off.
    t = t.mid(4) + t.left(4);

    QString digits;
    digits.reserve(t.size() * 2);
    for (QChar c : t) {
        // A letter becomes two digits, 'A' 10 up to 'Z' 35, which is why twice the length is
        // reserved.
        if (c >= u'A' && c <= u'Z')
            digits += QString::number(c.unicode() - u'A' + 10);
        else if (isDigit(c))
            digits += c;
        else
            return 0; // not a number
    }
    if (digits.isEmpty())
        return 0;

    // Nine digits at a time keeps every chunk within a 32-bit integer.
    int remainder = 0;
    qsizetype at = 0;
    QString chunk = digits.left(9);
    at = chunk.size();
    for (;;) {
        bool ok = false;
        const qint64 value = chunk.toLongLong(&ok);
        if (!ok)
            return 0;
        remainder = int(value % 97);
        if (at >= digits.size())
            break;
        // The remainder is put in front of the next digits, which equals carrying on a long
        // division. If the first chunk is 123456789, it leaves 39, so the next one is "39" and
        // seven more digits; a one-digit remainder leaves room for eight.
        chunk = QString::number(remainder);
        const qsizetype take = 9 - chunk.size();
        chunk += digits.mid(at, take);
        at += take;
    }
    return remainder;
}

bool ibanOk(QStringView text) {
    QString compact = text.toString();
    compact.remove(u' ');
    return ibanRemainder(compact) == 1;
}

// The limit of 20 counts characters before the separators are dropped: sixteen digits in four
// groups take 19 with their separators and fit, while digits after the twentieth character are
// ignored.
QString cardDigits(QStringView text) {
    QString digits;
    for (QChar c : text.left(20)) {
        if (isDigit(c))
            digits += c;
    }
    return digits;
}

// Works from the right, because the last digit is the check digit and must stay undoubled whatever
// the length. For "18" the 8 counts as it is and the 1 as 2, giving 10, which passes.
bool luhnOk(QStringView digits) {
    if (digits.isEmpty())
        return false;
    int sum = 0;
    bool doubled = false;
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (!isDigit(digits[i]))
            return false;
        int d = digits[i].unicode() - u'0';
        if (doubled) {
            d *= 2;
            // Taking 9 away equals adding the two digits of the product: 8 doubled is 16, and both
            // ways give 7.
            if (d > 9)
                d -= 9;
        }
        sum += d;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

// Goes by the first digit alone, except that 3 is shared by several networks and needs the second
// digit too. A null string means no known network, as for 32, 39 or a lone 3; checkCard relies on
// that.
QString cardNetwork(QStringView digits) {
    if (digits.isEmpty())
        return QString();
    switch (digits[0].unicode()) {
    case u'3': {
        const QStringView two = digits.left(2);
        if (two == u"30" || two == u"36" || two == u"38")
            return QStringLiteral("Diner's Club / Carte Blanche");
        if (two == u"34" || two == u"37")
            return QStringLiteral("American Express");
        if (two == u"31" || two == u"33" || two == u"35")
            return QStringLiteral("JCB");
        return QString();
    }
    case u'4':
        return QStringLiteral("Visa");
    case u'5':
        return QStringLiteral("MasterCard");
    case u'6':
        return QStringLiteral("Discover");
    default:
        return QString();
    }
}

// One button serves both codes: a field holding only digits, blanks around it aside, is taken for
// a VAT number, whatever its length.
Route routeTaxCodeButton(QStringView fieldText) {
    return Text::isDigits(Text::trim(fieldText)) ? Route::VatNumber : Route::TaxCode;
}

Verdict checkTaxCode(QStringView text) {
    const QString code = Text::upperAscii(text);
    if (code.size() != 16)
        return {Verdict::Retry,
                QStringLiteral(
                    "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.")};
    if (taxCodeCheckCharacterOk(code))
        return {Verdict::Valid, QStringLiteral("Il codice fiscale digitato è VALIDO.")};
    return {Verdict::Invalid, QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.")};
}

Verdict checkVatNumber(QStringView text) {
    const QString number = Text::upperAscii(text);
    if (number.size() != 11)
        return {Verdict::Retry,
                QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.")};
    // The length and digits are confirmed by now, so the eighth to tenth digits, the office code,
    // can be cut out without a further check.
    if (vatNumberOk(number))
        return {Verdict::Valid, QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.") +
                                    kParagraph +
                                    QStringLiteral("E' stato rilasciato dall'Ufficio IVA del Comune di ") +
                                    vatOfficeName(QStringView(number).mid(7, 3)) + u'.'};
    return {
        Verdict::Invalid,
        QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!") + kParagraph +
            QStringLiteral("Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha "
                           "rilasciato.")};
}

Verdict checkIban(QStringView text) {
    const QString iban = Text::trim(text);
    if (iban.size() != 27)
        return {Verdict::Retry,
                QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.")};
    if (ibanOk(iban))
        return {Verdict::Valid, QStringLiteral("L'IBAN digitato è VALIDO.")};
    return {Verdict::Invalid, QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!")};
}

Verdict checkCard(QStringView text) {
    const QString number = Text::trim(text);
    if (number.isEmpty())
        return {Verdict::Retry, QStringLiteral("Attenzione: immettere il numero di carta di credito prima di "
                                               "premere il pulsante di controllo.")};
    // Only the test and the network see the bare digits; the answer repeats the number as it was
    // typed, with its separators.
    const QString digits = cardDigits(number);
    // A number that passes the test but names no known network is no card we can name:
    // it gets the same warning as a wrong number rather than no answer at all.
    const QString network = luhnOk(digits) ? cardNetwork(digits) : QString();
    if (!network.isEmpty())
        return {Verdict::Valid, QStringLiteral("Il numero di carta di credito ") + number +
                                    QStringLiteral(" risulta valido.") + kParagraph +
                                    QStringLiteral("La carta di credito è del tipo ") + network + u'.'};
    return {Verdict::Invalid,
            QStringLiteral("Attenzione: il numero digitato risulta ERRATO!") + kParagraph +
                QStringLiteral(
                    "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.")};
}

} // namespace CodeChecks
