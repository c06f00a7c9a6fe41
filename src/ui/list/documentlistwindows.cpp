/*
 * Puts windows over a document archive, with what differs between document types taken from a
 * DocumentList::Kind: a search, a list of unpaid documents, a summary by period and an export
 * grid. The search, unpaid and export windows fill in a definition and hand it to a base class;
 * the first two add how entries are collected and what choosing one does. The summary is a dialog
 * of its own with two pages: a period is picked on the first, then showList reads the archive,
 * fills the second and swaps them. A summary of a whole year goes straight to the second.
 */
#include "ui/list/documentlistwindows.h"

#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/listkeys.h"
#include "ui/keys/toolkeys.h"
#include "ui/list/figurelabel.h"
#include "ui/reader/announcement.h"
#include "ui/reader/dropdown.h"
#include "ui/windowregistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A free function, because its result is an argument of the base class's constructor and so is
// needed before the window's own members exist. The criteria keep the order in which the kind
// lists them.
ListWindowDef searchDef(const DocumentList::Kind &kind) {
    ListWindowDef def;
    def.title = kind.searchTitle;
    def.reportTitle = kind.searchReportTitle;
    def.countNoun = kind.searchCountNoun;
    def.sorted = false; // archive order
    for (const ArchiveSearch::Criterion &c : kind.criteria)
        def.criteria.append(
            {QString::fromLatin1(c.edit), QString::fromUtf8(c.caption), QString::fromLatin1(c.frame)});
    return def;
}

// No criteria are added, so there is nothing to type in this window, and its collect ignores the
// texts it is given.
ListWindowDef unpaidDef(const DocumentList::Kind &kind) {
    ListWindowDef def;
    def.title = kind.unpaidTitle;
    def.reportTitle = kind.unpaidReportTitle;
    def.showCount = false;
    def.sorted = false;
    return def;
}

} // namespace

DocumentSearchWindow::DocumentSearchWindow(AppContext &context, const DocumentList::Kind &kind,
                                           QString archivePath, DocumentLoader load, QWidget *owner)
    : ListSearchWindow(context, searchDef(kind), owner), m_kind(kind), m_path(std::move(archivePath)),
      m_load(std::move(load)) {
    setObjectName(kind.searchObjectName);
}

ListSearchWindow::Collected DocumentSearchWindow::collect(const QStringList &criteria) {
    DocumentList::Scan found = DocumentList::search(m_kind, m_path, criteria);
    // The entries are moved, not copied, since the scan's result is dropped here. The two other
    // values let the base class tell a failed scan from one that left out some records.
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void DocumentSearchWindow::choose(const ListEntry &entry) {
    // The document is loaded just when the window was called with the kind's own key; under any
    // other key, choosing a line does nothing here.
    if (callerKey() == m_kind.callerKey)
        m_load(entry.position);
}

UnpaidDocumentsWindow::UnpaidDocumentsWindow(AppContext &context, const DocumentList::Kind &kind,
                                             QString archivePath, DocumentLoader load, QWidget *owner)
    : ListSearchWindow(context, unpaidDef(kind), owner), m_kind(kind), m_path(std::move(archivePath)),
      m_load(std::move(load)) {
    setObjectName(kind.unpaidObjectName);
}

ListSearchWindow::Collected UnpaidDocumentsWindow::collect(const QStringList &) {
    DocumentList::Scan found = DocumentList::unpaid(m_kind, m_path);
    return {found.ok, found.unreadable, std::move(found.entries)};
}

void UnpaidDocumentsWindow::choose(const ListEntry &entry) {
    // Unlike the search, this list loads the chosen document whatever the caller.
    m_load(entry.position);
}

namespace {

QPushButton *button(QWidget *parent, const QString &name, const QString &text) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Return in another
    // widget could then press one of them.
    b->setAutoDefault(false);
    b->setMinimumWidth(130);
    return b;
}

QToolButton *picture(QWidget *parent, const QString &name, const QString &icon, const QString &hint) {
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(Icons::icon(icon, 28, Icons::Look::Painted));
    b->setIconSize(QSize(32, 32));
    b->setAutoRaise(true);
    // A click leaves the focus where it was, so using the picture doesn't take the user out of the
    // field or list being worked in.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(hint);
    // The button shows no text, so the hint also serves as the name a screen reader speaks.
    b->setAccessibleName(hint);
    return b;
}

// Return in the summaries' find box does nothing at all.
class SwallowReturn : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Key_Enter is the one on the numeric keypad. Returning true ends the event here, so
            // that neither the box nor the dialog around it receives the key; other events go on
            // as usual.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Builds both pages for every span, even the year's, whose first page stays hidden: showList reads
// the year label and the choice from that page whatever the span. The archive isn't read here but
// when the window is shown or the user asks for the list.
DocumentSummaryWindow::DocumentSummaryWindow(AppContext &context, const DocumentList::Kind &kind,
                                             DocumentList::Span span, QString archivePath, QWidget *owner)
    : QDialog(owner), m_context(context), m_kind(kind), m_span(span), m_path(std::move(archivePath)) {
    // The span's number is the index into the kind's summaries, so the order of the enumeration
    // and that of the texts must stay the same.
    const DocumentList::SummaryTexts &texts = kind.summaries[int(span)];
    setObjectName(texts.objectName);
    setWindowTitle(texts.caption);
    setModal(true);
    setFixedSize(862, 560);

    auto *pages = new QVBoxLayout(this);
    pages->setContentsMargins(16, 12, 16, 12);
    m_selection = buildSelection();
    m_listPage = buildList();
    pages->addWidget(m_selection);
    pages->addWidget(m_listPage);
    // A year leaves nothing to choose, so its list page is the visible one from the start.
    const bool choosing = span != DocumentList::Span::Year;
    m_selection->setVisible(choosing);
    m_listPage->setVisible(!choosing);
    // Comes after both pages are built, so that their widgets exist by now.
    applyAccessibleNames(this);
    m_context.windows.giveBackWhenDestroyed(this);
}

// Makes the page where the quarter or month is picked, and sets m_year and m_choice, which
// showList needs later.
QWidget *DocumentSummaryWindow::buildSelection() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("panSelezione"));
    auto *layout = new QVBoxLayout(page);
    layout->addStretch(1);

    m_year = new QLabel(page);
    m_year->setObjectName(QStringLiteral("lblAnno"));
    m_year->setAlignment(Qt::AlignCenter);
    QFont large = m_year->font();
    large.setPointSize(28);
    large.setBold(true);
    m_year->setFont(large);
    layout->addWidget(m_year);

    // The year's span falls to the second text as well, but its page isn't shown.
    const QString what =
        m_span == DocumentList::Span::Quarter ? QStringLiteral("un trimestre") : QStringLiteral("un mese");
    auto *open = new QLabel(QStringLiteral("Selezionare %1 dell'anno e premere Visualizza.").arg(what), page);
    open->setObjectName(QStringLiteral("lblApri"));
    open->setAlignment(Qt::AlignCenter);
    layout->addWidget(open);

    auto *row = new QHBoxLayout;
    m_choice = new DropDown(page);
    m_choice->setObjectName(QStringLiteral("cboSelezione"));
    // The position in this list is what showList passes on as the period, so the choices must keep
    // the order that the summary expects.
    m_choice->addItems(DocumentList::choices(m_span));
    m_choice->setMinimumWidth(320);
    // The box has no caption of its own, so the instruction above it is given as its name.
    m_choice->setAccessibleName(open->text());
    QPushButton *show = button(page, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    row->addStretch(1);
    row->addWidget(m_choice);
    row->addWidget(show);
    row->addStretch(1);
    layout->addLayout(row);
    layout->addStretch(2);

    auto *icons = new QHBoxLayout;
    icons->addStretch(1);
    QToolButton *help =
        picture(page, QStringLiteral("icoGuida"), QStringLiteral("guida"), QStringLiteral("Guida"));
    QToolButton *exit =
        picture(page, QStringLiteral("icoEsci"), QStringLiteral("esci"), QStringLiteral("Esci"));
    icons->addWidget(help);
    icons->addWidget(exit);
    layout->addLayout(icons);
    ToolKeys::toolbar({help, exit});

    connect(show, &QPushButton::clicked, this, &DocumentSummaryWindow::showList);
    connect(help, &QToolButton::clicked, this, &DocumentSummaryWindow::showHelp);
    // Leaving through reject ends in done, which empties the list.
    connect(exit, &QToolButton::clicked, this, &QDialog::reject);
    return page;
}

// Makes the page with the find box, the list, the totals and the count. The widgets that showList
// fills are kept in members; the rest belong to the page and need no further care.
QWidget *DocumentSummaryWindow::buildList() {
    auto *page = new QWidget(this);
    page->setObjectName(QStringLiteral("panContainer"));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *top = new QHBoxLayout;
    auto *kindCaption = new QLabel(QStringLiteral("Tipologia riepilogo:"), page);
    kindCaption->setObjectName(QStringLiteral("lblTipologia"));
    // This heading stands until showList puts in one made for the period, and stays if the summary
    // comes back undated.
    m_heading = new QLabel(m_kind.summaries[int(m_span)].designHeading, page);
    m_heading->setObjectName(QStringLiteral("titTipologia"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    top->addWidget(kindCaption);
    top->addWidget(m_heading, 1);
    QToolButton *help =
        picture(page, QStringLiteral("imgGuida"), QStringLiteral("guida"), QStringLiteral("Guida"));
    top->addWidget(help);
    layout->addLayout(top);
    ToolKeys::toolbar(QList<QAbstractButton *>{help});

    const auto line = [page](const QString &text) {
        auto *l = new QLabel(text, page);
        // The window's size is fixed, so a long instruction has to wrap to stay within it.
        l->setWordWrap(true);
        return l;
    };
    layout->addWidget(line(QStringLiteral("Immettere una o più parole consecutive presenti nella scheda in "
                                          "elenco da cercare e premere il pulsante Trova.")));
    layout->addWidget(
        line(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                            "ricerca, fare di nuovo clic su Trova.")));
    auto *findRow = new QHBoxLayout;
    m_findText = new QLineEdit(page);
    m_findText->setObjectName(QStringLiteral("txtTrova"));
    m_findText->setAccessibleName(QStringLiteral("Testo da trovare"));
    // The filter is a child of the box it watches, and is destroyed along with it.
    m_findText->installEventFilter(new SwallowReturn(m_findText));
    QPushButton *find = button(page, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    findRow->addWidget(m_findText, 1);
    findRow->addWidget(find);
    layout->addLayout(findRow);

    m_list = new LineListView(page);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setAccessibleName(QStringLiteral("Elenco dei documenti"));
    layout->addWidget(m_list, 1);

    auto *totals = new QGridLayout;
    totals->setColumnStretch(0, 1);
    // One row for each summed field. m_totals takes the labels in the order of the kind's fields,
    // and showList matches them to the sums by index, so the two orders must not drift apart.
    for (int i = 0; i < int(m_kind.summed.size()); ++i) {
        const DocumentList::SummedField &f = m_kind.summed[size_t(i)];
        auto *caption = new QLabel(QString::fromUtf8(f.caption), page);
        caption->setFont(bold);
        auto *total = new FigureLabel(page, caption->text());
        // The caption's text goes to the figure too, so that the number isn't left without its
        // meaning when it is read apart from the caption.
        total->setFigure(QStringLiteral("0,00"));
        total->setObjectName(QString::fromLatin1(f.label));
        total->setFont(bold);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        total->setMinimumWidth(160);
        totals->addWidget(caption, i, 1);
        totals->addWidget(total, i, 2);
        m_totals.append(total);
    }
    layout->addLayout(totals);

    auto *bottom = new QHBoxLayout;
    m_count = new FigureLabel(page);
    m_count->setObjectName(QStringLiteral("lblTrovate"));
    bottom->addWidget(m_count);
    bottom->addStretch(1);
    QPushButton *print = button(page, QStringLiteral("btnStampa"), QStringLiteral("Stampa riepilogo"));
    QPushButton *exit = button(page, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
    bottom->addWidget(print);
    bottom->addWidget(exit);
    layout->addLayout(bottom);

    connect(find, &QPushButton::clicked, this, &DocumentSummaryWindow::findNext);
    connect(print, &QPushButton::clicked, this, &DocumentSummaryWindow::printList);
    connect(exit, &QPushButton::clicked, this, &QDialog::reject);
    ToolKeys::giveKey(find, QStringLiteral("cmdTrova"));
    ToolKeys::giveKey(print, QStringLiteral("cmdStampa"));
    ToolKeys::giveKey(exit);
    connect(help, &QToolButton::clicked, this, &DocumentSummaryWindow::showHelp);
    return page;
}

// The label is also where the year is stored: showList reads it back to make the period. For a
// year's summary it must be set before the window is shown, as the archive is read at that moment.
void DocumentSummaryWindow::setYear(const QString &year) {
    m_year->setText(year);
}

bool DocumentSummaryWindow::showingList() const {
    // Asks for the page's own hidden flag. isVisible would also depend on the dialog, and would
    // say no for a list page whose window isn't on the screen yet.
    return !m_listPage->isHidden();
}

// Reads the archive for the chosen period and turns to the list page. The old search is dropped
// first, as it belonged to the lines about to be replaced.
void DocumentSummaryWindow::showList() {
    m_find.forget();
    m_findText->clear();
    const DocumentList::Period period{m_span, m_choice->currentIndex(), Text::trim(m_year->text())};
    DocumentList::Summary summary = DocumentList::summarise(m_kind, m_path, period);
    // A failure returns before the pages are swapped, so the user is still at the choice and can
    // try again; a year's summary keeps its empty list and zero totals.
    if (!summary.ok) {
        m_context.messages.plain(this, Msg::kArchiveFailure);
        return;
    }
    // Counted now, because the next statement moves the entries away.
    const int count = int(summary.entries.size());
    m_list->setLines(std::move(summary.entries));
    if (summary.dated)
        m_heading->setText(DocumentList::heading(m_kind, period));
    for (qsizetype i = 0; i < m_totals.size(); ++i)
        m_totals[i]->setFigure(DocumentList::totalText(summary.totals.value(i)));
    m_count->setFigure(DocumentList::summaryCount(m_kind, count));
    m_selection->hide();
    m_listPage->show();
    // The page is shown before this, since a hidden widget can't take the focus at once.
    m_findText->setFocus(Qt::OtherFocusReason);
    // The new figures are away from the focus, where a reader says nothing of their change.
    QList<const FigureLabel *> figures(m_totals.cbegin(), m_totals.cend());
    // The count is spoken after the totals, in one announcement with them.
    figures << m_count;
    Announcement::say(this, FigureLabel::together(figures));
    // Records that could not be read were left out of the list and the totals; say so once.
    if (summary.unreadable > 0)
        m_context.messages.plain(this, Msg::kArchiveFailure);
}

void DocumentSummaryWindow::findNext() {
    const FindBox::Step step = m_find.findIn(m_list->lines(), m_list->currentRow(), m_findText->text());
    // An empty list gets a message of its own and leaves the view alone. Otherwise the row is
    // passed on together with whether it holds the text, so that a failed search can be told from
    // a match.
    if (step.outcome == FindBox::Outcome::EmptyList) {
        m_context.messages.information(this, Msg::kEmptyList);
        return;
    }
    // The focus stays on "Trova", where Return finds the next line.
    ListKeys::showLine(m_list, step.selected, step.outcome == FindBox::Outcome::Found);
}

// Prints what the window shows, without reading the archive again: the lines come from the list
// and the sums from their labels, so paper and screen agree even if the archive has changed since.
void DocumentSummaryWindow::printList() {
    QStringList lines = m_list->lines().texts();
    QStringList totals;
    for (const FigureLabel *t : m_totals)
        totals.append(t->text());
    // The totals follow the lines as further lines of text, in the order of the kind's summed
    // fields.
    lines += DocumentList::totalLines(m_kind, totals);
    m_context.shared.printList(
        m_context, this, QStringLiteral("Tipologia riepilogo: ") + Text::trim(m_heading->text()), lines);
}

void DocumentSummaryWindow::showHelp() {
    m_context.shared.help(m_context, this, DocumentList::kSummaryHelpTitle, DocumentList::kSummaryHelpText);
}

void DocumentSummaryWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimised window is restored.
    // Without this return, that would read the year's archive again or put the user's choice back
    // to the first.
    if (event->spontaneous())
        return;
    if (m_span == DocumentList::Span::Year)
        showList();
    else
        m_choice->setCurrentIndex(0);
}

// Accepting, rejecting and closing the window by its frame all come through here, so the list is
// emptied whichever way the dialog ends, even if the object itself lives on for a while.
void DocumentSummaryWindow::done(int result) {
    m_list->clear();
    QDialog::done(result);
}

namespace {

// Titles, columns, layout, file and worksheet come from the kind; the messages, the hint and the
// row height are the same for each. The context serves just to turn the kind's file name into a
// path.
ExportGridDef exportDef(const AppContext &context, const DocumentList::Kind &kind,
                        const QString &archivePath) {
    ExportGridDef def;
    def.title = kind.exportTitle;
    def.archivePath = archivePath;
    def.layout = kind.layout;
    def.columns = kind.exportColumns;
    def.filePath = context.file(kind.exportFile);
    def.worksheet = kind.exportWorksheet;
    def.ready = Msg::kExportReady;
    def.exportHint = QStringLiteral("Esporta l'archivio in formato Microsoft Excel.");
    def.texts = {Msg::kExportConfirm, Msg::kExportSpreadsheetFailure, ExportFlow::Box::Plain,
                 Msg::kExportDone};
    def.helpTitle = kind.exportHelpTitle;
    def.helpText = kind.exportHelpText;
    def.rowHeight = 21;
    return def;
}

} // namespace

// The grid and the export are the base class's work; this window gives it the definition and then
// its own object name.
DocumentExportWindow::DocumentExportWindow(AppContext &context, const DocumentList::Kind &kind,
                                           const QString &archivePath, QWidget *owner)
    : ExportGridWindow(context, exportDef(context, kind, archivePath), owner) {
    setObjectName(kind.exportObjectName);
}
