#pragma once

#include "common/rtfdocument.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The seventeen landlord letters as data: one row per letter says everything that makes
// that letter different (its fields, the lines of its letter area, its Return order, its
// preview paragraphs and its RTF body). One window engine, one preview and one RTF frame
// are built from a row. Texts name fields between the document marks: ⟦txtLuogo⟧.
namespace Letters {

enum class FieldKind { Edit, DropDown, Province };

struct FieldDef {
    QString name;
    int maxLength = 0; // 0: no limit
    FieldKind kind = FieldKind::Edit;
    QString defaultText; // what the clear routine puts back
    QStringList items;   // drop-down choices
    bool bold = true;
    bool centred = false;
    bool upper = false; // trimmed and upper-cased at every key release
};

enum class Variant { P, V };            // place-and-date line and signature alignment
enum class Addressee { Tenant, Named }; // the tenant block, or an addressee typed in

struct LetterDef {
    QString key;
    QString windowClass;
    QString instance;
    QString link; // menu label
    QString icon; // menu icon
    QString menuText;
    QString title;
    QStringList titleLines; // as printed: two lines for three letters
    QString rtfFile;

    Variant variant;
    QString heading;           // above the addressee, on paper and in the file
    QString titleSegment;      // RTF
    QString salutationSegment; // RTF
    QString closingPar;        // RTF, the paragraph before the salutation
    bool bareProvince;         // RTF town lines without parentheses

    Addressee addressee;
    QString addresseeCaption; // above txtDestinatario on screen
    bool propertyBlock;       // the eight property fields of the named letters

    QList<FieldDef> fields;  // the letter's own fields
    QList<QStringList> area; // lines of the letter area: labels and ⟦fields⟧ in reading order
    QStringList returnOrder; // Return in the last field goes back to the first
    QStringList preview;     // body paragraphs, program markup
    QStringList body;        // RTF body segments
    bool parBetweenSegments; // a \par segment goes between each two body segments
};

// In the menu's order.
const QList<LetterDef> &letters();
const LetterDef *find(QAnyStringView key);

// Every field of a letter window: the shared blocks with the letter's own fields, an own
// field taking the place of a shared one of the same name.
QList<FieldDef> windowFields(const LetterDef &letter);

using Lookup = std::function<QString(const QString &name)>;

// The whole RTF document of a letter, from the window's values.
Rtf::Document rtfDocument(const LetterDef &letter, const Lookup &value);

// The preview and print objects, by name, with their texts (the program's markup; values
// escaped). The body carries the signature line.
QList<QPair<QString, QString>> reportTexts(const LetterDef &letter, const Lookup &value);

// The body object's text alone.
QString bodyText(const LetterDef &letter, const Lookup &value);

inline QString fieldMark(QStringView name) {
    return QChar(0x27E6) + name.toString() + QChar(0x27E7);
}

} // namespace Letters
