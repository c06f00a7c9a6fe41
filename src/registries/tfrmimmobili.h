#pragma once

#include "registries/registrycard.h"

class QToolButton;

// The property card over Immobili.pro (application-wide instance "frmImmobili"): the
// property, its landlord, its tenant and the contract terms, one section at a time.
class TfrmImmobili : public RegistryCard {
    Q_OBJECT
public:
    enum class Section { Property, Landlord, Tenant, Contract };

    explicit TfrmImmobili(AppContext &context, QWidget *parent = nullptr);

    Section section() const { return m_section; }
    // One Return cycle per section, in the record's field order.
    static QList<QStringList> returnCycles();

public slots:
    void showSection(TfrmImmobili::Section section);
    void cmdImmobile_BluClick() { showSection(Section::Property); }
    void cmdLocatore_BluClick() { showSection(Section::Landlord); }
    void cmdConduttore_BluClick() { showSection(Section::Tenant); }
    void cmdContratto_BluClick() { showSection(Section::Contract); }

protected:
    void clearCard() override;
    void requiredFieldMissing() override;
    void focusField(const QString &name) override;

private:
    QWidget *makeTabs();

    Section m_section = Section::Property;
    QWidget *m_panels[4] = {};
    QToolButton *m_choose[4] = {};
    QToolButton *m_marked[4] = {};
};
