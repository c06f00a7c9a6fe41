#pragma once

#include "receipts_notices/core/document.h"
#include "receipts_notices/core/kind.h"
#include "ui/workwindow.h"

#include <QHash>

#include <functional>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;

// TfrmRicevute / TfrmAvvisi: the editor of one year's receipts or notices, one class for
// both kinds. Every window it opens reads and writes its controls by their names through
// its application-wide instance, so they see what is on screen, stored or not.
class DocumentEditor : public WorkWindow {
    Q_OBJECT
public:
    DocumentEditor(AppContext &context, DocKind kind, QWidget *parent = nullptr);

    DocKind kind() const { return m_kind; }

    // The text of a control by name: edits, the stamp-duty combo and the labels.
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);

    // The document on screen (every archived control, the paid flag as "Sì"/"No", and the
    // hidden total without the ISTAT adjustment).
    Document document() const;
    // Shows a stored document at `position`: texts trimmed, the flag ticks the box on
    // "Sì", clears it on "No" and leaves it otherwise.
    void showDocument(const Document &document, qint64 position);

    // What the year window does before showing the editor.
    void openYear(const QString &archivePath, const QString &year);
    QString archivePath() const;
    qint64 position() const; // 0 for a document not yet stored

public slots:
    void clearDocument(); // subNuovoRecord
    void newDocument();   // cmdNuovo
    bool saveDocument();  // cmdSalva
    bool computeTotals(); // cmdCalcola
    void computeIstat();  // cmdIstat
    void browseFirst();
    void browsePrevious();
    void browseNext();
    void browseLast();
    void importProperty();  // cmdImporta
    void preview();         // cmdAnteprima
    void print();           // cmdStampa
    void openNumbering();   // cmdNumerazione
    void pickItem(int row); // impMag01..08
    void editLogo();        // btnLogo
    void checkTaxCode(const QString &control);
    void openIstatPage(); // webIstat
    void showHelp();      // cmdGuida
    void setToday();      // impOggi

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    QWidget *buildToolbar();
    QWidget *buildDocumentArea();
    void setupFields();
    void browse(BrowseButton button);
    bool loadPosition(qint64 position, bool warningOnFailure);
    void blankTotals(bool alsoIstat);
    void warnAt(const QString &control, const QString &message);
    QLineEdit *edit(const QString &name) const;

    DocKind m_kind;
    QHash<QString, QLineEdit *> m_edits;
    QList<QLineEdit *> m_amounts;
    QLineEdit *m_percent = nullptr;
    QComboBox *m_bollo = nullptr;
    QLabel *m_total = nullptr;
    QLabel *m_totalWithoutIstat = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_file = nullptr;
    QLabel *m_year = nullptr;
    QLabel *m_start = nullptr;
    QLabel *m_status = nullptr;
    QCheckBox *m_paid = nullptr;
};
