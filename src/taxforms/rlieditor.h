#pragma once

#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"
#include "ui/workwindow.h"

#include <QHash>

class QLabel;
class QFrame;
class QGridLayout;
class QPushButton;

// TfrmModello_RLI: the editor of the RLI models, laid out in five quadri and their sections
// from the field table and bound to RLI.pro. The windows it opens read and write its
// controls by name through its application-wide instance.
class RliEditor : public WorkWindow {
    Q_OBJECT
public:
    explicit RliEditor(AppContext &context, QWidget *parent = nullptr);

    static QList<FormField> fieldTable();
    static const QString kQuadri; // the quadri, in their order on screen

    Form &form() const { return *m_form; }
    ArchiveBinding &binding() const { return m_frame->binding(); }
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);
    bool isChecked(const QString &control) const;
    void setChecked(const QString &control, bool checked);
    QString archivePath() const;

    // Shows a record read elsewhere (the search's double click) with its position.
    void showRecord(const QByteArray &bytes, qint64 position);

    // The quadro on screen ('A'..'E') and the section shown inside Quadro A and B.
    char quadro() const { return m_quadro; }
    int section(char quadro) const { return quadro == 'A' ? m_sectionA : m_sectionB; }

public slots:
    void clearCard();          // subNuovoRecord
    void newCard();            // cmdNuovo
    void setToday();           // cmdData
    void duplicate();          // cmdDuplica
    void showHelp();           // cmdGuida
    void findRecords();        // cmdTrova
    void exportRecords();      // cmdExcel
    void pickContractType();   // impTipoContratto
    void importProperty();     // cmdImporta
    void output(bool preview); // cmdStampa, cmdAnteprima
    void showQuadro(char quadro);
    // A section button: the section, its bar, Quadro B's title, and the focus on its first field.
    void showSection(char quadro, int section, bool focus = true);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void build();
    QWidget *buildToolbar();
    QWidget *buildTabs();
    QWidget *quadroPanel(char quadro);
    QWidget *sectionButtons(char quadro, int count);
    QFrame *sectionPanel(char quadro, int section, QWidget *parent);
    QWidget *fieldButton(const QString &control, QWidget *parent);
    void bind();
    void standardView();
    void focusField(const QString &control);

    Form *m_form = nullptr;
    EditorFrame *m_frame = nullptr;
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
