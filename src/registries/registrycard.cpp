#include "registries/registrycard.h"

#include "common/text.h"
#include "registries/tfrmallegacartella.h"
#include "ui/controltext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

RegistryCard::RegistryCard(AppContext &context, Def def, QWidget *parent)
    : CardWindow(context, def.card, parent), m_def(std::move(def)), m_record(m_def.layout) {
    Q_ASSERT(m_def.layout.size() == m_def.fields.size());
    // The attachments live in invisible labels and reach the record like any field.
    for (const RegistryField &f : m_def.fields) {
        if (f.kind != FieldKind::Hidden)
            continue;
        auto *label = new QLabel(this);
        label->setObjectName(controlName(f));
        label->hide();
    }
}

QWidget *RegistryCard::scrolling(QWidget *panel) {
    auto *area = new QScrollArea(this);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // On a wide screen the fields keep a readable width, centred.
    panel->setMaximumWidth(kMaximumWidth);
    area->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    area->setWidget(panel);
    return area;
}

CardControl RegistryCard::describe(const QString &name) const {
    const QByteArray latin = name.toLatin1();
    const int i =
        fieldIndexOfControl(m_def.fields, std::string_view(latin.constData(), size_t(latin.size())));
    Q_ASSERT_X(i >= 0, "RegistryCard::describe", latin.constData());
    CardControl c;
    c.name = name;
    if (i < 0)
        return c;
    const RegistryField &f = m_def.fields[i];
    c.width = f.width;
    c.caption = captionOf(f);
    c.kind = f.kind == FieldKind::DropDown ? CardControl::DropDown
             : f.kind == FieldKind::Flag   ? CardControl::Check
                                           : CardControl::Edit;
    c.items = m_def.dropDownItems.value(name);
    return c;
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
    for (const Kind &k : kinds) {
        if (!name.startsWith(QLatin1StringView(k.prefix)))
            continue;
        const QString hint = m_def.buttonHints.value(name, QString::fromUtf8(k.hint));
        return makeFieldButton(name, hint, QString::fromLatin1(k.icon), parent);
    }
    Q_ASSERT_X(false, "RegistryCard::makeButton", qPrintable(name));
    return makeFieldButton(name, name, QStringLiteral("trova"), parent);
}

void RegistryCard::layoutFields(QWidget *panel, const QList<CardBlock> &blocks) {
    CardForm::build(
        panel, blocks, [this](const QString &name) { return describe(name); },
        [this](const QString &name, QWidget *parent) { return makeButton(name, parent); });

    // Each check and e-mail button works on the field of the same name ("btn" -> "txt").
    for (QToolButton *b : panel->findChildren<QToolButton *>()) {
        const QString name = b->objectName();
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
    CardForm::applyRules(this, rules);
}

QString RegistryCard::text(const QString &control) const {
    return fieldText(control);
}

bool RegistryCard::isChecked(const QString &control) const {
    const auto *box = this->control<QCheckBox>(control);
    return box && box->isChecked();
}

void RegistryCard::setText(const QString &control, const QString &text) {
    ControlText::write(this->control(control), text);
}

void RegistryCard::setChecked(const QString &control, bool checked) {
    if (auto *box = this->control<QCheckBox>(control))
        box->setChecked(checked);
}

void RegistryCard::clearCard() {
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
    m_record.bytes() = bytes;
    RecordMapping::toCard(m_def.fields, m_record, *this);
}

void RegistryCard::cmdAllegaClick() {
    TfrmAllegaCartella dialog(m_context, this);
    dialog.setCallerKey(m_def.callerKey);
    dialog.setAttachments(
        {Text::trim(text(QStringLiteral("lblFile01"))), Text::trim(text(QStringLiteral("lblDesc01"))),
         Text::trim(text(QStringLiteral("lblFile02"))), Text::trim(text(QStringLiteral("lblDesc02"))),
         Text::trim(text(QStringLiteral("lblFile03"))), Text::trim(text(QStringLiteral("lblDesc03")))});
    m_context.dialogs.run(dialog);
}

void RegistryCard::impLocatoreClick() {
    runHandler(QStringLiteral("impLocatore"));
}

void RegistryCard::impConduttoreClick() {
    runHandler(QStringLiteral("impConduttore"));
}
