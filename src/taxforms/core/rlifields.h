#pragma once

#include "common/recordlayout.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

// The RLI registration model: one field table, in record order, from which the record of
// RLI.pro, the editor's fields (their sections, Return loops, key rules and highlight
// frames) and the printed objects of the four form pages are all made.
namespace Rli {

// How a field is printed on the form.
enum class PrintKind {
    None,       // not printed (the filing date)
    Boxes,      // one character a box, from the left
    DateBoxes,  // eight boxes: the digits of "dd/mm/yyyy" by their place
    SmallValue, // a short code or sequence number, whole, in a small font
    Value,      // a short value, whole
    TextLine,   // a name, town or street, whole, left-aligned
    Euro,       // the euro (or integer) part of an amount, right-aligned
    Cents,      // the cents (or decimal) part, left-aligned
    Mark,       // "X" for a ticked check box
};

struct FieldDef {
    QString name;          // the record field
    int width;             // bytes of text after the length byte; also the edit's maximum length
    QString control;       // the editor control: "txt..." edit, "chk..." check box
    bool flag;             // a yes/no flag stored "Sì" or "No"
    char quadro;           // 'H' the header above the quadri, 'A'..'E'
    int section;           // 1..3 inside Quadro A and B; 0 the header row of Quadro A, the header, C, D, E
    bool upper;            // trimmed and upper-cased (a-z) at every key release
    bool digits;           // digits and the editing keys only
    QString standingFrame; // the orange frame that always stands around it ("" for a yellow one)
    int page;              // 1..4: the first page it prints on; 0 not printed
    PrintKind print;
    int boxes;       // box count for Boxes and DateBoxes, else 1
    int order;       // place in its section: the Return loop of the edits, the layout of all
    QString caption; // the label the editor shows (a check box's own text)

    bool hasHighlight() const { return !flag && standingFrame.isEmpty(); }
    // The highlight frame's name: "eff" in place of "txt".
    QString frameName() const { return QStringLiteral("eff") + control.mid(3); }
};

// The 267 fields, in record order.
const QList<FieldDef> &fields();

inline constexpr int kFieldCount = 267;
inline constexpr int kRecordSize = 2330;
inline const QString kArchiveFile = QStringLiteral("RLI.pro");

// The fixed-record layout of RLI.pro, built from fields().
using RecordLayout = std::span<const ::FieldDef>;
const RecordLayout &layout();

// Index in fields() of the field a control edits; -1 if none.
int indexOf(QStringView control);

// A section of the editor: the fields whose quadro and section match.
struct Section {
    char quadro;
    int section;
};
// The ten sections in screen order: the header, Quadro A's header row and sections I-III,
// Quadro B's sections I-II, Quadri C, D and E.
QList<Section> sections();
// The fields of a section, by their order in it.
QList<FieldDef> sectionFields(char quadro, int section);

// Flags are stored as one of these two.
inline const QString kYes = QStringLiteral("Sì");
inline const QString kNo = QStringLiteral("No");

} // namespace Rli
