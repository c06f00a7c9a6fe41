#pragma once

#include "common/rtfdocument.h"

#include <QList>
#include <QString>
#include <QStringList>

// The contract windows and their documents as data. A kind row says everything that makes
// one contract window different (names, heading, fields in Return order, options); one
// window engine builds any of them. A document is a template: segments written one after the
// other, fixed RTF text with the window's controls named between the document marks
// (⟦txtLuogo⟧); one RTF engine fills it with the trimmed, escaped values.
namespace Contracts {

inline const QString kWindowTitle = QStringLiteral(" Casalvo 2.0 - Contratti di locazione");
inline const QString kPlaceSection = QStringLiteral("Contratti Locazione");

// The questions of the export of a lease; the termination and the handover report ask
// their own.
inline const QString kLeaseConfirm = QStringLiteral(
    "Questa procedura esporterà il contratto di locazione in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
inline const QString kLeaseDone = QStringLiteral(
    "Il file del contratto di locazione è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");

enum class FieldKind { Edit, Province };

struct FieldDef {
    QString name;
    QString caption;   // in front of the field
    QString spoken;    // what a screen reader says for it, where the caption does not tell it
                       // apart in its block (a province, "Dal" .. "al"); else the caption
    int maxLength = 0; // 0: the edit's default limit
    FieldKind kind = FieldKind::Edit;
    QString section;     // "locatore", "conduttore", "utilizzo", "immobile", "contratto", "firma"
    QString after;       // words after the field ("giorni.")
    QString initial;     // text after clearing
    bool upper = false;  // trimmed and upper-cased after every key release
    bool beside = false; // on the line of the field before, its caption (if any) in front
    bool read = true;    // false: filled and cleared like the others, but no document reads it
};

// A check box whose wording reaches the document through a hidden label.
struct OptionDef {
    QString check;
    QString caption;
    QString label;
    QString ticked;
    QString unticked;
};

// One contract kind, all that makes it different: its menu entry, its window, its
// document and the questions of its export.
struct KindDef {
    QString key;      // "con_diverso": export, property and tenant searches
    QString menuKey;  // "diverso"
    QString link;     // the menu's link label; its picture is "cmd" and the rest of the name
    QString linkText; // the menu's words
    QString windowClass;
    QString instance;
    QString heading;
    QString file;         // in the program's folder, replaced at every export
    QString templateName; // the document's wording in src/contracts/templates
    QString confirm = kLeaseConfirm;
    QString done = kLeaseDone;
    bool documentImport = false; // impDocumento beside txtDocumento
    QString useHint{};           // beside txtUtilizzo
    QString termsFootnote{};     // at the foot of the terms
    // The frames' titles: the free loan names its parties otherwise, the business lease
    // its premises.
    QString landlordTitle = QStringLiteral("Locatore");
    QString tenantTitle = QStringLiteral("Conduttore");
    QString premisesTitle = QStringLiteral("Immobile");
    QList<OptionDef> options{};
    QList<FieldDef> fields{}; // in Return order; txtData returns to the first

    // The document's segments, its template read at the first export and kept.
    const QStringList &segments() const;
};

// The contract kinds, in the menu's order.
const QList<KindDef> &kinds();
const KindDef *findKind(QStringView key);
// The export window's choice: the kind whose key equals the trimmed caller key
// (case-sensitive), or null.
const KindDef *dispatchFor(QStringView callerKey);

// The province codes the drop-downs propose.
const QStringList &provinces();

using Lookup = Rtf::Lookup;

// The bytes of a document: each segment one segment, values trimmed and escaped.
Rtf::Document compose(const QStringList &segments, const Lookup &value);
// The controls a template reads, in order of first use, each once.
QStringList controlsRead(const QStringList &segments);

// The help of the contracts, for the menu and every window.
QString helpTitle();
QString helpText();

} // namespace Contracts
