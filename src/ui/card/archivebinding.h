#pragma once

#include "common/messages.h"
#include "ui/appcontext.h"
#include "ui/card/cardnavigation.h"

#include <QByteArray>
#include <QObject>

#include <array>
#include <functional>

class Form;
class QLabel;
class QWidget;

// Binds a form to one archive of fixed-size records: counts, reads and stores them,
// and moves through them by the one navigation rule. The position label holds the
// shown record's position ("" for a record not yet stored). Storing refuses what the
// archive cannot hold instead of changing it: a character outside Windows-1252, a
// computed amount longer than its field; amounts not yet left are normalised first.
class ArchiveBinding : public QObject {
    Q_OBJECT
public:
    enum class Severity { Warning, Error };
    struct Messages {
        QString emptyArchive = Msg::kEmptyArchive;
        QString appended = Msg::kAppended;
        QString updated = Msg::kUpdated;
        QString failure = Msg::kArchiveFailure;
        // How a failure to count or read shows, by move (first, previous, next, last).
        std::array<Severity, 4> browseFailure{Severity::Error, Severity::Error, Severity::Error,
                                              Severity::Error};
        Severity storeFailure = Severity::Warning;
    };
    struct Def {
        std::function<QString()> path; // the archive file
        int recordSize = 0;
        // The window's own checks, in its order; false (after its warning) stops the save.
        std::function<bool()> validate;
        std::function<QByteArray()> write;            // form -> record bytes
        std::function<void(const QByteArray &)> read; // record bytes -> form
        // Brings a field to the user after a refusal (a form with sections shows its section).
        std::function<void(const QString &field)> focus;
        // The field whose text names the shown record (its surname, its number); a reader says
        // it after every move, wherever the focus is. Or the words themselves, when no one
        // field names it.
        QString keyField;
        std::function<QString()> named;
        Messages messages;
    };

    ArchiveBinding(QWidget *window, AppContext &context, Form &form, QLabel *position, Def def);

    // The shown record's position: 0 for a new record, -1 when the label names none.
    qint64 position() const;
    void setPosition(qint64 position); // 0 empties the label

    bool save();
    // A move through the archive; a reader is told which record it shows.
    void navigate(CardNavigation::Move move);
    // Reads and shows the record at `position` (one chosen in a list); false (after the failure
    // message) when it cannot be read.
    bool showRecord(qint64 position, Severity failure = Severity::Error);
    // Shows a record already read (one chosen in a list); `position` > 0 also sets the position
    // label. A reader is told which record it is once the window is in front again.
    void loadRecord(const QByteArray &bytes, qint64 position);
    // Tells a reader which record a list over the window put in it, once the window is in
    // front again (for a record written into the fields by other means).
    void tellChosen();

    // The warnings of a refused save.
    static QString unstorableMessage(const QString &character);
    static const QString kOverlongTotal;

private:
    void fail(Severity severity);
    void refuse(const QString &field, const QString &message);
    // Shows a record's fields, quietly for a reader but for the field with the focus; the one
    // at `position` is read first (false, after the failure message, when it cannot be).
    void display(const QByteArray &bytes, qint64 position);
    bool display(qint64 position, Severity failure);
    // The words that name the shown record: its key field's text, or the window's own words.
    QString shownWords() const;
    // Tells a reader which record a move showed, unless the field with the focus, the key
    // field itself, already says it (its cursor moved, and a reader reads it anew).
    void sayShown(const QWidget *focus, int caret);

    QWidget *m_window;
    AppContext &m_context;
    Form &m_form;
    QLabel *m_position;
    Def m_def;
};
