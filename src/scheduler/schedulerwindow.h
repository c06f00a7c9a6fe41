#pragma once

#include "ui/workwindow.h"

#include <QDate>
#include <QStringList>

class ArchiveBinding;
class EditorFrame;
class Form;
struct FormField;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
struct Document;

// The scheduler: a start panel where a year is opened, a date picked for the day and
// month lists and the imminent due dates announced, and the record page of the open year.
class TfrmScadenzario : public WorkWindow {
    Q_OBJECT
public:
    explicit TfrmScadenzario(AppContext &context, QWidget *parent = nullptr);

    Form &form() const { return *m_form; }
    QWidget *control(const QString &name) const;
    QString archivePath() const; // lblFile
    QDate pickedDate() const;    // calAppuntamenti
    bool showingRecordPage() const;

    // The record loader: every scheduler window that brings a record back goes through it.
    void loadRecord(const QByteArray &bytes, qint64 position);

    // Help texts, shared with the export windows of the start panel.
    static QString helpText();

public slots:
    void btnApriClick();
    void cmdNuovoClick(); // subNuovoRecord
    void cmdDuplicaClick();
    void cmdImportaClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdStampaClick();
    void cmdEsportaClick();
    void cmdDaConfermareClick();
    void cmdDaEffettuareClick();
    void cmdEffettuateClick();
    void cmdGuidaClick();
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void checkImminent(); // the alarm, run at the end of every showing

protected:
    void showEvent(QShowEvent *event) override;
    void closingWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The four drop-downs, which take their values from their lists only.
    static const QStringList kDropDowns;
    static QList<FormField> fieldTable();
    QWidget *buildStartPanel();
    QWidget *buildRecordPage();
    void bind();
    Document document() const;
    void showStartPanel();

    Form *m_form = nullptr;
    EditorFrame *m_frame = nullptr;
    QWidget *m_start = nullptr;
    QWidget *m_page = nullptr;
    QLineEdit *m_year = nullptr;
    QLabel *m_file = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QLabel *m_none = nullptr;
    QLabel *m_some = nullptr;
    QPushButton *m_ok = nullptr;
};
