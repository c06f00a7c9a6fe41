#pragma once

#include "common/lists/documentlist.h"
#include "common/yeararchive.h"
#include "ui/appcontext.h"
#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorparts.h"
#include "ui/icons.h"
#include "ui/workwindow.h"
#include "ui/yeararchive/yeararchiveeditor.h"

#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QVBoxLayout;

// The base every record editor is described to: receipts and notices, invoices, F24, RLI and
// the scheduler. An editor hands build() one description (its field table, its panels, its
// toolbar, the checks of a save in their order, its archive and the list windows over it);
// the frame builds the window from it in one order and does what every editor does alike:
// saving, browsing and closing, the status line and its hints, the year's opening, help,
// today's date, the property import, duplicating, the pictures beside the fields, and for a
// yearly document archive the numbering, search, unpaid list, summaries, export, item picker
// and logo. The windows an editor opens read and write its controls by name through its
// application-wide instance, so they see what is on screen, stored or not.
class EditorFrame : public WorkWindow, public YearArchiveEditor {
    Q_OBJECT
public:
    using Actions = EditorParts::Actions;

    // One check of a save. `passes` false stops the save: with `message` shown as a warning and
    // the focus on `field`, or, without a message, as a step that has already said why.
    struct Check {
        QString field;
        QString message;
        std::function<bool()> passes;
    };

    struct Description {
        // The window: the class it stands for, its style sheet's selector ("" for none) with
        // the editor's own rules, and how far the highlight frames stand out of their fields.
        QString className;
        QString styleClass;
        QString styleExtra;
        int frameMargin = 3;
        // The field table; the hidden labels that other windows read and write, with their
        // first text (the table's hidden fields are made too, wherever the panels leave them).
        QList<FormField> fields;
        QList<QPair<QString, QString>> hidden;
        // Status hints by control name, beside those the toolbar and the panels give.
        QList<QPair<QString, QString>> hints;
        QString helpTitle;
        QString helpText;
        // The toolbar, left to right, in its look (none for a window that places its buttons
        // itself, with actions()), and the editor's own buttons. Saving, browsing, closing,
        // help, the property import and the openers of the numbering and the lists are the
        // frame's.
        QList<Form::Tool> tools;
        Icons::Look look = Icons::Look::Painted;
        Actions actions;
        // The window's column: the toolbar, what `body` adds, then the status bar with what
        // `statusRow` adds after the status text, in a panel of that fixed size in the window's
        // centre when `panel` is given. A window shaped otherwise builds itself in `layout`.
        QSize panel;
        std::function<void(QVBoxLayout *column)> body;
        std::function<void(QHBoxLayout *row, QWidget *bar)> statusRow;
        int statusStretch = 1;
        std::function<void()> layout;
        // Amount fields: normalised when left and before storing; `amountKey` runs on every
        // key pressed in one. `rules` then adds the editor's own key handling and orders.
        Form::Normaliser leaveAmount;
        Form::Normaliser storeAmount;
        std::function<void(QLineEdit *)> amountKey;
        std::function<void()> rules;
        // The archive: a file of the program's folder, or (none) the year's archive named in
        // `lblFile`. A yearly archive's records are stored from and shown into the controls it
        // names, its documents carrying the `carried` labels to the printouts; any other
        // archive gives its record size, write and read in `binding`, which may also name
        // how a refused field is brought to the user and the messages.
        QString archiveFile;
        const YearArchive *archive = nullptr;
        QStringList carried;
        ArchiveBinding::Def binding;
        QList<Check> checks;
        // The title a year's opening gives, followed by the year (the archive's by default).
        QString yearTitle;
        // The property search's caller key (the archive's by default).
        QString importKey;
        // The lists over the yearly document archive: search, unpaid list, summaries, export.
        const DocumentList::Kind *lists = nullptr;
        // A showing runs `shown`, then the clearing routine, which also runs once built.
        std::function<void()> shown;
        std::function<void()> clear;
    };

    static const QString kReady;
    static const QString kTaxCodeHint;

    Form &form() const { return *m_form; }
    ArchiveBinding &binding() const { return *m_binding; }
    QLabel *positionLabel() const { return m_position; }
    QLabel *status() const { return m_status; }
    QWidget *control(const QString &name) const { return m_form->control(name); }

    // Controls and their values by name: edits, drop-downs, labels, boxes.
    QString text(const QString &control) const;
    void setText(const QString &control, const QString &text);
    bool isChecked(const QString &control) const;
    void setChecked(const QString &control, bool checked);

    QString archivePath() const;
    qint64 position() const; // 0 for a record not yet stored
    // The document on screen: the yearly archive's controls (a box as "Sì"/"No") and the
    // carried labels.
    Document document() const;

    // The year window's opening: the archive's path and the year into their labels, the year
    // after the year title as the window's title.
    void openYear(const QString &archivePath, const QString &year) override;
    // A list window's choice: the record at `position` of the open archive on screen, with
    // its position; one that cannot be read leaves the screen as it was, after the archive
    // failure message.
    void showRecord(qint64 position);
    // A record a window has read itself, with its position.
    void loadRecord(const QByteArray &bytes, qint64 position);

    // The yearly document archive's openers.
    void openSummary(DocumentList::Span span);
    void pickItem(int row); // the item row's picker writes the chosen description into it

public slots:
    void setToday(); // today's date into txtData
    void showHelp();
    void importProperty();
    void openNumbering();
    void openSearch();
    void openUnpaid();
    void openExport();
    void editLogo();

protected:
    EditorFrame(AppContext &context, const QString &title, QWidget *parent = nullptr);

    // Builds the window from its description: called once, at the end of the editor's constructor.
    void build(Description description);

    // A field that must not be blank, a date that must exist (a blank one may pass), a step.
    Check filled(const QString &field, const QString &message);
    Check validDate(const QString &field, const QString &message, bool blankPasses = false);
    static Check step(std::function<bool()> passes);
    // The yearly archive's own check of the document on screen, its failure warned at its field.
    Check documentCheck();

    // The warning, then the field brought to the user as a refused save brings it.
    void warnAt(const QString &field, const QString &message);
    // A stored record becomes a new one with the same data: refused with `refused` for a record
    // not stored yet; otherwise `prepare` runs and, unless it returns false, `done` is shown.
    void duplicate(const QString &refused, const std::function<bool()> &prepare, const QString &done);
    // A picture button beside a field, with its hint.
    QToolButton *fieldButton(const QString &name, const QString &hint, const QString &icon, int size,
                             Qt::FocusPolicy focus, QWidget *parent);
    // Routes a button to the check of the tax code, or of the VAT number, in `field`.
    void checksTaxCode(QToolButton *button, const QString &field);
    void checksVatNumber(QToolButton *button, const QString &field);
    // Every button's action, the frame's with the editor's own, for a window that places its
    // buttons itself; and the position label it places.
    Actions actions();
    void usePosition(QLabel *label) { m_position = label; }

    void showEvent(QShowEvent *event) override;

private:
    void buildColumn();
    void bind();
    bool runChecks();
    void focusField(const QString &field) const;

    Description m_d;
    Form *m_form = nullptr;
    ArchiveBinding *m_binding = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_status = nullptr;
};
