#pragma once

#include "receipts_notices/core/kind.h"
#include "ui/appcontext.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// TfrmNumerazioneRic / TfrmNumerazioneAvv: the start of the automatic numbering, kept
// under "Inizio" in the kind's section of Casalvo.ini. The setting is read when the
// dialog is shown and written only by "Applica e chiudi", and only when the caller key
// is the kind's own.
class NumberingDialog : public QDialog {
    Q_OBJECT
public:
    NumberingDialog(AppContext &context, DocKind kind, QWidget *parent = nullptr);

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
    DocKind m_kind;
    QLabel *m_memory;
    QLineEdit *m_start;
    QPushButton *m_apply;
};
