#pragma once

#include "ui/card/form.h"
#include "ui/editor/editorframe.h"

class QVBoxLayout;

// TfrmModello_F24_Elide: the editor of the F24 ELIDE models, described to the editor frame
// by the record's field table and its four sections, and bound to F24_ELIDE.pro. What is its
// own: the amount rules and the final balance, the tax-code table, print, preview and PDF.
class F24Editor : public EditorFrame {
    Q_OBJECT
public:
    explicit F24Editor(AppContext &context, QWidget *parent = nullptr);

    static QList<FormField> fieldTable();

    // The final balance; false (after the warning, the total emptied and the focus on the
    // amount) when an amount cannot be read or does not fit.
    bool computeBalance();
    // Before printing: the same check of the three amounts as they would print.
    bool amountsPrintable();

public slots:
    void clearCard();          // subNuovoRecord
    void newCard();            // cmdNuovo
    void findRecords();        // cmdTrova
    void exportRecords();      // cmdExcel
    void pickTaxCode(int row); // impCodice01, impCodice02
    // cmdStampa, cmdAnteprima, cmdPDF: an F24OutputWindow::Mode.
    void output(int mode);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSections(QVBoxLayout *column);
    void watchAmounts();
};

namespace F24Msg {
inline const QString kMissingSurname =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome o la ragione sociale "
                   "del contribuente.");
inline const QString kMissingDate =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del versamento.");
inline const QString kInvalidDate = QStringLiteral(
    "Attenzione: la data di versamento indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
inline const QString kInvalidBirthDate = QStringLiteral(
    "Attenzione: la data di nascita indicata non esiste.\n\r\n\r"
    "Per poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.");
inline const QString kHelpTitle = QStringLiteral("Gestione Modello F24 ELIDE e Modello RLI.");
QString helpText();
} // namespace F24Msg
