/*
 * Runs the common part of a record window: toolbar, status line, navigation and saving. The
 * constructor builds the frame and hands the archive binding a set of callbacks; a click then goes
 * through the action table either to the binding, to a built-in slot or to an installed handler.
 * The binding comes back through those callbacks to check the required field, to turn the card
 * into bytes and bytes into the card. The concrete card supplies these conversions through virtual
 * methods, so they cannot be used before its own construction is over. Showing the window clears
 * the card.
 */
#include "ui/card/cardwindow.h"

#include "common/text.h"
#include "ui/card/cardnavigation.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/reader/announcement.h"
#include "ui/reader/positionlabel.h"
#include "ui/reader/screenreader.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kReady = QStringLiteral("Pronto per archiviare una nuova scheda...");

} // namespace

QList<CardWindow::Tool> CardWindow::recordTools() {
    return {
        {QStringLiteral("cmdNuovo"),
         QStringLiteral("Predispone la schermata per l'inserimento di una nuova scheda."),
         QStringLiteral("nuovo")},
        {QStringLiteral("cmdSalva"), QStringLiteral("Salva o aggiorna la scheda corrente."),
         QStringLiteral("salva")},
        {QStringLiteral("cmdTrova"), QStringLiteral("Trova una scheda in archivio."),
         QStringLiteral("trova")},
    };
}

// The position label is listed among the buttons, between previous and next, so its place in the
// list matters; it has neither hint nor icon.
QList<CardWindow::Tool> CardWindow::browseTools() {
    return {
        {QStringLiteral("cmdPrimo"), QStringLiteral("Visualizza la prima scheda in archivio."),
         QStringLiteral("primo")},
        {QStringLiteral("cmdIndietro"), QStringLiteral("Visualizza la scheda precedente in archivio."),
         QStringLiteral("indietro")},
        {QStringLiteral("lblPosizione"), {}, {}},
        {QStringLiteral("cmdAvanti"), QStringLiteral("Visualizza la scheda successiva in archivio."),
         QStringLiteral("avanti")},
        {QStringLiteral("cmdUltimo"), QStringLiteral("Visualizza l'ultima scheda in archivio."),
         QStringLiteral("ultimo")},
        {},
        {QStringLiteral("cmdExcel"),
         QStringLiteral("Esporta le schede in archivio in un file di Microsoft Excel."),
         QStringLiteral("excel")},
    };
}

QList<CardWindow::Tool> CardWindow::closingTools() {
    return {
        {QStringLiteral("cmdGuida"),
         QStringLiteral("Visualizza la pagina della guida in linea sensibile al contesto."),
         QStringLiteral("guida")},
        {QStringLiteral("cmdEsci"), QStringLiteral("Esci dalla schermata di lavoro corrente."),
         QStringLiteral("esci")},
    };
}

// The nameless `{}` entries stand between groups of buttons. The shared parts bring none at their
// ends, so each joint needs its own.
QList<CardWindow::Tool> CardWindow::standardToolbar() {
    return recordTools() +
           QList<Tool>{
               {},
               {QStringLiteral("cmdAllega"), QStringLiteral("Allega file alla scheda corrente."),
                QStringLiteral("allega")},
               {},
               {QStringLiteral("cmdAnteprima"),
                QStringLiteral("Visualizza l'anteprima di stampa della scheda corrente."),
                QStringLiteral("anteprima")},
               {QStringLiteral("cmdStampa"), QStringLiteral("Stampa la scheda corrente."),
                QStringLiteral("stampa")},
               {QStringLiteral("cmdPDF"), QStringLiteral("Esporta la scheda corrente in formato PDF."),
                QStringLiteral("pdf")},
               {},
           } +
           browseTools() + QList<Tool>{{}} + closingTools();
}

CardWindow::CardWindow(AppContext &context, const Definition &definition, QWidget *parent)
    : WorkWindow(context, definition.title, parent), m_definition(definition) {
    setOpensMaximised(this);
    setAutoFillBackground(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *toolbar = new QFrame(this);
    toolbar->setObjectName(QStringLiteral("panToolbar"));
    toolbar->setStyleSheet(QStringLiteral(
        "#panToolbar { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f7f9fc, stop:1 #dfe7f2);"
        " border-bottom: 1px solid #b7c4d6; }"));
    auto *tools = new QHBoxLayout(toolbar);
    tools->setContentsMargins(8, 4, 8, 4);
    tools->setSpacing(2);

    // Created before the form's hints, which are given this label, though it is added to the
    // layout last.
    m_status = new QLabel(kReady, this);
    m_status->setObjectName(QStringLiteral("panInfo"));
    m_status->setStyleSheet(QStringLiteral("#panInfo { background: #eef2f7; border-top: 1px solid #b7c4d6; "
                                           "padding: 3px 10px; color: #1f3b63; }"));
    m_status->setMinimumHeight(24);
    m_form = new Form(this, {});
    m_hints = m_form->hints(m_status);
    using Slot = void (CardWindow::*)();
    const QList<QPair<QString, Slot>> builtIn{
        {QStringLiteral("cmdNuovo"), &CardWindow::cmdNuovoClick},
        {QStringLiteral("cmdSalva"), &CardWindow::cmdSalvaClick},
        {QStringLiteral("cmdTrova"), &CardWindow::cmdTrovaClick},
        {QStringLiteral("cmdAllega"), &CardWindow::cmdAllegaClick},
        {QStringLiteral("cmdAnteprima"), &CardWindow::cmdAnteprimaClick},
        {QStringLiteral("cmdStampa"), &CardWindow::cmdStampaClick},
        {QStringLiteral("cmdPDF"), &CardWindow::cmdPDFClick},
        {QStringLiteral("cmdPrimo"), &CardWindow::cmdPrimoClick},
        {QStringLiteral("cmdIndietro"), &CardWindow::cmdIndietroClick},
        {QStringLiteral("cmdAvanti"), &CardWindow::cmdAvantiClick},
        {QStringLiteral("cmdUltimo"), &CardWindow::cmdUltimoClick},
        {QStringLiteral("cmdExcel"), &CardWindow::cmdExcelClick},
        {QStringLiteral("cmdGuida"), &CardWindow::cmdGuidaClick},
        {QStringLiteral("cmdEsci"), &CardWindow::cmdEsciClick},
    };
    QHash<QString, std::function<void()>> actions;
    // Every toolbar name first gets an action that looks up its handler at click time, so a card
    // can use buttons unknown to this class and install their handlers after construction.
    for (const Tool &tool : m_definition.toolbar)
        actions.insert(tool.name, [this, name = tool.name] { runHandler(name); });
    // This must follow the loop above: `insert` replaces an existing key, so "cmdSalva" ends up
    // calling its slot and not `runHandler`. A call through a member pointer is still virtual, so
    // a card that overrides `cmdStampaClick` gets the click.
    for (const auto &[name, slot] : builtIn)
        actions.insert(name, [this, slot = slot] { (this->*slot)(); });
    Form::ToolLook look;
    look.icon = [](const QString &key) { return Icons::icon(key, 32); };
    // `m_position` is passed by address to be filled in here; it stays null if no label is made,
    // which the code below allows for.
    m_form->addTools(tools, toolbar, m_definition.toolbar, look, actions, &m_position);
    if (m_position) {
        m_position->setMinimumWidth(64);
        m_position->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 12pt; color: #1f3b63;"));
    }
    tools->addStretch();
    // A toolbar without a position label still needs one: `position`, `setPosition` and the
    // binding all use it without a null check. The hidden label keeps the position for them, so
    // this has to come before the binding is made.
    if (!m_position) {
        m_position = new PositionLabel(this);
        m_position->setObjectName(QStringLiteral("lblPosizione"));
        m_position->hide();
    }

    // Left empty for the concrete card to fill through `bodyLayout`. Its stretch of 1 below gives
    // it the spare height, while toolbar and status line keep their own.
    m_body = new QVBoxLayout;
    m_body->setContentsMargins(0, 0, 0, 0);
    m_body->setSpacing(0);
    layout->addWidget(toolbar);
    layout->addLayout(m_body, 1);
    layout->addWidget(m_status);

    // The callbacks capture `this` and read the definition when called, so they use the window's
    // own copy, not the constructor's argument.
    ArchiveBinding::Def binding;
    binding.path = [this] { return m_context.file(m_definition.archiveFile); };
    binding.recordSize = m_definition.recordSize;
    // The text is trimmed first, so a field holding only spaces counts as blank. The user has
    // already been told when this returns false.
    binding.validate = [this] {
        if (!Text::trim(fieldText(m_definition.requiredControl)).isEmpty())
            return true;
        requiredFieldMissing();
        return false;
    };
    // The buffer starts as `recordSize` zero bytes, so whatever `writeRecord` leaves untouched is
    // stored as zero. An override should fill the bytes in place and keep their number.
    binding.write = [this] {
        QByteArray bytes(m_definition.recordSize, '\0');
        writeRecord(bytes);
        return bytes;
    };
    binding.read = [this](const QByteArray &bytes) { readRecord(bytes); };
    binding.focus = [this](const QString &name) { focusField(name); };
    binding.keyField = m_definition.requiredControl;
    m_binding = new ArchiveBinding(this, m_context, *m_form, m_position, binding);
    m_form->setHelp(
        [this] { m_context.shared.help(m_context, this, m_definition.helpTitle, m_definition.helpText); });
}

QString CardWindow::position() const {
    return m_position->text();
}

void CardWindow::setPosition(const QString &text) {
    m_position->setText(text);
}

QWidget *CardWindow::control(const QString &name) const {
    return m_form->control(name);
}

QString CardWindow::fieldText(const QString &name) const {
    return m_form->text(name);
}

// A second handler for the same button replaces the first.
void CardWindow::setHandler(const QString &button, Handler handler) {
    m_handlers.insert(button, std::move(handler));
}

// A button with no handler, or with an empty one, does nothing; calling an empty std::function
// would throw.
void CardWindow::runHandler(const QString &button) {
    const auto it = m_handlers.constFind(button);
    if (it != m_handlers.constEnd() && *it)
        (*it)(*this);
}

// The clearing is done here and not in the constructor because `clearCard` is pure virtual in this
// class. A record meant to be seen must be loaded after the window is shown: loaded earlier, it
// would be wiped. Hiding and showing the window again from code also clears it.
void CardWindow::showEvent(QShowEvent *event) {
    // Every showing starts on an empty new card; a window restored by the desktop is
    // not a new showing.
    if (!event->spontaneous())
        clearCard();
    WorkWindow::showEvent(event);
}

void CardWindow::cmdNuovoClick() {
    // Taken before anything changes, because the focus moves below and the announcement needs to
    // know where it was.
    const QWidget *before = QApplication::focusWidget();
    {
        // One change, as a record shown is: a reader handed every emptied field at once
        // dropped what came after them.
        const ScreenReader::QuietChanges quiet(this);
        clearCard();
    }
    // The quiet scope has ended by now, so this focus change is not covered by it.
    if (QWidget *w = control(focusAfterNew()))
        w->setFocus();
    Announcement::sayNewRecord(this, before);
}

// The focus moves after the warning call, through the virtual `focusField`, so a card with
// sections can bring the right one forward first.
void CardWindow::requiredFieldMissing() {
    m_context.messages.warning(this, m_definition.requiredMessage);
    focusField(m_definition.requiredControl);
}

// A name without a control is ignored.
void CardWindow::focusField(const QString &name) {
    if (QWidget *w = control(name))
        w->setFocus();
}

void CardWindow::cmdSalvaClick() {
    m_binding->save();
}

bool CardWindow::showRecord(qint64 position) {
    return m_binding->showRecord(position);
}

void CardWindow::loadRecord(const QByteArray &bytes, qint64 position) {
    m_binding->loadRecord(bytes, position);
}

void CardWindow::cmdPrimoClick() {
    m_binding->navigate(CardNavigation::Move::First);
}

void CardWindow::cmdIndietroClick() {
    m_binding->navigate(CardNavigation::Move::Previous);
}

void CardWindow::cmdAvantiClick() {
    m_binding->navigate(CardNavigation::Move::Next);
}

void CardWindow::cmdUltimoClick() {
    m_binding->navigate(CardNavigation::Move::Last);
}

void CardWindow::cmdGuidaClick() {
    m_form->showHelp();
}

// `close` sends a close event, so a close handler can still refuse.
void CardWindow::cmdEsciClick() {
    close();
}

// This slot and the five like it below only pass their own name to `runHandler`; a card can
// install a handler or override the slot, but an override that does not call the base bypasses the
// handler.
void CardWindow::cmdTrovaClick() {
    runHandler(QStringLiteral("cmdTrova"));
}

void CardWindow::cmdAllegaClick() {
    runHandler(QStringLiteral("cmdAllega"));
}

void CardWindow::cmdAnteprimaClick() {
    runHandler(QStringLiteral("cmdAnteprima"));
}

void CardWindow::cmdStampaClick() {
    runHandler(QStringLiteral("cmdStampa"));
}

void CardWindow::cmdPDFClick() {
    runHandler(QStringLiteral("cmdPDF"));
}

void CardWindow::cmdExcelClick() {
    runHandler(QStringLiteral("cmdExcel"));
}

// The button belongs to `parent`; the caller still has to connect its click, for example with one
// of the route methods below.
QToolButton *CardWindow::makeFieldButton(const QString &name, const QString &hint, const QString &icon,
                                         QWidget *parent) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(Icons::icon(icon, 24));
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    // Tab reaches the button, but a mouse click does not take the focus, so it stays in the field
    // being edited.
    button->setFocusPolicy(Qt::TabFocus);
    m_hints->add(button, hint);
    return button;
}

// The field's name is captured by value, as the reference would not outlive this call, and its
// text is read at each click, so the check sees what is typed at that moment.
void CardWindow::routeTaxCodeButton(QAbstractButton *button, const QString &field) {
    connect(button, &QAbstractButton::clicked, this,
            [this, field] { m_context.shared.checkTaxCode(m_context, this, fieldText(field)); });
}

void CardWindow::routeVatButton(QAbstractButton *button, const QString &field) {
    connect(button, &QAbstractButton::clicked, this,
            [this, field] { m_context.shared.checkVatNumber(m_context, this, fieldText(field)); });
}

void CardWindow::routeEmailButton(QAbstractButton *button, const QString &field) {
    // Quoted as every caller of the open service quotes; an empty address goes too.
    connect(button, &QAbstractButton::clicked, this, [this, field] {
        // The quotes enclose the whole target, scheme included; a blank field gives "mailto:"
        // alone between them.
        m_context.opener.open(u'"' + QStringLiteral("mailto:") + Text::trim(fieldText(field)) + u'"');
    });
}
