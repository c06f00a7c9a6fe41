#pragma once

#include "common/yeararchive.h"
#include "ui/appcontext.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The numbering dialog of a yearly archive (TfrmNumerazioneRic, TfrmNumerazioneAvv, ...):
// the start of the automatic numbering, and where the archive has one the year flag, kept
// in the archive's section of Casalvo.ini. The settings are read when the dialog is shown
// and written only by "Applica e chiudi", and only when the caller key is the archive's.
class NumberingDialog : public QDialog {
    Q_OBJECT
public:
    NumberingDialog(AppContext &context, const YearArchive &archive, QWidget *parent = nullptr);

    void setCallerKey(const QString &key);
    QString startText() const;

    void apply(); // btnApplica

    // Leaving the start number: blank or not a number gives "1", a number is rounded to
    // a whole one ("007" -> "7").
    static QString normalizeStart(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool keyIsOurs() const;

    AppContext &m_context;
    const YearArchive &m_archive;
    QLabel *m_memory;
    QLineEdit *m_start;
    QCheckBox *m_yearFlag = nullptr;
    QPushButton *m_apply;
};
