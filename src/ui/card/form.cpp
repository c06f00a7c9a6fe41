/*
 * Builds the controls of a window from a table of field descriptions and runs what they share:
 * captions, lengths, typing rules, Return order, hints and toolbars. The table comes first, from
 * the constructor and addFields; the controls are then made from it by makeControl or placeRows;
 * applyRules comes after both, since it looks up each field's control by name. It also fills the
 * list of amount fields that eventFilter and normaliseAmounts work on. After that, values are read
 * and written by field name through control, which remembers each widget it has found.
 */
#include "ui/card/form.h"

#include "ui/icons.h"

#include "common/text.h"
#include "ui/controltext.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/keys/toolkeys.h"
#include "ui/reader/dropdown.h"
#include "ui/reader/positionlabel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace {

// The prefix is tested because applyRules cuts the first three letters off the name to build the
// frame's own: txtCap gets a frame called effCap.
bool hasFrame(const FormField &f) {
    return f.highlight && f.name.startsWith(QStringLiteral("txt")) &&
           (f.kind == FormField::Edit || f.kind == FormField::DropDown || f.kind == FormField::ReadOnly);
}

} // namespace

// Two digits at least, padded with zeros: row 3 gives 03, row 12 gives 12, and row 100 would give
// all three digits. The names made here must match in fields and placeRows, or the controls would
// not find their descriptions.
QString FormRows::nameOf(const QString &pattern, int row) {
    return pattern.arg(row, 2, 10, QLatin1Char('0'));
}

// Describes every row's cells as ordinary fields, row by row, for the form's table. Button cells
// are left out, as they hold no value; placeRows still makes them.
QList<FormField> FormRows::fields() const {
    QList<FormField> out;
    for (int row = 1; row <= count; ++row) {
        // With firstReturn 10 and returnStep 5, row 3 starts at 20 and its cells take 20, 21, 22
        // and so on. A step smaller than the number of cells that are not buttons makes the orders
        // of neighbouring rows overlap, so Return would weave between them.
        int order = firstReturn + (row - 1) * returnStep;
        for (const Cell &cell : cells) {
            if (cell.button)
                continue;
            FormField f;
            f.name = nameOf(cell.name, row);
            f.caption = cell.spoken.arg(row);
            f.width = cell.width;
            f.kind = cell.kind;
            f.align = cell.align;
            f.rule = cell.rule;
            f.normalise = cell.normalise;
            // Order 0 keeps a field out of the Return chains, so a firstReturn of 0 leaves all
            // these rows out.
            f.returnOrder = firstReturn > 0 ? order++ : 0;
            out << f;
        }
    }
    return out;
}

// The window is the QObject parent, so it deletes the form along with itself.
Form::Form(QWidget *window, QList<FormField> fields)
    : QObject(window), m_window(window), m_fields(std::move(fields)) {}

// The first field of that name wins, and an unknown name gives null. The pointer leads into
// m_fields, so it must not be kept across addFields, which may move the list's contents.
const FormField *Form::field(const QString &name) const {
    for (const FormField &f : m_fields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

FormField *Form::field(const QString &name) {
    for (FormField &f : m_fields) {
        if (f.name == name)
            return &f;
    }
    return nullptr;
}

// To be called before applyRules, which goes through the table as it stands then: a field added
// later gets no rule, frame or Return place from it.
void Form::addFields(const QList<FormField> &fields) {
    m_fields << fields;
}

// Makes the bare widget for a field's kind; typing rules wait for applyRules. The object name
// given at the end is what lets control find the widget in the window.
QWidget *Form::makeControl(const FormField &f, QWidget *parent) {
    QWidget *w = nullptr;
    switch (f.kind) {
    case FormField::DropDown: {
        auto *combo = new DropDown(parent);
        // Must come before the completer and the length are set: a combo box has a line edit only
        // once it is editable.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr); // inline completion would fight the upper-casing of codes
        combo->addItems(f.items);
        // Adding items to an empty combo box selects the first one; this leaves the field blank
        // until something is chosen.
        combo->setCurrentIndex(-1);
        combo->setMaxVisibleItems(16);
        combo->lineEdit()->setMaxLength(f.width);
        w = combo;
        break;
    }
    case FormField::Check:
        w = new QCheckBox(f.caption, parent);
        break;
    // Both are labels, so their text can be read and set by name like any other field's; only the
    // total is shown.
    case FormField::Hidden:
    case FormField::Total:
        w = new QLabel(parent);
        w->setVisible(f.kind != FormField::Hidden);
        break;
    case FormField::Edit:
    case FormField::ReadOnly: {
        auto *edit = new QLineEdit(parent);
        if (f.width > 0)
            edit->setMaxLength(f.width);
        edit->setReadOnly(f.kind == FormField::ReadOnly);
        w = edit;
        break;
    }
    }
    w->setObjectName(f.name);
    return w;
}

QWidget *Form::makeControl(const QString &name, QWidget *parent) const {
    const FormField *f = field(name);
    Q_ASSERT_X(f, "Form::makeControl", qPrintable(name));
    // Where asserts are compiled out, a name missing from the table still gets a control, of the
    // kind a default FormField has.
    if (!f) {
        FormField plain;
        plain.name = name;
        return makeControl(plain, parent);
    }
    return makeControl(*f, parent);
}

// Fills the row in the order of the tools. An empty name stands for a vertical rule, "|" for a
// stretch that pushes what follows to the far side, and lblPosizione for the position label,
// handed back through `position` if the caller gave one. Any other name makes a button.
void Form::addTools(QHBoxLayout *row, QWidget *bar, const QList<Tool> &tools, const ToolLook &look,
                    const QHash<QString, std::function<void()>> &actions, QLabel **position) {
    QList<QAbstractButton *> made;
    for (const Tool &tool : tools) {
        if (tool.name.isEmpty()) {
            auto *gap = new QFrame(bar);
            gap->setFrameShape(QFrame::VLine);
            gap->setStyleSheet(QStringLiteral("color: %1;").arg(look.gapColour));
            row->addSpacing(look.gapSpacing);
            row->addWidget(gap);
            row->addSpacing(look.gapSpacing);
            continue;
        }
        if (tool.name == u"|") {
            row->addStretch(1);
            continue;
        }
        if (tool.name == u"lblPosizione") {
            auto *label = new PositionLabel(bar);
            label->setObjectName(tool.name);
            label->setAlignment(Qt::AlignCenter);
            row->addWidget(label);
            if (position)
                *position = label;
            continue;
        }
        auto *button = new QToolButton(bar);
        button->setObjectName(tool.name);
        button->setIcon(look.icon(tool.icon));
        button->setIconSize(QSize(look.iconSize, look.iconSize));
        if (look.buttonSize > 0)
            button->setFixedSize(look.buttonSize, look.buttonSize);
        button->setAutoRaise(true);
        button->setFocusPolicy(look.focus);
        // Hints reach the buttons only if hints() was called before the toolbar was made.
        if (m_hints && !tool.hint.isEmpty())
            m_hints->add(button, tool.hint);
        // A tool without an entry in `actions` gives an empty function; its button is still made,
        // but not connected.
        const std::function<void()> action = actions.value(tool.name);
        if (action)
            connect(button, &QToolButton::clicked, this, action);
        row->addWidget(button);
        made << button;
    }
    // Every toolbar's actions have their keys, and the toolbar is the F6 ring's first stop.
    ToolKeys::toolbar(made);
}

// Made at the first call and shared from then on, so the label passed by later calls is ignored.
StatusHints *Form::hints(QLabel *status) {
    if (!m_hints)
        m_hints = new StatusHints(m_window, status);
    return m_hints;
}

// hints() must have been called first, since this adds to the object it makes. Names with no
// widget in the window are passed over.
void Form::addHints(const QList<QPair<QString, QString>> &hints) {
    for (const auto &[name, hint] : hints) {
        if (QWidget *w = m_window->findChild<QWidget *>(name))
            m_hints->add(w, hint);
    }
}

// To be called once, when all the controls exist: a second call would frame the fields again and
// list each amount twice.
void Form::applyRules(std::function<void(QLineEdit *)> amountKey) {
    m_amountKey = std::move(amountKey);
    QList<QPair<QLineEdit *, FieldRule::Def>> rules;
    for (const FormField &f : m_fields) {
        QWidget *w = control(f.name);
        Q_ASSERT_X(w, "Form::applyRules", qPrintable(f.name));
        if (!w)
            continue;
        if (hasFrame(f))
            new HighlightFrame(w, QStringLiteral("eff") + f.name.mid(3), m_frameMargin);
        if (auto *label = qobject_cast<QLabel *>(w); label && f.align)
            label->setAlignment(f.align);
        QLineEdit *edit = editOf(w);
        // Check boxes and labels stop here, having no text to type, but they keep their place in
        // the Return chain, which is built from the table below.
        if (!edit)
            continue;
        if (f.align)
            edit->setAlignment(f.align);
        FieldRule::Def rule;
        switch (f.rule) {
        case FormField::UpperOnRelease:
            rule.tidy = FieldRule::Tidy::TrimUpper;
            break;
        case FormField::Email:
            rule.tidy = FieldRule::Tidy::Trim;
            rule.tidyOnLeave = true;
            break;
        case FormField::Digits:
            rule.chars = FieldRule::Chars::Digits;
            break;
        case FormField::Amount:
        case FormField::Quantity:
            rule.chars =
                f.rule == FormField::Quantity ? FieldRule::Chars::DigitsComma : FieldRule::Chars::Amount;
            rule.editingKeysOnly = true;
            // Reads m_amountKey when a key arrives rather than copying it, so an empty handler
            // does no harm.
            rule.everyKey = [this](QLineEdit *amount) {
                if (m_amountKey)
                    m_amountKey(amount);
            };
            m_amounts << edit;
            // A field's own normaliser takes the place of the form's, both on leaving the field
            // and before storing.
            if (f.normalise)
                m_ownNormaliser.insert(edit, f.normalise);
            break;
        case FormField::Plain:
            break;
        }
        rules << qMakePair(edit, rule);
    }

    // The distinct chain numbers in use, set up in ascending order. Each chain is a Return
    // sequence of its own.
    QList<int> chains;
    for (const FormField &f : m_fields) {
        if (f.returnOrder > 0 && !chains.contains(f.chain))
            chains << f.chain;
    }
    std::sort(chains.begin(), chains.end());
    for (int chain : chains)
        setReturnOrder(returnChain(chain), true);

    // Installed after the Return chains, so the amount filter sees every key first. Every
    // field has one, a free text too: text pasted, dropped or given by an assistive tool
    // is typed through it.
    for (auto &[edit, rule] : rules)
        FieldRule::set(edit, std::move(rule));
    // Qt calls the event filter installed last before the earlier ones, so the form's filter goes
    // on at the very end.
    for (QLineEdit *amount : std::as_const(m_amounts))
        amount->installEventFilter(this);
}

QList<QWidget *> Form::returnChain(int chain) const {
    // By order; equal orders keep the table's order.
    QList<const FormField *> chained;
    for (const FormField &f : m_fields) {
        if (f.returnOrder > 0 && f.chain == chain)
            chained << &f;
    }
    std::stable_sort(chained.begin(), chained.end(),
                     [](const FormField *a, const FormField *b) { return a->returnOrder < b->returnOrder; });
    QList<QWidget *> widgets;
    for (const FormField *f : chained)
        widgets << control(f->name);
    return widgets;
}

// Tidies an amount as the user leaves it. The outer test makes sure there is a normaliser to call:
// the field's own if it has one, else the form's. The event is never swallowed, so the field still
// handles it as usual.
bool Form::eventFilter(QObject *watched, QEvent *event) {
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && m_amounts.contains(edit)) {
        if (FieldRule::leaves(event) && (m_normalise || m_ownNormaliser.contains(edit))) {
            const auto own = m_ownNormaliser.constFind(edit);
            const QString tidy =
                own != m_ownNormaliser.cend() ? (*own)(edit->text()) : m_normalise(edit->text());
            // Setting even the same text would move the cursor and clear the undo history, so it
            // is written only when it differs.
            if (tidy != edit->text())
                edit->setText(tidy);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Lays rows `first` to `last` in the grid, in blocks of perColumn rows side by side; a `last` of 0
// or less means up to the final row. The fields of these rows must already be in the table, as
// makeControl looks each one up by name.
void Form::placeRows(const FormRows &rows, QGridLayout *grid, int top, int left, QWidget *parent,
                     const std::function<QAbstractButton *(const QString &, QWidget *)> &makeButton,
                     int first, int last) {
    if (last <= 0)
        last = rows.count;
    const int perColumn = rows.perColumn > 0 ? rows.perColumn : rows.count;
    // One grid column more than the cells, left empty between blocks. With 5 cells, 4 rows to a
    // block and `first` 1, row 6 falls in the second block, at grid row top + 1 and from grid
    // column left + 6.
    const int columnWidth = int(rows.cells.size()) + 1;
    for (int row = first; row <= last; ++row) {
        const int column = (row - first) / perColumn;
        int gridRow = top + (row - first) % perColumn;
        // Only the first block leaves room: each entry of roomAfter below the row's number moves
        // it down by one. With an entry of 3, row 4 goes to top + 4 instead of top + 3. The
        // entries are compared with the row's own number, not its place counted from `first`.
        if (column == 0) {
            for (int after : rows.roomAfter)
                gridRow += row > after ? 1 : 0;
        }
        const int c0 = left + column * columnWidth;
        for (int c = 0; c < rows.cells.size(); ++c) {
            const FormRows::Cell &cell = rows.cells[c];
            const QString name = FormRows::nameOf(cell.name, row);
            QWidget *w = cell.button ? makeButton(name, parent) : makeControl(name, parent);
            if (!cell.button)
                w->setAccessibleName(cell.spoken.arg(row));
            if (cell.fixedWidth > 0)
                w->setFixedWidth(cell.fixedWidth);
            if (!cell.button && cell.align) {
                if (QLineEdit *edit = editOf(w))
                    edit->setAlignment(cell.align);
                else if (auto *label = qobject_cast<QLabel *>(w))
                    label->setAlignment(cell.align);
            }
            grid->addWidget(w, gridRow, c0 + c);
            m_controls.insert(name, w);
        }
    }
}

// Widgets from placeRows are already in the hash; others are searched for in the window once and
// then remembered. A failed search is not, so a control made later is still found.
QWidget *Form::control(const QString &name) const {
    QWidget *w = m_controls.value(name);
    if (!w) {
        w = m_window->findChild<QWidget *>(name);
        if (w)
            m_controls.insert(name, w);
    }
    return w;
}

// A combo box that is not editable has no line edit, so it gives null like a label or a check box.
QLineEdit *Form::editOf(QWidget *control) {
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit;
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->lineEdit();
    return nullptr;
}

// A missing control, or one without text such as a check box, reads as an empty string.
QString Form::text(const QString &name) const {
    QWidget *w = control(name);
    if (auto *edit = qobject_cast<QLineEdit *>(w))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    return QString();
}

void Form::setText(const QString &name, const QString &text) {
    ControlText::write(control(name), text);
}

// A name that is missing or not a check box counts as unchecked.
bool Form::isChecked(const QString &name) const {
    const auto *box = qobject_cast<QCheckBox *>(control(name));
    return box && box->isChecked();
}

void Form::setChecked(const QString &name, bool checked) {
    if (auto *box = qobject_cast<QCheckBox *>(control(name)))
        box->setChecked(checked);
}

void Form::setAmountNormaliser(Normaliser onLeave, Normaliser beforeStoring) {
    m_normalise = std::move(onLeave);
    // Without a second normaliser the first serves for storing too. It is copied from the member,
    // as the argument has just been moved from.
    m_normaliseStored = beforeStoring ? std::move(beforeStoring) : m_normalise;
}

// Brings all the amounts to their stored form at once, including one still being edited. The list
// is filled by applyRules, so before that nothing happens.
void Form::normaliseAmounts() {
    for (QLineEdit *amount : std::as_const(m_amounts)) {
        const auto own = m_ownNormaliser.constFind(amount);
        if (own == m_ownNormaliser.cend() && !m_normaliseStored)
            continue;
        const QString tidy =
            own != m_ownNormaliser.cend() ? (*own)(amount->text()) : m_normaliseStored(amount->text());
        if (tidy != amount->text())
            amount->setText(tidy);
    }
}

// Names the first stored total too long for its width, or gives an empty string if all fit. Only
// totals need it: they are labels, with no length limit of their own. With a width of 8,
// "123456,78" has 9 characters and is reported.
QString Form::overlongField() const {
    for (const FormField &f : m_fields) {
        if (f.stored && f.kind == FormField::Total && Text::trim(text(f.name)).size() > f.width)
            return f.name;
    }
    return QString();
}

void Form::showHelp() const {
    if (m_help)
        m_help();
}

// A toolbar whose buttons show their hint as a caption under the icon. `tools` may hold only
// buttons, since the last loop looks up a QToolButton for each entry.
QWidget *Form::captionedToolbar(QWidget *parent, const QList<Tool> &tools,
                                const QHash<QString, std::function<void()>> &actions) {
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    QList<Tool> laid;
    for (const Tool &tool : tools) {
        // The stretch goes into a copy of the list, so cmdGuida and whatever follows it sit at the
        // right end while the loop below still meets only real buttons.
        if (tool.name == QLatin1String("cmdGuida"))
            laid.append({QStringLiteral("|"), {}, {}});
        laid.append(tool);
    }
    ToolLook look;
    look.icon = [](const QString &key) { return Icons::icon(key, 28); };
    look.iconSize = 28;
    // A click then leaves the keyboard focus in the field being edited.
    look.focus = Qt::NoFocus;
    addTools(row, bar, laid, look, actions, nullptr);
    for (const Tool &tool : tools) {
        auto *button = bar->findChild<QToolButton *>(tool.name);
        button->setText(tool.hint);
        button->setAccessibleName(tool.hint);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumWidth(72);
    }
    return bar;
}
