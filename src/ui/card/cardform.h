#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class Form;
class QAbstractButton;
class QWidget;

// A card's fields are laid out from data: rows of cells, each cell a caption above its
// control, with the control's picture buttons beside it. The controls themselves come
// from the form's field table (names, captions, widths, kinds).

struct CardCell {
    QString name;             // the cell's control
    int chars = -1;           // width in characters; 0 takes the free room; -1 follows the field width
    QStringList buttons = {}; // picture buttons right after the control
    QString joined = {};      // a second control on the same line (cents, second part of a code)
    QString separator = {};   // text between the two controls ("," or "/")
    QString suffix = {};      // text after the controls
    QString caption = {};     // replaces the field's caption
    // What a screen reader says for the control where its caption does not tell it apart
    // ("Prov." twice on a card); the caption then stays on the screen only.
    QString spoken = {};
};
using CardRow = QList<CardCell>;

struct CardBlock {
    QList<CardRow> rows;
    bool framed = false;   // drawn in a box of its own
    QList<CardRow> side{}; // rows of a second column at the right of a framed box
    QString name{};        // a framed box: what a screen reader says as the focus enters it
};

// Key and display rules, by control name: a compact way for a card to fill in its
// field table (RegistryCard::applyFieldRules).
struct CardFieldRules {
    QStringList upperCase;  // trimmed and upper-cased after every key release
    QStringList digitsOnly; // digits and the editing keys only
    QStringList email;      // trimmed after every key release and when left
    QStringList alignRight;
    QStringList alignCenter;
    QList<QStringList> returnCycles; // Return moves along each list, the last back to the first
};

namespace CardForm {

using MakeButton = std::function<QAbstractButton *(const QString &name, QWidget *parent)>;

// Builds the blocks into `panel` (which gets a vertical layout).
void build(QWidget *panel, const QList<CardBlock> &blocks, const Form &form, const MakeButton &makeButton);

} // namespace CardForm
