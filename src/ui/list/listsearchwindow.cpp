#include "ui/list/listsearchwindow.h"

#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

constexpr int kPositionRole = Qt::UserRole;

QLabel *textLine(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Return in the dialog must never press a button the user did not reach.
    b->setAutoDefault(false);
    b->setMinimumWidth(110);
    return b;
}

} // namespace

QFont ListSearchWindow::lineFont() {
    QFont font(QStringLiteral("Courier New"), 12);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

ListSearchWindow::ListSearchWindow(AppContext &context, ListWindowDef def, QWidget *owner)
    : QDialog(owner), m_context(context), m_def(std::move(def)) {
    setWindowTitle(m_def.title);
    setMinimumSize(m_def.size);
    resize(m_def.size);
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

    const bool withCriteria = !m_def.criteria.isEmpty();
    m_criteriaStage->setVisible(withCriteria);
    m_listStage->setVisible(!withCriteria);
    applyAccessibleNames(this);
}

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
        const int row = (i / 2) * 2;
        const int column = i % 2;
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row + 1, column);
        grid->setRowMinimumHeight(row + 1, 30);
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
    // The wait line shows as the button goes down, so it is on screen while the search runs.
    connect(find, &QPushButton::pressed, m_wait, &QWidget::show);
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
    find->setAutoDefault(true);
    findRow->addWidget(m_findText, 1);
    findRow->addWidget(find);
    layout->addLayout(findRow);
    setReturnMovesFocusTo(m_findText, find);
    connect(find, &QPushButton::clicked, this, &ListSearchWindow::findNext);

    m_list = new QListWidget(m_listStage);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setAccessibleName(QStringLiteral("Elenco delle schede"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setUniformItemSizes(true);
    m_list->setAlternatingRowColors(m_def.alternatingRows);
    m_list->setFont(lineFont());
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { chooseRow(m_list->row(item)); });

    layout->addWidget(
        textLine(QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."),
                 m_listStage));

    auto *bottom = new QHBoxLayout;
    m_count = new QLabel(m_listStage);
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
}

void ListSearchWindow::setCallerKey(const QString &key) {
    m_memory->setText(key);
}

QString ListSearchWindow::callerKey() const {
    return Text::trim(m_memory->text());
}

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
    QList<ListEntry> out;
    out.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i) {
        const QListWidgetItem *item = m_list->item(i);
        out.append({item->text(), item->data(kPositionRole).toLongLong()});
    }
    return out;
}

bool ListSearchWindow::showingList() const {
    return !m_listStage->isHidden();
}

void ListSearchWindow::search() {
    const QStringList texts = criteriaTexts();
    int filled = 0;
    for (const QString &t : texts) {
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
    if (m_def.sorted)
        ListText::sortByLine(found.entries);
    fill(found.entries);

    m_criteriaStage->hide();
    m_wait->hide();
    m_listStage->show();
    fitToLines(found.entries);
    m_findText->clear();
    m_findText->setFocus(Qt::OtherFocusReason);
    // Records that could not be read were left out; say so once rather than pretend.
    if (found.unreadable > 0)
        m_context.messages.plain(this, Msg::kArchiveFailure);
}

void ListSearchWindow::fill(const QList<ListEntry> &entries) {
    m_list->clear();
    const QFont font = lineFont();
    for (const ListEntry &e : entries) {
        auto *item = new QListWidgetItem(e.line);
        item->setFont(font);
        item->setForeground(Qt::black);
        item->setData(kPositionRole, e.position);
        m_list->addItem(item);
    }
    m_count->setText(ListText::countText(int(entries.size()), m_def.countNoun));
}

// Lines are up to some 150 characters of fixed-width text; the window widens to show
// them without sideways scrolling as far as the screen allows. Measured with the list
// stage shown and laid out, so that what surrounds the lines is known.
void ListSearchWindow::fitToLines(const QList<ListEntry> &entries) {
    const QScreen *screen = this->screen();
    if (!screen || !isVisible())
        return;
    const ListEntry *widest = nullptr;
    for (const ListEntry &e : entries) {
        if (!widest || e.line.size() > widest->line.size())
            widest = &e;
    }
    if (!widest)
        return;
    if (QLayout *l = layout())
        l->activate();
    // The item's own text margins, a few pixels each side.
    const int lineWidth = QFontMetrics(lineFont()).horizontalAdvance(widest->line) + 12;
    const int chrome = width() - m_list->viewport()->width();
    const int decoration = frameGeometry().width() - width();
    const int target = ListText::fittedWidth(lineWidth, chrome, m_def.size.width(),
                                             screen->availableGeometry().width() - decoration);
    if (target <= width())
        return;
    resize(target, height());
    centreOnScreen();
}

void ListSearchWindow::centreOnScreen() {
    if (const QScreen *screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

void ListSearchWindow::findNext() {
    QStringList lines;
    lines.reserve(m_list->count());
    for (int i = 0; i < m_list->count(); ++i)
        lines.append(m_list->item(i)->text());
    FindBox &memory = m_def.keptFind ? *m_def.keptFind : m_find;
    const FindBox::Step step = memory.find(lines, m_list->currentRow(), m_findText->text());
    if (step.outcome == FindBox::Outcome::EmptyList) {
        if (m_def.emptyListAsInformation)
            m_context.messages.information(this, Msg::kEmptyList);
        else
            m_context.messages.plain(this, Msg::kEmptyList);
        return;
    }
    m_list->setCurrentRow(step.selected);
    m_list->scrollToItem(m_list->item(step.selected));
}

QStringList ListSearchWindow::printLines() const {
    QStringList lines;
    for (int i = 0; i < m_list->count(); ++i)
        lines.append(m_list->item(i)->text());
    return lines;
}

void ListSearchWindow::printList() {
    m_context.shared.printList(m_context, this, m_def.reportTitle, printLines());
}

void ListSearchWindow::chooseRow(int row) {
    // Without a chosen line nothing is copied and the window stays open.
    if (row < 0 || row >= m_list->count())
        return;
    m_list->setCurrentRow(row);
    const QListWidgetItem *item = m_list->item(row);
    const ListEntry entry{item->text(), item->data(kPositionRole).toLongLong()};
    choose(entry);
    accept();
}

void ListSearchWindow::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    if (m_def.forgetFindOnShow)
        (m_def.keptFind ? *m_def.keptFind : m_find).forget();
    m_findText->clear();
    centreOnScreen();
    if (m_criteria.isEmpty()) {
        const Collected found = collect({});
        QList<ListEntry> entries = found.entries;
        if (m_def.sorted)
            ListText::sortByLine(entries);
        fill(entries);
        fitToLines(entries);
        m_findText->setFocus(Qt::OtherFocusReason);
        if (!found.ok || found.unreadable > 0)
            m_context.messages.plain(this, Msg::kArchiveFailure);
    } else {
        m_criteria.first()->setFocus(Qt::OtherFocusReason);
    }
}

void ListSearchWindow::done(int result) {
    m_list->clear();
    m_wait->hide();
    QDialog::done(result);
}
