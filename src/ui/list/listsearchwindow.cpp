/*
 * Runs a modal dialog that collects lines from an archive, lists them and hands the chosen one to
 * a subclass. With criteria, search() reads the edits, calls collect() and swaps the criteria
 * stage for the list stage; without them showEvent() collects straight away. Both paths fill
 * m_list, and finding, printing and choosing then work on the lines it holds. The subclass
 * supplies collect() and choose(), and may override printLines(). Closing goes through done(),
 * which empties the list, so anything needed from it must be read earlier.
 */
#include "ui/list/listsearchwindow.h"

#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/listkeys.h"
#include "ui/keys/toolkeys.h"
#include "ui/list/figurelabel.h"
#include "ui/reader/announcement.h"
#include "ui/windowregistry.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

QLabel *textLine(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Buttons inside a QDialog start as auto-default, so the flag is cleared here; Cerca and Trova
// switch it back on.
QPushButton *button(const QString &name, const QString &text, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Return in the dialog must never press a button the user did not reach.
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

} // namespace

ListSearchWindow::ListSearchWindow(AppContext &context, ListWindowDef def, QWidget *owner)
    : QDialog(owner), m_context(context), m_def(std::move(def)) {
    setWindowTitle(m_def.title);
    setFixedSize(m_def.size);
    setModal(true);

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    auto *stages = new QVBoxLayout(this);
    stages->setContentsMargins(16, 12, 16, 12);
    buildCriteriaStage();
    buildListStage();
    stages->addWidget(m_criteriaStage);
    stages->addWidget(m_listStage);

    // Exactly one stage starts visible; a hidden widget takes no room in the layout, which lets
    // both occupy the same place.
    const bool withCriteria = !m_def.criteria.isEmpty();
    m_criteriaStage->setVisible(withCriteria);
    m_listStage->setVisible(!withCriteria);
    applyAccessibleNames(this);
    m_context.windows.giveBackWhenDestroyed(this);
}

// Built even when there are no criteria: done() uses m_wait on closing, and an empty m_criteria is
// what tells showEvent() to collect at once.
void ListSearchWindow::buildCriteriaStage() {
    m_criteriaStage = new QWidget(this);
    m_criteriaStage->setObjectName(QStringLiteral("panAvvio"));
    auto *layout = new QVBoxLayout(m_criteriaStage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(
        textLine(QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti "
                                "nelle schede da trovare e premere il pulsante Cerca."),
                 m_criteriaStage));
    layout->addWidget(textLine(QStringLiteral("Lasciare in bianco tutti gli altri campi."), m_criteriaStage));
    layout->addWidget(textLine(
        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."),
        m_criteriaStage));
    layout->addSpacing(10);

    // Two columns, the criteria filling them row by row in their Return order.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(2);
    QList<QWidget *> ring;
    for (int i = 0; i < m_def.criteria.size(); ++i) {
        const ListCriterion &c = m_def.criteria[i];
        auto *caption = new QLabel(c.caption, m_criteriaStage);
        auto *edit = new QLineEdit(m_criteriaStage);
        edit->setObjectName(c.edit);
        caption->setBuddy(edit);
        new HighlightFrame(edit, c.frame);
        // Each criterion takes two grid rows, caption over edit. For i = 5 the caption goes to row
        // 4, column 1, and the edit to row 5 beneath it.
        const int row = (i / 2) * 2;
        const int column = i % 2;
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row + 1, column);
        grid->setRowMinimumHeight(row + 1, 30);
        // The position in m_criteria is the criterion's index in m_def.criteria; criterion() and
        // the texts given to collect() depend on that order.
        m_criteria.append(edit);
        ring.append(edit);
    }
    layout->addLayout(grid);
    setReturnOrder(ring, true);
    layout->addStretch(1);

    m_filled = new QLabel(QStringLiteral("0"), m_criteriaStage);
    m_filled->setObjectName(QStringLiteral("lblConta"));
    m_filled->hide();

    m_wait = new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), m_criteriaStage);
    m_wait->setObjectName(QStringLiteral("lblAttendere"));
    QFont bold = m_wait->font();
    bold.setBold(true);
    m_wait->setFont(bold);
    m_wait->hide();

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_wait);
    buttons->addStretch(1);
    QPushButton *close = button(QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), m_criteriaStage);
    QPushButton *find = button(QStringLiteral("btnCerca"), QStringLiteral("Cerca"), m_criteriaStage);
    find->setAutoDefault(true); // Return on the focused button presses it
    buttons->addWidget(close);
    buttons->addWidget(find);
    layout->addLayout(buttons);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // Each stage has its own "Chiudi"; the key answers only the one on screen.
    ToolKeys::giveKey(close, QStringLiteral("btnChiudi"));
    // The wait line shows as the button goes down, so it is on screen while the search runs.
    connect(find, &QPushButton::pressed, m_wait, &QWidget::show);
    // A click follows the press, so m_wait is already showing when search() starts; search() hides
    // it again whether or not collecting succeeds.
    connect(find, &QPushButton::clicked, this, &ListSearchWindow::search);
}

void ListSearchWindow::buildListStage() {
    m_listStage = new QWidget(this);
    m_listStage->setObjectName(QStringLiteral("panContainer"));
    auto *layout = new QVBoxLayout(m_listStage);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textLine(m_def.findInstruction, m_listStage));
    layout->addWidget(
        textLine(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                "ricerca, fare di nuovo clic su Trova."),
                 m_listStage));

    auto *findRow = new QHBoxLayout;
    m_findText = new QLineEdit(m_listStage);
    m_findText->setObjectName(QStringLiteral("txtTrova"));
    m_findText->setAccessibleName(QStringLiteral("Testo da trovare"));
    QPushButton *find = button(QStringLiteral("btnTrova"), QStringLiteral("Trova"), m_listStage);
    // Return in the find text moves the focus here, and being auto-default lets the next Return
    // press the button.
    find->setAutoDefault(true);
    findRow->addWidget(m_findText, 1);
    findRow->addWidget(find);
    layout->addLayout(findRow);
    setReturnMovesFocusTo(m_findText, find);
    connect(find, &QPushButton::clicked, this, &ListSearchWindow::findNext);
    ToolKeys::giveKey(find, QStringLiteral("cmdTrova"));

    m_list = new LineListView(m_listStage);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setAccessibleName(QStringLiteral("Elenco delle schede"));
    m_list->setAlternatingRowColors(m_def.alternatingRows);
    layout->addWidget(m_list, 1);
    // A double click on a line, or Return on the current one.
    ListKeys::install(m_list, [this](int row) { chooseRow(row); });

    layout->addWidget(
        textLine(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                 m_listStage));

    auto *bottom = new QHBoxLayout;
    m_count = new FigureLabel(m_listStage);
    m_count->setObjectName(QStringLiteral("lblTrovate"));
    m_count->setVisible(m_def.showCount);
    bottom->addWidget(m_count);
    bottom->addStretch(1);
    QPushButton *print = button(QStringLiteral("btnStampa"), QStringLiteral("Stampa"), m_listStage);
    QPushButton *close = button(QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), m_listStage);
    bottom->addWidget(print);
    bottom->addWidget(close);
    layout->addLayout(bottom);
    connect(print, &QPushButton::clicked, this, &ListSearchWindow::printList);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    ToolKeys::giveKey(print, QStringLiteral("cmdStampa"));
    ToolKeys::giveKey(close);
}

void ListSearchWindow::setCallerKey(const QString &key) {
    m_memory->setText(key);
}

QString ListSearchWindow::callerKey() const {
    return Text::trim(m_memory->text());
}

// Gives null for an index outside the criteria, since QList::value() returns a default-constructed
// pointer there.
QLineEdit *ListSearchWindow::criterion(int index) const {
    return m_criteria.value(index);
}

QStringList ListSearchWindow::criteriaTexts() const {
    QStringList texts;
    for (const QLineEdit *e : m_criteria)
        texts.append(e->text());
    return texts;
}

QList<ListEntry> ListSearchWindow::entries() const {
    return m_list->lines().toList();
}

// Tests the stage's own hidden flag rather than isVisible(), which would be false for as long as
// the dialog itself is not shown.
bool ListSearchWindow::showingList() const {
    return !m_listStage->isHidden();
}

void ListSearchWindow::search() {
    const QStringList texts = criteriaTexts();
    int filled = 0;
    for (const QString &t : texts) {
        // Blank text does not count as filled, yet collect() still receives it as typed: "abc", a
        // few spaces and an empty field count as 1, and all three are passed on.
        if (!Text::trim(t).isEmpty())
            ++filled;
    }
    m_filled->setText(QString::number(filled));

    Collected found = collect(texts);
    if (!found.ok) {
        m_wait->hide();
        m_context.messages.plain(this, Msg::kArchiveFailure);
        return;
    }
    // Sorting comes before fill(), because finding, printing and row numbers all follow the order
    // in m_list. Unsorted windows keep the order collect() gave.
    if (m_def.sorted)
        found.entries.sortByLine();
    fill(std::move(found.entries));

    m_criteriaStage->hide();
    m_wait->hide();
    m_listStage->show();
    m_findText->clear();
    m_findText->setFocus(Qt::OtherFocusReason);
    // The count is away from the focus, where a reader says nothing of its change.
    Announcement::say(this, FigureLabel::together({m_count}));
    // Records that could not be read were left out; say so once rather than pretend.
    if (found.unreadable > 0)
        m_context.messages.plain(this, Msg::kArchiveFailure);
}

void ListSearchWindow::fill(ListLines entries) {
    // Read before the move below, after which the contents of entries can no longer be relied on.
    const int count = int(entries.size());
    m_list->setLines(std::move(entries));
    m_count->setFigure(ListText::countText(count, m_def.countNoun));
}

void ListSearchWindow::centreOnScreen() {
    if (const QScreen *screen = this->screen()) {
        // The frame is included, since move() places a window by its frame's corner; the available
        // geometry leaves out areas such as a taskbar.
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void ListSearchWindow::findNext() {
    // A kept memory belongs to whoever set it in the definition; nothing here deletes it, and it
    // has to outlive the window.
    FindBox &memory = m_def.keptFind ? *m_def.keptFind : m_find;
    const FindBox::Step step = memory.findIn(m_list->lines(), m_list->currentRow(), m_findText->text());
    if (step.outcome == FindBox::Outcome::EmptyList) {
        if (m_def.emptyListAsInformation)
            m_context.messages.information(this, Msg::kEmptyList);
        else
            m_context.messages.plain(this, Msg::kEmptyList);
        return;
    }
    // The focus stays on "Trova", where Return finds the next line.
    ListKeys::showLine(m_list, step.selected, step.outcome == FindBox::Outcome::Found);
}

QStringList ListSearchWindow::printLines() const {
    return m_list->lines().texts();
}

void ListSearchWindow::printList() {
    m_context.shared.printList(m_context, this, m_def.reportTitle, printLines());
}

void ListSearchWindow::chooseRow(int row) {
    // Without a chosen line nothing is copied and the window stays open.
    if (row < 0 || row >= m_list->count())
        return;
    m_list->setCurrentRow(row);
    // choose() has to come before accept(): accept() runs done(), which clears the list the entry
    // comes from.
    choose(m_list->entry(row));
    accept();
}

void ListSearchWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for instance on restoring a minimised window;
    // going on would clear the find text and collect again.
    if (event->spontaneous())
        return;
    // This forgets a kept memory as well, so a definition that wants it to last across openings
    // must also set forgetFindOnShow to false.
    if (m_def.forgetFindOnShow)
        (m_def.keptFind ? *m_def.keptFind : m_find).forget();
    m_findText->clear();
    centreOnScreen();
    if (m_criteria.isEmpty()) {
        // Collecting waits for the show because collect() is pure virtual and cannot be reached
        // from this base's constructor. Unlike in search(), a failed read does not return early:
        // whatever entries came back are listed, and the message follows.
        Collected found = collect({});
        if (m_def.sorted)
            found.entries.sortByLine();
        fill(std::move(found.entries));
        m_findText->setFocus(Qt::OtherFocusReason);
        Announcement::say(this, FigureLabel::together({m_count}));
        if (!found.ok || found.unreadable > 0)
            m_context.messages.plain(this, Msg::kArchiveFailure);
    } else {
        m_criteria.first()->setFocus(Qt::OtherFocusReason);
    }
}

// Both accept() and reject() arrive here. The list is emptied before QDialog::done() emits its
// signals, so handlers of finished() or accepted() find entries() empty.
void ListSearchWindow::done(int result) {
    m_list->clear();
    m_wait->hide();
    QDialog::done(result);
}
