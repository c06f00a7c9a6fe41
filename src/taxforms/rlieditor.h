#pragma once

#include "ui/card/form.h"
#include "ui/editor/editorframe.h"

class QFrame;
class QLabel;

// TfrmModello_RLI: the editor of the RLI models, described to the editor frame by its field
// table and laid out in five quadri and their sections, bound to RLI.pro. What is its own:
// the quadri with their tabs and section buttons, duplicating, the contract-type table,
// print and preview.
class RliEditor : public EditorFrame {
    Q_OBJECT
public:
    explicit RliEditor(AppContext &context, QWidget *parent = nullptr);

    static QList<FormField> fieldTable();
    static const QString kQuadri; // the quadri, in their order on screen

    // The quadro on screen ('A'..'E') and the section shown inside Quadro A and B.
    char quadro() const { return m_quadro; }
    int section(char quadro) const { return quadro == 'A' ? m_sectionA : m_sectionB; }

public slots:
    void clearCard();          // subNuovoRecord
    void newCard();            // cmdNuovo
    void duplicate();          // cmdDuplica
    void findRecords();        // cmdTrova
    void exportRecords();      // cmdExcel
    void pickContractType();   // impTipoContratto
    void output(bool preview); // cmdStampa, cmdAnteprima
    void showQuadro(char quadro);
    // A section button: the section, its bar, Quadro B's title, and the focus on its first field.
    void showSection(char quadro, int section, bool focus = true);

private:
    QWidget *buildTabs();
    QWidget *quadroPanel(char quadro);
    QWidget *sectionButtons(char quadro, int count);
    QFrame *sectionPanel(char quadro, int section, QWidget *parent);
    QWidget *pictureBeside(const QString &control, QWidget *parent); // the picture after a field, if any
    void standardView();
    void focusField(const QString &field); // its quadro and section shown first
    void focusQuadro(char quadro);         // the focus on the first field of a quadro shown

    QLabel *m_titleB = nullptr;
    char m_quadro = 'A';
    int m_sectionA = 1;
    int m_sectionB = 1;
};

namespace RliMsg {
inline const QString kMissingTaxCode = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del Contribuente.");
inline const QString kMissingDate =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di presentazione.");
inline const QString kInvalidDate = QStringLiteral(
    "Attenzione: la data di presentazione indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
inline const QString kDuplicateNew = QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire "
                                                    "soltanto dopo che questa è stata inserita in archivio.");
inline const QString kDuplicated =
    QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                   "Al termine premere Salva per inserire la scheda in archivio.");
inline const QString kLandlordTitle = QStringLiteral("DATI DEL LOCATORE");
inline const QString kTenantTitle = QStringLiteral("DATI DEL CONDUTTORE");
} // namespace RliMsg
