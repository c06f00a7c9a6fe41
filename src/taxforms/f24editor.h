#pragma once

#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorframe.h"
#include "ui/workwindow.h"

// TfrmModello_F24_Elide: the editor of the F24 ELIDE models, built as a form from the
// record's field table and bound to F24_ELIDE.pro. The windows it opens read and write its
// controls by name through its application-wide instance.
class F24Editor : public WorkWindow {
    Q_OBJECT
public:
    explicit F24Editor(AppContext &context, QWidget *parent = nullptr);

    static QList<FormField> fieldTable();

    Form &form() const { return *m_form; }
    ArchiveBinding &binding() const { return m_frame->binding(); }
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);
    QString archivePath() const;

    // Shows a stored record at `position` (the search's double click).
    void showRecord(const QByteArray &bytes, qint64 position);

    // The final balance; false (after the warning, the total emptied and the focus on the
    // amount) when an amount cannot be read or does not fit.
    bool computeBalance();
    // Before printing: the same check of the three amounts as they would print.
    bool amountsPrintable();

public slots:
    void clearCard();          // subNuovoRecord
    void newCard();            // cmdNuovo
    void setToday();           // impData
    void showHelp();           // cmdGuida
    void findRecords();        // cmdTrova
    void exportRecords();      // cmdExcel
    void pickTaxCode(int row); // impCodice01, impCodice02
    void importProperty();     // cmdImporta
    // cmdStampa, cmdAnteprima, cmdPDF: an F24OutputWindow::Mode.
    void output(int mode);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildToolbar();
    void bind();
    void warnAt(const QString &control, const QString &message);

    Form *m_form = nullptr;
    EditorFrame *m_frame = nullptr;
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
inline const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
inline const QString kHelpTitle = QStringLiteral("Gestione Modello F24 ELIDE e Modello RLI.");
QString helpText();
} // namespace F24Msg
