/*
 * Assembles a document-entry window from a Description and connects its form, toolbar, checks and
 * archive binding. The constructor sets up only the base window; build() has to run before
 * anything else is called, since it makes the form and the binding that the other methods use.
 * Toolbar actions are lambdas that look up their target when clicked, which lets the toolbar be
 * made before the binding. Saving goes through the binding, which is given runChecks() as its
 * validation and archivePath() as its file.
 */
#include "ui/editor/editorframe.h"

#include "common/datetext.h"
#include "common/text.h"
#include "ui/card/cardnavigation.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/toolkeys.h"
#include "ui/list/documentlistwindows.h"
#include "ui/yeararchive/numberingdialog.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

const QString EditorFrame::kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");
const QString EditorFrame::kTaxCodeHint = QStringLiteral("Controlla il codice fiscale.");

EditorFrame::EditorFrame(AppContext &context, const QString &title, QWidget *parent)
    : WorkWindow(context, title, parent) {}

// The order of the steps matters: the form, then the status line, the controls, the rules that act
// on these controls, the binding, and the clearing last, when everything it may touch exists.
void EditorFrame::build(Description description) {
    m_d = std::move(description);
    // The archive only fills gaps: a title or import key given in the description wins.
    if (const YearArchive *archive = m_d.archive) {
        if (m_d.yearTitle.isEmpty())
            m_d.yearTitle = archive->editor.yearTitle;
        if (m_d.importKey.isEmpty())
            m_d.importKey = archive->callerKey;
    }
    if (!m_d.className.isEmpty())
        setProperty("className", m_d.className);
    m_form = new Form(this, m_d.fields);
    // Must be set before applyRules(), which makes the highlight frames.
    m_form->setFrameMargin(m_d.frameMargin);
    if (m_d.leaveAmount)
        m_form->setAmountNormaliser(m_d.leaveAmount, m_d.storeAmount);
    m_form->setHelp([this] { m_context.shared.help(m_context, this, m_d.helpTitle, m_d.helpText); });
    if (!m_d.styleClass.isEmpty())
        setStyleSheet(EditorParts::styleSheet(m_d.styleClass, m_d.styleExtra));

    // The status line first: the controls add their hints to it as they are made.
    m_status = new QLabel(kReady, this);
    m_status->setObjectName(QStringLiteral("panInfo"));
    m_form->hints(m_status);
    // A description with its own layout function replaces the standard column entirely, toolbar
    // and status bar included.
    if (m_d.layout)
        m_d.layout();
    else
        buildColumn();
    for (const auto &[name, text] : m_d.hidden) {
        auto *label = new QLabel(text, this);
        label->setObjectName(name);
        label->hide();
    }
    // Hidden fields of the table still without a control get one here, so that their values can
    // travel with the record. The test by name avoids a second control where the layout or the
    // loop above has already made one.
    for (const FormField &f : m_form->fields()) {
        if (f.kind == FormField::Hidden && !m_form->control(f.name))
            m_form->makeControl(f.name, this)->hide();
    }
    m_form->addHints(m_d.hints);

    // Needs every control in place. The window's own rules come afterwards and so can build on the
    // general ones.
    m_form->applyRules(m_d.amountKey);
    if (m_d.rules)
        m_d.rules();
    bind();
    applyAccessibleNames(this);
    setOpensMaximised(this);
    if (m_d.clear)
        m_d.clear();
}

// Stacks toolbar, body and status bar, either straight on the window or on a panel of fixed size.
void EditorFrame::buildColumn() {
    QWidget *on = this;
    // A default QSize is invalid and means no panel. Otherwise the panel sits in the middle cell
    // of a three by three grid whose outer rows and columns share the spare room equally, which
    // keeps it centred.
    if (m_d.panel.isValid()) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("panPrincipale"));
        panel->setFixedSize(m_d.panel);
        auto *outer = new QGridLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(panel, 1, 1);
        outer->setRowStretch(0, 1);
        outer->setRowStretch(2, 1);
        outer->setColumnStretch(0, 1);
        outer->setColumnStretch(2, 1);
        on = panel;
    }
    auto *column = new QVBoxLayout(on);
    column->setContentsMargins(8, 8, 8, 6);
    column->setSpacing(6);
    column->addWidget(EditorParts::toolbar(this, *m_form, m_d.tools, actions(), m_position, m_d.look));
    if (m_d.body)
        m_d.body(column);
    auto *bar = new QFrame(on);
    bar->setObjectName(QStringLiteral("panStato"));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 3, 8, 3);
    // The label was made with the window as its parent; adding it here moves it into the bar.
    row->addWidget(m_status, m_d.statusStretch);
    if (m_d.statusRow)
        m_d.statusRow(row, bar);
    column->addWidget(bar);
}

// Maps button names to what they do. buildColumn() calls this while m_binding is not yet made, so
// the lambdas must go on reading the member at click time and not capture its value.
EditorFrame::Actions EditorFrame::actions() {
    using Move = CardNavigation::Move;
    Actions all{
        {QStringLiteral("cmdSalva"), [this] { m_binding->save(); }},
        {QStringLiteral("cmdPrimo"), [this] { m_binding->navigate(Move::First); }},
        {QStringLiteral("cmdIndietro"), [this] { m_binding->navigate(Move::Previous); }},
        {QStringLiteral("cmdAvanti"), [this] { m_binding->navigate(Move::Next); }},
        {QStringLiteral("cmdUltimo"), [this] { m_binding->navigate(Move::Last); }},
        {QStringLiteral("cmdGuida"), [this] { m_form->showHelp(); }},
        {QStringLiteral("cmdEsci"), [this] { close(); }},
    };
    if (!m_d.importKey.isEmpty())
        all.insert(QStringLiteral("cmdImporta"), [this] { importProperty(); });
    if (m_d.archive && !m_d.archive->numbering.section.isEmpty())
        all.insert(QStringLiteral("cmdNumerazione"), [this] { openNumbering(); });
    // openSearch() also reads m_d.archive, so a description with lists needs an archive too.
    if (m_d.lists) {
        using Span = DocumentList::Span;
        all.insert(QStringLiteral("cmdTrova"), [this] { openSearch(); });
        all.insert(QStringLiteral("cmdSospese"), [this] { openUnpaid(); });
        all.insert(QStringLiteral("cmdRiepMensile"), [this] { openSummary(Span::Month); });
        all.insert(QStringLiteral("cmdRiepTrimestrale"), [this] { openSummary(Span::Quarter); });
        all.insert(QStringLiteral("cmdRiepAnnuale"), [this] { openSummary(Span::Year); });
        all.insert(QStringLiteral("cmdEsporta"), [this] { openExport(); });
    }
    // Comes last because insert() replaces an existing entry: a description with its own
    // "cmdSalva" overrides the standard save.
    for (auto it = m_d.actions.cbegin(); it != m_d.actions.cend(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

// Works on a copy, since the definition is moved into the binding while focusField() goes on using
// m_d.binding. The path is a function because openYear() can change it after the window is built.
// With an archive, record size, reading and writing are derived from it and replace those of the
// description.
void EditorFrame::bind() {
    ArchiveBinding::Def def = m_d.binding;
    def.path = [this] { return archivePath(); };
    if (const YearArchive *archive = m_d.archive) {
        def.recordSize = archive->recordSize();
        def.write = [this] { return DocumentArchive::toRecord(document()); };
        // Keeps the bare archive pointer, as m_d does, so the archive must outlive the window.
        def.read = [this, archive](const QByteArray &bytes) {
            EditorParts::showDocument(*m_form, *archive, DocumentArchive::fromRecord(*archive, bytes));
        };
        if (def.keyField.isEmpty())
            def.keyField = archive->numberControl;
    }
    def.validate = [this] { return runChecks(); };
    m_binding = new ArchiveBinding(this, m_context, *m_form, m_position, std::move(def));
}

// Spontaneous events come from the window system, as when a minimised window is restored; skipping
// them keeps what the user has typed. A show made by the program runs the clearing again, so a
// record should be loaded after the window is shown.
void EditorFrame::showEvent(QShowEvent *event) {
    if (!event->spontaneous()) {
        if (m_d.shown)
            m_d.shown();
        if (m_d.clear)
            m_d.clear();
    }
    WorkWindow::showEvent(event);
}

// The field is read when the check runs, not when it is made. A text of spaces only counts as
// empty.
EditorFrame::Check EditorFrame::filled(const QString &field, const QString &message) {
    return {field, message, [this, field] { return !Text::trim(m_form->text(field)).isEmpty(); }};
}

// With blankPasses an empty or all-space date is accepted; any other text must be valid once
// trimmed.
EditorFrame::Check EditorFrame::validDate(const QString &field, const QString &message, bool blankPasses) {
    return {field, message, [this, field, blankPasses] {
                const QString date = Text::trim(m_form->text(field));
                return (blankPasses && date.isEmpty()) || DateText::isValid(date);
            }};
}

// A check without field or message: when it fails, runChecks() stops silently, so the function has
// to tell the user itself.
EditorFrame::Check EditorFrame::step(std::function<bool()> passes) {
    return {{}, {}, std::move(passes)};
}

// Gives its own warning, because the field and message are known only after the check; the empty
// message of step() prevents a second one.
EditorFrame::Check EditorFrame::documentCheck() {
    return step([this] {
        const auto failure = DocumentArchive::check(document());
        if (failure)
            warnAt(failure->control, failure->message);
        return !failure;
    });
}

// Stops at the first failure, so the order of the checks in the description decides which problem
// the user hears of first.
bool EditorFrame::runChecks() {
    for (const Check &check : m_d.checks) {
        if (check.passes())
            continue;
        if (!check.message.isEmpty())
            warnAt(check.field, check.message);
        return false;
    }
    return true;
}

void EditorFrame::warnAt(const QString &field, const QString &message) {
    m_context.messages.warning(this, message);
    focusField(field);
}

// A focus function in the description takes over completely, for example for a field that must
// first be brought into view. Without one, a name that has no control is ignored.
void EditorFrame::focusField(const QString &field) const {
    if (m_d.binding.focus)
        m_d.binding.focus(field);
    else if (QWidget *w = m_form->control(field))
        w->setFocus();
}

QString EditorFrame::text(const QString &control) const {
    return m_form->text(control);
}

void EditorFrame::setText(const QString &control, const QString &text) {
    m_form->setText(control, text);
}

bool EditorFrame::isChecked(const QString &control) const {
    return m_form->isChecked(control);
}

void EditorFrame::setChecked(const QString &control, bool checked) {
    m_form->setChecked(control, checked);
}

// A fixed archive file wins; otherwise the path is the one that openYear() left in the "lblFile"
// label.
QString EditorFrame::archivePath() const {
    if (!m_d.archiveFile.isEmpty())
        return m_context.file(m_d.archiveFile);
    return Text::trim(m_form->text(QStringLiteral("lblFile")));
}

// Negative positions of the binding are reported as 0.
qint64 EditorFrame::position() const {
    return qMax<qint64>(0, m_binding->position());
}

// Needs an archive. The carried labels are copied by name on top of what the form's fields give,
// so they reach the stored record as well.
Document EditorFrame::document() const {
    Q_ASSERT(m_d.archive);
    Document d = EditorParts::documentOf(*m_form, *m_d.archive);
    for (const QString &label : m_d.carried)
        d.set(label, m_form->text(label));
    return d;
}

// The two labels serve as storage: archivePath() reads the first and openSummary() the second. No
// space is put between title and year, so yearTitle must bring its own.
void EditorFrame::openYear(const QString &archivePath, const QString &year) {
    m_form->setText(QStringLiteral("lblFile"), archivePath);
    m_form->setText(QStringLiteral("lblAnno"), Text::trim(year));
    setWindowTitle(m_d.yearTitle + Text::trim(year));
}

void EditorFrame::showRecord(qint64 position) {
    m_binding->showRecord(position);
}

void EditorFrame::loadRecord(const QByteArray &bytes, qint64 position) {
    m_binding->loadRecord(bytes, position);
}

// A blank position label means there is no record to duplicate. The position is reset before
// prepare() runs and is not put back if that returns false; then only the closing message is left
// out.
void EditorFrame::duplicate(const QString &refused, const std::function<bool()> &prepare,
                            const QString &done) {
    if (Text::trim(m_position->text()).isEmpty()) {
        m_context.messages.warning(this, refused);
        return;
    }
    m_binding->setPosition(0);
    if (prepare())
        m_context.messages.information(this, done);
}

// The hints exist only after build() has made the status line, so call this from the layout
// function or later. Placing and connecting the button is left to the caller.
QToolButton *EditorFrame::fieldButton(const QString &name, const QString &hint, const QString &icon, int size,
                                      Qt::FocusPolicy focus, QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(Icons::icon(icon, size));
    button->setIconSize(QSize(size, size));
    button->setAutoRaise(true);
    button->setFocusPolicy(focus);
    m_form->hints()->add(button, hint);
    return button;
}

// The field is read at each click, so the check gets its current text.
void EditorFrame::checksTaxCode(QToolButton *button, const QString &field) {
    ToolKeys::forField(button, field);
    connect(button, &QToolButton::clicked, this, [this, field] {
        m_context.shared.checkTaxCode(m_context, this, Text::trim(m_form->text(field)));
    });
}

void EditorFrame::checksVatNumber(QToolButton *button, const QString &field) {
    ToolKeys::forField(button, field);
    connect(button, &QToolButton::clicked, this, [this, field] {
        m_context.shared.checkVatNumber(m_context, this, Text::trim(m_form->text(field)));
    });
}

void EditorFrame::setToday() {
    m_form->setText(QStringLiteral("txtData"), DateText::format(m_context.clock.today()));
}

void EditorFrame::showHelp() {
    m_form->showHelp();
}

void EditorFrame::importProperty() {
    m_context.shared.searchProperty(m_context, this, m_d.importKey);
}

// The dialog lives on the stack, so run() must be finished with it on return, as in the methods
// below.
void EditorFrame::openNumbering() {
    NumberingDialog dialog(m_context, *m_d.archive, this);
    dialog.setCallerKey(m_d.archive->callerKey);
    dialog.setWindowTitle(m_d.archive->numbering.title);
    m_context.dialogs.run(dialog);
}

void EditorFrame::openSearch() {
    // The chosen record comes back through the callback as a position, which showRecord() loads
    // into this window.
    DocumentSearchWindow window(
        m_context, *m_d.lists, archivePath(), [this](qint64 p) { showRecord(p); }, this);
    window.setCallerKey(m_d.archive->callerKey);
    m_context.dialogs.run(window);
}

void EditorFrame::openUnpaid() {
    UnpaidDocumentsWindow window(
        m_context, *m_d.lists, archivePath(), [this](qint64 p) { showRecord(p); }, this);
    m_context.dialogs.run(window);
}

void EditorFrame::openSummary(DocumentList::Span span) {
    DocumentSummaryWindow window(m_context, *m_d.lists, span, archivePath(), this);
    window.setYear(Text::trim(m_form->text(QStringLiteral("lblAnno"))));
    m_context.dialogs.run(window);
}

void EditorFrame::openExport() {
    DocumentExportWindow window(m_context, *m_d.lists, archivePath(), this);
    m_context.dialogs.run(window);
}

// Rows are numbered with two digits, as in the names of the item controls: row 3 gives the prefix
// followed by "03", row 12 the prefix followed by "12".
void EditorFrame::pickItem(int row) {
    m_context.shared.pickExpenseItem(m_context, this,
                                     m_d.archive->pickerKeyPrefix +
                                         QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')));
}

void EditorFrame::editLogo() {
    m_context.shared.editLogo(m_context, this);
}
