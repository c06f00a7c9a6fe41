#pragma once

#include "common/rtfdocument.h"
#include "common/templatetext.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

// The seventeen landlord letters as data: one row per letter says what makes that letter's
// window different (its fields, its Return order); its wording is the template file named by
// its key, in src/correspondence/templates: the lines of its letter area (part "screen"),
// its preview paragraphs ("preview") and its RTF document ("document", with the letter frame
// every letter shares). One window engine, one preview and one RTF engine are built from a
// row. Texts name fields between the document marks: ⟦txtLuogo⟧.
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
    QString heading;   // above the addressee, on paper and in the file
    bool bareProvince; // RTF town lines without parentheses

    Addressee addressee;
    QString addresseeCaption; // above txtDestinatario on screen
    bool propertyBlock;       // the eight property fields of the named letters

    QList<FieldDef> fields;     // the letter's own fields
    QList<QStringList> area;    // lines of the letter area: labels and ⟦fields⟧ in reading order
    QStringList ownReturnOrder; // after the shared blocks' fields (returnOrder())
    QStringList preview;        // body paragraphs, program markup
};

// In the menu's order.
const QList<LetterDef> &letters();
const LetterDef *find(QAnyStringView key);

// Every field of a letter window: the shared blocks with the letter's own fields, an own
// field taking the place of a shared one of the same name.
QList<FieldDef> windowFields(const LetterDef &letter);

// The Return order: the shared blocks (sender, addressee, place and date, contract
// reference or declarant), then the letter's own order. Return in the last field goes back
// to the first.
QStringList returnOrder(const LetterDef &letter);

inline const QString kTemplateFolder = QStringLiteral(":/correspondence/templates");
// The same folder in the sources, as the faults are named to whoever corrects the wording.
inline const QString kTemplateSourceFolder = QStringLiteral("src/correspondence/templates");

// A part of the letter's template, "screen" or "preview": its lines as written, shared
// wording read in.
QStringList templatePart(const QString &key, const QString &section);
// A line of the letter area as the window lays it out: the words before a field, the field
// (⟦txtArt⟧), the words after it, each trimmed; blanks between them are the window's.
QStringList areaItems(QStringView line);

// The letter's RTF template, its frame read for this letter's layout, as segments.
const QStringList &templateSegments(const LetterDef &letter);
// The layout flags a letter's template is read with, and the texts its ⟦#name⟧ marks take
// from the row.
QStringList templateFlags(const LetterDef &letter);
QHash<QString, QString> templateTexts(const LetterDef &letter);
// How the letter's RTF template is read: its flags and texts, as a Windows-1252 document.
TemplateText::Reading templateReading(const LetterDef &letter);

// Every fault met reading each letter's template in `folder` as the program reads it (its
// screen text, its preview and its RTF document), and every file of the folder that none of
// them reads, each fault once ("cedolare.txt, riga 12: ...", the file named within the
// folder). The build refuses the sources' templates with any.
QStringList templateFaults(const QString &folder = kTemplateFolder);

// What a word processor shows of RTF text: control words and their delimiting blank
// dropped, the bullet as its character.
QString visibleText(QString rtf);

// The faults of a letter's part `part` ("screen", "preview" or "document"), read whole, as
// `e`, after its closing greeting: a part without one, and every line standing between the
// greeting (the part's first line that greets) and the signature, whatever its words, each
// named where it was written ("shared/nota.txt, riga 1 (incluso da cedolare.txt, riga 27):
// una riga dopo i saluti finali ..."); and a line of a shared wording taken for the greeting
// with another greeting after it, named itself ("shared/nota.txt, riga 1 (incluso da
// visita.txt, riga 29): una riga di un testo condiviso che dice "saluti" ..."), the
// greeting then being the one after it. templateFaults() has them all.
QStringList greetingFaults(const QString &key, const QString &part, const TemplateText::Expansion &e);

using Lookup = std::function<QString(const QString &name)>;

// The whole RTF document of a letter, from the window's values.
Rtf::Document rtfDocument(const LetterDef &letter, const Lookup &value);

// The preview and print objects, by name, with their texts (the program's markup; values
// escaped). The body carries the signature line.
QList<QPair<QString, QString>> reportTexts(const LetterDef &letter, const Lookup &value);

// The body object's text alone.
QString bodyText(const LetterDef &letter, const Lookup &value);

// How a screen reader names each field of the letter area, by field name: the words of the
// sentence that lead to it ("Conduttore dell'immobile in data"), or, where those are fewer
// than three or only articles and prepositions ("il", "in data", "euro"), lead to another
// field as well, or where the field stands straight after another, what the field holds
// ("Data di nascita del Locatore").
QHash<QString, QString> areaFieldNames(const LetterDef &letter);
// The words of the sentence that a text of the letter area ends, as they lead to a field
// after it: from the start of its last sentence, without the punctuation that joins it to
// the field before ("e residente a" of ", e residente a"). Empty when the text holds none.
QString sentenceLeadingTo(const QString &text);
// Whether words before a field say what it holds: three words at least, not all of them
// articles or prepositions.
bool wordsNameAField(const QString &words);

inline QString fieldMark(QStringView name) {
    return QChar(0x27E6) + name.toString() + QChar(0x27E7);
}
// An item of areaItems() that is a field's mark, and the field it names.
inline bool isFieldMark(QStringView item) {
    return item.size() > 2 && item.front() == QChar(0x27E6) && item.back() == QChar(0x27E7);
}
inline QString markedField(QStringView item) {
    return item.mid(1, item.size() - 2).toString();
}

} // namespace Letters
