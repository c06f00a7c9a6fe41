/*
 * Lays out a card's fields on a panel from a list of blocks, rows and cells. build() gives each
 * block a plain or framed area, with a second column if it has side rows; addRows() makes a line
 * for each row, and makeCell() fills it with captions, controls and buttons. Field kinds, widths
 * and captions are looked up in the Form by name, so it has to know the names the cells use. Each
 * cell reports back whether it stretches, and its row shares out the free room accordingly.
 */
#include "ui/card/cardform.h"

#include "ui/card/flowrow.h"
#include "ui/card/form.h"
#include "ui/keys/toolkeys.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace CardForm {

namespace {

// Turns a field's width into the characters to show, with some slack: 2 gives 4, 6 gives 9, 17
// gives 19. From 18 on the result is 0, which sizeControl() leaves unsized and makeCell() takes as
// a cell that stretches.
int charsFor(int width) {
    if (width <= 2)
        return 4;
    if (width <= 6)
        return width + 3;
    if (width <= 17)
        return width + 2;
    return 0; // longer texts share the free room
}

QString spokenName(const QString &caption) {
    QString name = caption.trimmed();
    if (name.endsWith(u':'))
        name.chop(1);
    return name;
}

void sizeControl(QWidget *w, int chars) {
    if (chars <= 0 || qobject_cast<QCheckBox *>(w))
        return;
    // Codes are mostly capitals and digits: measure with a capital, not the average.
    const int px = w->fontMetrics().horizontalAdvance(QString(chars, u'X')) * 9 / 10 + 14;
    // If a capital X is 10 pixels wide, 4 characters measure 40, nine tenths of that is 36, and
    // the control gets 50 pixels, or 74 for a combo box.
    w->setFixedWidth(qobject_cast<QComboBox *>(w) ? px + 24 : px);
    w->setSizePolicy(QSizePolicy::Fixed, w->sizePolicy().verticalPolicy());
}

// An unknown name stops a debug build with that name in the message; a release build goes on with
// a default field. That field is static so that the returned reference stays valid.
const FormField &fieldOf(const Form &form, const QString &name) {
    static const FormField missing;
    const FormField *f = form.field(name);
    Q_ASSERT_X(f, "CardForm::build", qPrintable(name));
    return f ? *f : missing;
}

QLabel *smallText(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    return label;
}

// One cell: the caption on top, then the control(s) and buttons on one line.
QWidget *makeCell(const CardCell &cell, const Form &form, const MakeButton &makeButton, QWidget *parent,
                  bool *stretches) {
    auto *box = new QWidget(parent);
    auto *v = new QVBoxLayout(box);
    // Room around the controls for their highlight frames.
    v->setContentsMargins(4, 2, 4, 3);
    v->setSpacing(2);

    const FormField &main = fieldOf(form, cell.name);
    // Null and empty differ here: a null caption falls back on the field's own, while an empty one
    // leaves the space above the control blank.
    const QString captionText = cell.caption.isNull() ? main.caption : cell.caption;
    auto *caption =
        new QLabel(main.kind == FormField::Check && cell.caption.isNull() ? QString() : captionText, box);
    // The first three characters of the cell's name give way to "cap", so edtCognome would get a
    // caption named capCognome.
    caption->setObjectName(QStringLiteral("cap") + cell.name.mid(3));
    caption->setProperty("cardCaption", true);
    v->addWidget(caption);

    auto *line = new QHBoxLayout;
    line->setSpacing(4);
    QWidget *control = Form::makeControl(main, box);
    // A negative count means the width is worked out from the field, 0 makes the cell stretch, and
    // a positive count fixes the width.
    const int chars = cell.chars < 0 ? charsFor(main.width) : cell.chars;
    sizeControl(control, chars);
    if (!cell.spoken.isEmpty()) {
        // A label would win over the control's own name.
        control->setAccessibleName(cell.spoken);
    } else if (main.kind != FormField::Check) {
        caption->setBuddy(control);
        control->setAccessibleName(spokenName(main.caption));
    } else {
        // A check box under a cell caption is told with both texts, the caption first without its
        // colon, since its own text alone may not say what it belongs to.
        control->setAccessibleName(cell.caption.isNull() ? main.caption
                                                         : spokenName(cell.caption) + u' ' + main.caption);
    }
    line->addWidget(control, chars == 0 ? 1 : 0);
    *stretches = chars == 0;

    if (!cell.joined.isEmpty()) {
        if (!cell.separator.isEmpty()) {
            QLabel *sep = smallText(cell.separator, box);
            sep->setProperty("cardSeparator", true);
            line->addWidget(sep);
        }
        const FormField &second = fieldOf(form, cell.joined);
        QWidget *other = Form::makeControl(second, box);
        // cell.chars governs the first control only; the second is sized from its own field and
        // has no say in whether the cell stretches.
        sizeControl(other, charsFor(second.width));
        // No caption of its own: named after the first control's.
        const QString first = !cell.spoken.isEmpty()
                                  ? cell.spoken
                                  : spokenName(captionText.trimmed().isEmpty() ? main.caption : captionText);
        // With the caption "Importo:" and a comma as separator the second control is told as
        // "Importo, decimali"; another separator, or none, gives "Importo, seconda parte".
        if (second.kind == FormField::Check)
            other->setAccessibleName(first + u' ' + second.caption);
        else
            other->setAccessibleName(first + (cell.separator == u"," ? QStringLiteral(", decimali")
                                                                     : QStringLiteral(", seconda parte")));
        line->addWidget(other);
    }
    if (!cell.suffix.isEmpty())
        line->addWidget(smallText(cell.suffix, box));
    for (const QString &b : cell.buttons) {
        QAbstractButton *button = makeButton(b, box);
        button->setFixedHeight(control->sizeHint().height());
        line->addWidget(button);
        // Only the first button is tied to the control through ToolKeys.
        if (b == cell.buttons.first())
            ToolKeys::forField(button, control);
    }
    if (!*stretches)
        line->addStretch(); // a control narrower than its caption sits at the left
    v->addLayout(line);
    // Maximum stops the cell from growing past its natural width, so free room goes to the cells
    // that stretch.
    if (!*stretches)
        box->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return box;
}

// A row that the window leaves too narrow for its cells goes on in a second line.
void addRows(QVBoxLayout *rows, QWidget *host, const QList<CardRow> &list, const Form &form,
             const MakeButton &makeButton) {
    for (const CardRow &row : list) {
        auto *line = new FlowRow;
        line->setSpacing(6);
        line->setLineSpacing(2);
        bool anyStretch = false;
        for (const CardCell &cell : row) {
            bool stretches = false;
            QWidget *w = makeCell(cell, form, makeButton, host, &stretches);
            line->addWidget(w, stretches ? 1 : 0);
            anyStretch = anyStretch || stretches;
        }
        // The closing stretch is added only when no cell stretches, so the two do not compete for
        // the free room.
        if (!anyStretch)
            line->addStretch(0);
        rows->addLayout(line);
    }
}

} // namespace

// The panel must not have a layout yet, as Qt refuses a second one; call this once for a panel.
void build(QWidget *panel, const QList<CardBlock> &blocks, const Form &form, const MakeButton &makeButton) {
    auto *outer = new QVBoxLayout(panel);
    outer->setContentsMargins(10, 6, 10, 6);
    outer->setSpacing(4);
    for (const CardBlock &block : blocks) {
        // host is the parent of the cells and rows the layout that takes them. A framed block
        // changes both together, so that the cells are children of the widget whose layout holds
        // them.
        QWidget *host = panel;
        QVBoxLayout *rows = outer;
        if (block.framed) {
            auto *frame = new QFrame(panel);
            frame->setFrameShape(QFrame::StyledPanel);
            frame->setProperty("cardBox", true);
            frame->setAccessibleName(block.name);
            rows = new QVBoxLayout(frame);
            rows->setContentsMargins(8, 6, 8, 6);
            rows->setSpacing(2);
            outer->addSpacing(4);
            outer->addWidget(frame);
            host = frame;
        }
        QVBoxLayout *left = rows;
        if (!block.side.isEmpty()) {
            auto *columns = new QHBoxLayout;
            left = new QVBoxLayout;
            auto *right = new QVBoxLayout;
            auto *rule = new QFrame(host);
            rule->setFrameShape(QFrame::VLine);
            rule->setStyleSheet(QStringLiteral("color: #c5d0de;"));
            columns->addLayout(left, 1);
            columns->addWidget(rule);
            columns->addLayout(right, 0);
            // Has to follow addLayout(), because the alignment is set on an item already in the
            // layout.
            columns->setAlignment(right, Qt::AlignTop);
            rows->addLayout(columns);
            // The side rows are built before the main ones, so their controls come first in Qt's
            // default tab order, which follows creation.
            addRows(right, host, block.side, form, makeButton);
        }
        addRows(left, host, block.rows, form, makeButton);
    }
    // Takes the height left over, so the blocks stay together at the top of a tall panel.
    outer->addStretch();
}

} // namespace CardForm
