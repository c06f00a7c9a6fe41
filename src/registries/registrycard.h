#pragma once

#include "registries/records/recordmapping.h"
#include "ui/card/cardwindow.h"

#include <QHash>

#include <span>

class QAbstractButton;

// A registry card (landlords, tenants, properties): a record card whose fields are
// its record's field table, with the attachments and the check, e-mail and import
// buttons the three cards share. The card is also the CardValues of its record, so
// the searches and the property import can write into it by control name.
class RegistryCard : public CardWindow, public CardValues {
    Q_OBJECT
public:
    struct Def {
        CardWindow::Definition card;
        std::span<const FieldDef> layout;
        std::span<const RegistryField> fields;
        QString callerKey;                         // "locatori", "conduttori", "immobili"
        QHash<QString, QStringList> dropDownItems; // proposals by control name
        QHash<QString, QString> buttonHints;       // hints of the import buttons
    };

    // The framed box of a landlord's legal representative and agency, as the reader names it.
    static inline const QString kRepresentativeAndAgency =
        QStringLiteral("Rappresentante legale e agenzia immobiliare");

    std::span<const RegistryField> fields() const { return m_def.fields; }
    QString callerKey() const { return m_def.callerKey; }

    // CardValues, by objectName.
    QString text(const QString &control) const override;
    bool isChecked(const QString &control) const override;
    void setText(const QString &control, const QString &text) override;
    void setChecked(const QString &control, bool checked) override;

public slots:
    void cmdAllegaClick() override;
    // The property imports; what they open is installed with setHandler().
    void impLocatoreClick();
    void impConduttoreClick();

protected:
    RegistryCard(AppContext &context, Def def, QWidget *parent = nullptr);

    // Lays the blocks out on `panel` and wires their check, e-mail and import buttons.
    void layoutFields(QWidget *panel, const QList<CardBlock> &blocks);
    // Highlight frames, key rules and Return cycles of every field of the card.
    void applyFieldRules(const CardFieldRules &rules);
    static constexpr int kMaximumWidth = 1320;
    // A scrolling page for a panel of fields.
    QWidget *scrolling(QWidget *panel);

    void clearCard() override;
    void writeRecord(QByteArray &bytes) override;
    void readRecord(const QByteArray &bytes) override;

private:
    QAbstractButton *makeButton(const QString &name, QWidget *parent);

    Def m_def;
    RecordBuffer m_record;
};
