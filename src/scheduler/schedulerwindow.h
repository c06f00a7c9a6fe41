#pragma once

#include "ui/editor/editorframe.h"

#include <QDate>
#include <QStringList>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

// The scheduler, described to the editor frame: a start panel where a year is opened, a date
// picked for the day and month lists and the imminent due dates announced, and the record
// page of the open year with its picture buttons at the side. What is its own: the start
// panel and the alarm, the drop-downs that take their values from their lists only, the
// save's checks of the due date, duplicating, the card printout, the lists and exports.
class TfrmScadenzario : public EditorFrame {
    Q_OBJECT
public:
    explicit TfrmScadenzario(AppContext &context, QWidget *parent = nullptr);

    QDate pickedDate() const; // calAppuntamenti
    bool showingRecordPage() const;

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
    void btnGiornoClick();
    void btnMeseClick();
    void btnOKClick();
    void checkImminent(); // the alarm, run at the end of every showing

protected:
    void closingWork() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The four drop-downs, which take their values from their lists only.
    static const QStringList kDropDowns;
    static QList<FormField> fieldTable();
    QWidget *buildStartPanel(); // schedulerstartpanel.cpp
    static QToolButton *captionedButton(QWidget *parent, const QString &name, const QString &caption,
                                        const QString &icon, int size);
    QWidget *buildRecordPage();
    bool checkSave();
    void shown();
    void showStartPanel();

    QWidget *m_start = nullptr;
    QWidget *m_page = nullptr;
    QLineEdit *m_year = nullptr;
    QCalendarWidget *m_calendar = nullptr;
    QLabel *m_none = nullptr;
    QLabel *m_some = nullptr;
    QPushButton *m_ok = nullptr;
};
