#pragma once

#include "ui/card/archivebinding.h"
#include "ui/card/cardform.h"
#include "ui/card/form.h"
#include "ui/workwindow.h"

#include <QHash>

#include <functional>

class QAbstractButton;
class QLabel;
class QToolButton;
class QVBoxLayout;
class StatusHints;

// A record card: a form (toolbar of picture buttons with status hints, fields, help)
// bound to one archive (position label, navigation, save with one required field).
// A concrete card gives its record (how the card is written to and read from a
// record's bytes), its field table, its layout and its few differences.
class CardWindow : public WorkWindow {
    Q_OBJECT
public:
    using Tool = Form::Tool;

    struct Definition {
        QString title;
        QString archiveFile; // in the program's folder
        int recordSize = 0;
        QString requiredControl; // must not be blank for saving
        QString requiredMessage;
        QString helpTitle;
        QString helpText;
        QList<Tool> toolbar; // standardToolbar() for the registry cards
    };

    // The toolbar of the record cards, left to right.
    static QList<Tool> standardToolbar();
    // Its parts that other archive windows share: new, save and find; the browsing buttons
    // around the position and the spreadsheet export; help and exit.
    static QList<Tool> recordTools();
    static QList<Tool> browseTools();
    static QList<Tool> closingTools();

    CardWindow(AppContext &context, const Definition &definition, QWidget *parent = nullptr);

    // The shown record's position, "" for a new card.
    QLabel *positionLabel() const { return m_position; }
    QString position() const;
    QLabel *statusLabel() const { return m_status; }
    Form &form() const { return *m_form; }
    ArchiveBinding &binding() const { return *m_binding; }

    QWidget *control(const QString &name) const;
    template <typename T> T *control(const QString &name) const { return qobject_cast<T *>(control(name)); }
    QString fieldText(const QString &name) const;

    // Buttons whose windows come with later work (search, import, preview, print, PDF,
    // export): they keep their place and hint, and do what is installed here.
    using Handler = std::function<void(CardWindow &)>;
    void setHandler(const QString &button, Handler handler);
    bool hasHandler(const QString &button) const { return m_handlers.contains(button); }

    // Reads the record at a position and shows it as navigation does; false (after the
    // archive failure message) when it cannot be read.
    bool showRecord(qint64 position);
    // Shows a record already read; `position` > 0 also sets the position label.
    void loadRecord(const QByteArray &bytes, qint64 position);

public slots:
    void cmdNuovoClick();
    void cmdSalvaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    virtual void cmdTrovaClick();
    virtual void cmdAllegaClick();
    virtual void cmdAnteprimaClick();
    virtual void cmdStampaClick();
    virtual void cmdPDFClick();
    virtual void cmdExcelClick();

protected:
    // What a concrete card provides.
    virtual void clearCard() = 0;                         // empties every field and the position
    virtual void writeRecord(QByteArray &bytes) = 0;      // card -> record (bytes sized to the record)
    virtual void readRecord(const QByteArray &bytes) = 0; // record -> card
    virtual QString focusAfterNew() const { return m_definition.requiredControl; }
    // The required field is blank: by default the warning, then the focus on the field.
    virtual void requiredFieldMissing();
    // Brings a field to the user (a card with sections shows the field's section first).
    virtual void focusField(const QString &name);

    // The area under the toolbar that the card fills.
    QVBoxLayout *bodyLayout() const { return m_body; }
    StatusHints *hints() const { return m_hints; }
    void setPosition(const QString &text);

    // A picture button beside a field, with its hint.
    QToolButton *makeFieldButton(const QString &name, const QString &hint, const QString &icon,
                                 QWidget *parent);
    // The field buttons that do the same on every card.
    void routeTaxCodeButton(QAbstractButton *button, const QString &field);
    void routeVatButton(QAbstractButton *button, const QString &field);
    void routeEmailButton(QAbstractButton *button, const QString &field);

    void runHandler(const QString &button);
    void showEvent(QShowEvent *event) override;

    const Definition &definition() const { return m_definition; }

private:
    Definition m_definition;
    Form *m_form = nullptr;
    ArchiveBinding *m_binding = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_status = nullptr;
    QVBoxLayout *m_body = nullptr;
    StatusHints *m_hints = nullptr;
    QHash<QString, Handler> m_handlers;
};
