/*
 * Joins a record's field table to a card window. The constructor turns each table row into a form
 * field; layoutFields builds the panel and wires its buttons, and applyFieldRules adds key rules,
 * alignment and Return order to the fields registered before. Saving goes from writeRecord through
 * fromCard, loading from readRecord through toCard. Both mapping calls see the card as CardValues,
 * whose four methods pass on to the form by control name, and both directions share one record
 * buffer.
 */
#include "registries/registrycard.h"

#include "common/text.h"
#include "registries/tfrmallegacartella.h"
#include "ui/fieldbehaviour.h"

#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

// The base is initialised first, so it reads def.card before def is moved from, and m_record comes
// after m_def because it is built from m_def.layout. The layout and field spans are only views:
// the tables behind them must outlive the card.
RegistryCard::RegistryCard(AppContext &context, Def def, QWidget *parent)
    : CardWindow(context, def.card, parent), m_def(std::move(def)), m_record(m_def.layout) {
    Q_ASSERT(m_def.layout.size() == m_def.fields.size());
    // The form's field table is the record's, with the proposals of the drop-downs; the
    // key rules, alignment and Return order come with applyFieldRules().
    QList<FormField> table;
    for (const RegistryField &f : m_def.fields) {
        FormField field;
        field.name = controlName(f);
        field.caption = captionOf(f);
        field.width = f.width;
        field.kind = f.kind == FieldKind::DropDown ? FormField::DropDown
                     : f.kind == FieldKind::Flag   ? FormField::Check
                     : f.kind == FieldKind::Hidden ? FormField::Hidden
                                                   : FormField::Edit;
        // A control with no entry in the hash gets an empty list.
        field.items = m_def.dropDownItems.value(field.name);
        table << field;
        // The attachments live in invisible labels and reach the record like any field.
        if (field.kind == FormField::Hidden)
            Form::makeControl(field, this);
    }
    form().addFields(table);
}

QWidget *RegistryCard::scrolling(QWidget *panel) {
    QScrollArea *area = fieldsScrollArea(this);
    // On a wide screen the fields keep a readable width, centred.
    panel->setMaximumWidth(kMaximumWidth);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The scroll area takes ownership of the panel here and deletes it with itself.
    area->setWidget(panel);
    return area;
}

QAbstractButton *RegistryCard::makeButton(const QString &name, QWidget *parent) {
    struct Kind {
        const char *prefix;
        const char *hint;
        const char *icon;
    };
    static const Kind kinds[] = {
        {"btnCodFisc", "Controlla il codice fiscale.", "codfisc"},
        {"btnPartitaIva", "Controlla il numero di partita IVA.", "partitaiva"},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato.", "email"},
        {"imp", "", "importa"},
    };
    // The first matching prefix decides the icon and the default hint: btnCodFiscCon01 matches the
    // first row, while impLocatore gets as far as "imp".
    for (const Kind &k : kinds) {
        if (!name.startsWith(QLatin1StringView(k.prefix)))
            continue;
        // A hint given for the exact name wins over that of its kind; the import row has an empty
        // one and relies on this.
        const QString hint = m_def.buttonHints.value(name, QString::fromUtf8(k.hint));
        return makeFieldButton(name, hint, QString::fromLatin1(k.icon), parent);
    }
    // Debug builds stop here on an unknown name. With assertions off a button is still made, with
    // its own name as the hint.
    Q_ASSERT_X(false, "RegistryCard::makeButton", qPrintable(name));
    return makeFieldButton(name, name, QStringLiteral("trova"), parent);
}

void RegistryCard::layoutFields(QWidget *panel, const QList<CardBlock> &blocks) {
    // Has to run before the loop, which can only find buttons that already sit under the panel.
    CardForm::build(panel, blocks, form(),
                    [this](const QString &name, QWidget *parent) { return makeButton(name, parent); });

    // Each check and e-mail button works on the field of the same name ("btn" -> "txt").
    for (QToolButton *b : panel->findChildren<QToolButton *>()) {
        const QString name = b->objectName();
        // Swaps the three-letter prefix: btnEmailCon01 gives txtEmailCon01.
        const QString field = QStringLiteral("txt") + name.mid(3);
        if (name.startsWith(QStringLiteral("btnCodFisc")))
            routeTaxCodeButton(b, field);
        else if (name.startsWith(QStringLiteral("btnPartitaIva")))
            routeVatButton(b, field);
        else if (name.startsWith(QStringLiteral("btnEmail")))
            routeEmailButton(b, field);
        else if (name == u"impLocatore")
            connect(b, &QToolButton::clicked, this, &RegistryCard::impLocatoreClick);
        else if (name == u"impConduttore")
            connect(b, &QToolButton::clicked, this, &RegistryCard::impConduttoreClick);
    }
}

void RegistryCard::applyFieldRules(const CardFieldRules &rules) {
    const auto mark = [this](const QStringList &names, const std::function<void(FormField &)> &how) {
        for (const QString &name : names) {
            FormField *f = form().field(name);
            Q_ASSERT_X(f, "RegistryCard::applyFieldRules", qPrintable(name));
            if (f)
                how(*f);
        }
    };
    // A field holds one rule and one alignment, so a name in several lists keeps the last one set:
    // digitsOnly over email over upperCase, and alignCenter over alignRight.
    mark(rules.upperCase, [](FormField &f) { f.rule = FormField::UpperOnRelease; });
    mark(rules.email, [](FormField &f) { f.rule = FormField::Email; });
    mark(rules.digitsOnly, [](FormField &f) { f.rule = FormField::Digits; });
    mark(rules.alignRight, [](FormField &f) { f.align = Qt::AlignRight | Qt::AlignVCenter; });
    mark(rules.alignCenter, [](FormField &f) { f.align = Qt::AlignCenter; });
    // Chains are numbered from 0 and the places in them from 1. A name the form does not know is
    // skipped without using up a number, so the order has no gaps; a name in two cycles stays in
    // the later one.
    for (int chain = 0; chain < rules.returnCycles.size(); ++chain) {
        int order = 0;
        for (const QString &name : rules.returnCycles[chain]) {
            if (FormField *f = form().field(name)) {
                f->chain = chain;
                f->returnOrder = ++order;
            }
        }
    }
    form().applyRules();
}

QString RegistryCard::text(const QString &control) const {
    return form().text(control);
}

bool RegistryCard::isChecked(const QString &control) const {
    return form().isChecked(control);
}

void RegistryCard::setText(const QString &control, const QString &text) {
    form().setText(control, text);
}

void RegistryCard::setChecked(const QString &control, bool checked) {
    form().setChecked(control, checked);
}

void RegistryCard::clearCard() {
    // Covers the hidden labels too, so the attachments of the previous record do not stay behind
    // on an emptied card.
    for (const RegistryField &f : m_def.fields) {
        const QString name = controlName(f);
        if (f.kind == FieldKind::Flag)
            setChecked(name, false);
        else
            setText(name, QString());
    }
    setPosition(QString());
}

void RegistryCard::writeRecord(QByteArray &bytes) {
    m_record.clear();
    RecordMapping::fromCard(m_def.fields, *this, m_record);
    bytes = m_record.bytes();
}

void RegistryCard::readRecord(const QByteArray &bytes) {
    Q_ASSERT(bytes.size() == m_record.size());
    // Replaces the whole buffer, so the size must already match the layout: 4001 bytes for a
    // tenant.
    m_record.bytes() = bytes;
    // Boxes are not reset first: a flag text other than the two known ones leaves its box showing
    // the former state.
    RecordMapping::toCard(m_def.fields, m_record, *this);
}

void RegistryCard::cmdAllegaClick() {
    TfrmAllegaCartella dialog(m_context, this);
    dialog.setCallerKey(m_def.callerKey);
    // Path and description alternate here, one pair per attachment, whereas the tenant record
    // stores the three paths first and then the three descriptions.
    dialog.setAttachments(
        {Text::trim(text(QStringLiteral("lblFile01"))), Text::trim(text(QStringLiteral("lblDesc01"))),
         Text::trim(text(QStringLiteral("lblFile02"))), Text::trim(text(QStringLiteral("lblDesc02"))),
         Text::trim(text(QStringLiteral("lblFile03"))), Text::trim(text(QStringLiteral("lblDesc03")))});
    m_context.dialogs.run(dialog);
}

// Only forwards the click under the button's name, so the handler has to be installed under
// exactly this text.
void RegistryCard::impLocatoreClick() {
    runHandler(QStringLiteral("impLocatore"));
}

void RegistryCard::impConduttoreClick() {
    runHandler(QStringLiteral("impConduttore"));
}
