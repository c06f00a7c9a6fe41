#pragma once

#include "ui/appcontext.h"
#include "ui/card/archivebinding.h"
#include "ui/card/form.h"
#include "ui/editor/editorparts.h"
#include "ui/icons.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QFrame;
class QHBoxLayout;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// The frame every record editor is built in, around its form and its archive binding: the
// toolbar of picture buttons with the position label, the status line with its hints, the
// save with the editor's checks in their order, duplicating, the property import, the
// picture buttons beside the fields (the tax-code check among them) and help. An editor
// configures it with its tables and keeps only what is its own.
class EditorFrame : public QObject {
    Q_OBJECT
public:
    // One check of a save. `passes` false stops the save: with `message` shown as a warning and
    // the focus on `field`, or, without a message, as a step that has already said why.
    struct Check {
        QString field;
        QString message;
        std::function<bool()> passes;
    };
    // A field that must not be blank, a date that must exist (a blank one may pass), a step.
    Check filled(const QString &field, const QString &message) const;
    Check validDate(const QString &field, const QString &message, bool blankPasses = false) const;
    static Check step(std::function<bool()> passes);
    // The archive's own check of the document on screen, its failure warned at its field.
    Check documentCheck(std::function<Document()> document) const;

    EditorFrame(QWidget *window, AppContext &context, Form &form);

    Form &form() const { return m_form; }
    ArchiveBinding &binding() const { return *m_binding; }
    QLabel *position() const { return m_position; }
    QLabel *status() const { return m_status; }

    // The window's style sheet: the editors' own with `extra` rules.
    void setStyle(const QString &className, const QString &extra = {});
    // The status line's text (its hints show over it), made before the controls that add hints.
    QLabel *makeStatus(const QString &ready, QWidget *parent = nullptr);
    // The window's column: toolbar, then what the editor adds, then the status bar.
    QVBoxLayout *makeLayout(QWidget *on);
    // The toolbar of `tools` in the editors' look; saving, browsing and closing are the frame's,
    // every other button runs its action.
    QFrame *makeToolbar(const QList<Form::Tool> &tools, EditorParts::Actions actions,
                        Icons::Look look = Icons::Look::Painted);
    // The editor's own `actions` with the frame's: saving, browsing and closing, for a window
    // that lays its buttons out itself.
    EditorParts::Actions actions(EditorParts::Actions own) const;
    // The position label of a window that places it itself, instead of the toolbar's.
    void usePosition(QLabel *label) { m_position = label; }
    // The status bar around the status line; the editor may add controls to its row.
    QFrame *makeStatusBar(QWidget *parent, QHBoxLayout **row = nullptr, int stretch = 1);
    // A picture button beside a field, with its hint.
    QToolButton *fieldButton(const QString &name, const QString &hint, const QString &icon, int size,
                             Qt::FocusPolicy focus, QWidget *parent);
    // Routes a button to the check of the tax code in `field`.
    void checksTaxCode(QToolButton *button, const QString &field);
    static const QString kTaxCodeHint;

    // The archive: the binding's definition without its validation, which runs `checks` in order.
    void bind(ArchiveBinding::Def def, QList<Check> checks);
    bool runChecks() const;

    // The warning, then the field brought to the user as a refused save brings it.
    void warnAt(const QString &field, const QString &message) const;
    // A stored record becomes a new one with the same data: refused with `refused` for a record
    // not stored yet; otherwise `prepare` runs and, unless it returns false, `done` is shown.
    void duplicate(const QString &refused, const std::function<bool()> &prepare, const QString &done);
    // The year window's opening: the archive's path and the year into their labels, the year
    // after `yearTitle` as the window's title.
    void openYear(const QString &archivePath, const QString &year, const QString &yearTitle);
    QString archivePath() const;
    // Today's date into `field`.
    void setToday(const QString &field);
    // The property search, whose choice is written into the editor by its caller key.
    void importProperty(const QString &callerKey);
    void showHelp() const { m_form.showHelp(); }

private:
    QWidget *m_window;
    AppContext &m_context;
    Form &m_form;
    ArchiveBinding *m_binding = nullptr;
    QLabel *m_position = nullptr;
    QLabel *m_status = nullptr;
    QList<Check> m_checks;
    std::function<void(const QString &)> m_focus;
};
