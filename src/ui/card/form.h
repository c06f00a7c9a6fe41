#pragma once

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;
class StatusHints;

// One control of a form. A window's fields are one table of these: the engine makes
// the controls, their highlight frames, key rules, alignment and Return order from it,
// and an archive binding stores and loads the fields that the table marks as stored.
struct FormField {
    enum Kind {
        Edit,     // a line edit
        DropDown, // an editable drop-down: only its text counts
        Check,    // a check box
        Hidden,   // an invisible label that travels with the record
        ReadOnly, // a line edit the program fills (amounts in words)
        Total,    // a label the program computes (a document total)
    };
    enum Rule {
        Plain,
        UpperOnRelease, // trimmed and upper-cased (A-Z) after every key release
        Digits,         // digits and the editing keys only
        Email,          // trimmed after every key release and when left
        Amount,         // digits, "," and "-"; normalised when left and before storing
        Quantity,       // digits and ","; normalised like an amount
    };
    QString name;
    QString caption; // label text, or the check box's own text; also the spoken name
    int width = 0;   // maximum length: the archive width
    Kind kind = Edit;
    Qt::Alignment align = {};
    Rule rule = Plain;
    int returnOrder = 0; // place in the Return chain; 0 when Return does nothing
    int chain = 0;       // forms with several Return cycles (one per section)
    bool stored = true;  // written into the archive record
    QStringList items{}; // proposals of a drop-down
    QString fedBy{};     // a computed field: the first field it is computed from
    // An amount or quantity normalised its own way (the form's normaliser otherwise).
    std::function<QString(QStringView)> normalise{};
    bool highlight = true; // a yellow frame while it has the focus (edits only)
};

// N item rows from one row description: "txtCausale%1" with %1 the two-digit row
// number gives "txtCausale01" .. "txtCausale08". The rows block gives their names,
// widths, rules, frames and Return chain (row by row, the cells of a row in order).
struct FormRows {
    struct Cell {
        QString name;   // pattern with %1
        QString spoken; // accessible name pattern with %1 (the plain row number)
        int width = 0;  // archive width
        FormField::Kind kind = FormField::Edit;
        Qt::Alignment align = {};
        FormField::Rule rule = FormField::Plain;
        int fixedWidth = 0;  // pixels; 0 stretches with its column
        bool button = false; // a picture button, not a field
        std::function<QString(QStringView)> normalise{};
    };
    QList<Cell> cells;
    int count = 0;
    int perColumn = 0;      // rows laid out one column after the other
    int firstReturn = 0;    // Return order of the first cell of row 1
    int returnStep = 10;    // between two rows
    QList<int> roomAfter{}; // grid rows left free after these rows (of the first column)

    static QString nameOf(const QString &pattern, int row);
    // The fields the rows give, in row order.
    QList<FormField> fields() const;
};

// The window-independent part of a data-entry window: its toolbar, status hints,
// fields and help. Record cards, the document editors and the windows without an
// archive (contracts, letters) are built on it; an ArchiveBinding adds the archive.
class Form : public QObject {
    Q_OBJECT
public:
    struct Tool {
        QString name; // objectName; "" puts a gap, "lblPosizione" the position label, "|" a stretch
        QString hint;
        QString icon;
    };
    // How a toolbar's pictures look: the card and the document windows differ.
    struct ToolLook {
        std::function<QIcon(const QString &key)> icon;
        int iconSize = 32;
        int buttonSize = 0; // fixed square size; 0 keeps the natural size
        Qt::FocusPolicy focus = Qt::TabFocus;
        int gapSpacing = 6;
        QString gapColour = QStringLiteral("#b7c4d6");
    };

    Form(QWidget *window, QList<FormField> fields);

    QWidget *window() const { return m_window; }
    const QList<FormField> &fields() const { return m_fields; }
    const FormField *field(const QString &name) const;
    FormField *field(const QString &name);
    void addFields(const QList<FormField> &fields);

    // Makes the control of a field of the table (named, sized to its width).
    QWidget *makeControl(const QString &name, QWidget *parent) const;
    static QWidget *makeControl(const FormField &field, QWidget *parent);

    // The toolbar buttons into `row`; a button with a slot in `slots` calls it, any other
    // runs its handler. The position label is returned through `position`.
    void addTools(QHBoxLayout *row, QWidget *bar, const QList<Tool> &tools, const ToolLook &look,
                  const QHash<QString, std::function<void()>> &actions, QLabel **position);
    // The toolbar of the document windows without an archive (contracts, letters): picture
    // buttons captioned under the picture (`hint` is the caption), help and exit set apart.
    QWidget *captionedToolbar(QWidget *parent, const QList<Tool> &tools,
                              const QHash<QString, std::function<void()>> &actions);

    // Status hints over `status`, and the hints of a table by control name.
    StatusHints *hints(QLabel *status);
    StatusHints *hints() const { return m_hints; }
    void addHints(const QList<QPair<QString, QString>> &hints);

    // After the controls exist: highlight frames, key rules, alignment and Return chains.
    // `amountKey` runs on every key pressed in an amount field (before it is filtered).
    void applyRules(std::function<void(QLineEdit *)> amountKey = {});

    // How far the highlight frames stand out of their fields (before applyRules).
    void setFrameMargin(int margin) { m_frameMargin = margin; }

    // The controls of a Return chain, in order.
    QList<QWidget *> returnChain(int chain = 0) const;

    // The rows of a rows block into `grid`, from grid row `top` and column `left`; each
    // column of rows takes the cells' columns plus one spacer column.
    // Rows `first` to `last` only (0: to the end), for rows spread over several pages.
    void placeRows(const FormRows &rows, QGridLayout *grid, int top, int left, QWidget *parent,
                   const std::function<QAbstractButton *(const QString &name, QWidget *parent)> &makeButton,
                   int first = 1, int last = 0);

    // Controls and their values by name.
    QWidget *control(const QString &name) const;
    static QLineEdit *editOf(QWidget *control);
    QString text(const QString &name) const;
    void setText(const QString &name, const QString &text);
    bool isChecked(const QString &name) const;
    void setChecked(const QString &name, bool checked);

    // How an amount field is normalised when it is left, and before the record is stored
    // (by default the same): an amount typed and saved at once is stored as if left first.
    using Normaliser = std::function<QString(QStringView)>;
    void setAmountNormaliser(Normaliser onLeave, Normaliser beforeStoring = {});
    void normaliseAmounts();

    // The first computed field whose text is longer than its width, or "".
    QString overlongField() const;

    // The help window of the form.
    void setHelp(std::function<void()> show) { m_help = std::move(show); }
    void showHelp() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QList<FormField> m_fields;
    StatusHints *m_hints = nullptr;
    mutable QHash<QString, QWidget *> m_controls;
    QList<QLineEdit *> m_amounts;
    QHash<QLineEdit *, std::function<QString(QStringView)>> m_ownNormaliser;
    std::function<void(QLineEdit *)> m_amountKey;
    Normaliser m_normalise;
    Normaliser m_normaliseStored;
    std::function<void()> m_help;
    int m_frameMargin = 3;
};
