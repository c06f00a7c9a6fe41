/*
 * Shows the expense items in a dialog, finds them by text and writes the chosen one into an edit
 * of the caller's window. The rows live from one show to the next close: showEvent fills them and
 * done empties them. The caller's key is kept in a hidden label and is read when an item is
 * picked, so it must be set before then. Searching goes through m_finder, whose memory is reset at
 * each show.
 */
#include "ui/picker/expensepicker.h"

#include "common/lists/findbox.h"
#include "common/lists/listentry.h"
#include "common/messages.h"
#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/listkeys.h"
#include "ui/keys/toolkeys.h"
#include "ui/picker/listprint.h"
#include "ui/windowregistry.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

ExpensePicker::ExpensePicker(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context) {
    setObjectName(QStringLiteral("frmVoci"));
    setWindowTitle(QStringLiteral(" Tabella delle spese a carico del Conduttore"));

    auto *heading = new QLabel(QStringLiteral("Tabella delle spese a carico del Conduttore"), this);
    heading->setObjectName(QStringLiteral("lblTitolo"));
    heading->setStyleSheet(QStringLiteral("font: bold 16pt 'Verdana'; color: #7A3E12;"));

    auto *line1 =
        new QLabel(QStringLiteral("Immettere una o più parole consecutive presenti nel codice tributo in "
                                  "elenco da cercare e premere il pulsante Trova."),
                   this);
    line1->setObjectName(QStringLiteral("lblRigo01"));
    line1->setWordWrap(true);
    auto *line2 =
        new QLabel(QStringLiteral("Per spostarsi sulla voce successiva contenente la stessa chiave di "
                                  "ricerca, fare di nuovo clic su Trova."),
                   this);
    line2->setObjectName(QStringLiteral("lblRigo02"));
    line2->setWordWrap(true);

    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("txtTrova"));
    m_find->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    m_find->setAccessibleName(QStringLiteral("Testo da cercare"));
    m_findButton = new QPushButton(QStringLiteral("Trova"), this);
    m_findButton->setObjectName(QStringLiteral("btnTrova"));
    // An auto-default button is pressed by Return while it has the focus, so a search can be
    // repeated from the keyboard.
    m_findButton->setAutoDefault(true);
    setReturnMovesFocusTo(m_find, m_findButton);
    new HighlightFrame(m_find, QStringLiteral("effTrova"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstRecords"));
    m_list->setAlternatingRowColors(true);
    m_list->setAccessibleName(QStringLiteral("Voci di spesa"));
    m_list->setFont(QFont(QStringLiteral("Verdana"), 10));

    auto *line3 = new QLabel(
        QStringLiteral("Per richiamare i dati di una scheda, selezionarla con un doppio clic."), this);
    line3->setObjectName(QStringLiteral("lblRigo03"));
    line3->setStyleSheet(QStringLiteral("color: crimson;"));

    auto *print = new QPushButton(QStringLiteral("Stampa"), this);
    print->setObjectName(QStringLiteral("btnStampa"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Return in another field
    // could then print or close.
    print->setAutoDefault(false);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("btnChiudi"));
    close->setAutoDefault(false);

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    // The label is in no layout; left visible, it would be drawn over the dialog's top left
    // corner.
    m_memory->hide();

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(m_find, 1);
    findRow->addWidget(m_findButton);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(line3, 1);
    buttons->addWidget(print);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addWidget(heading);
    layout->addWidget(line1);
    layout->addWidget(line2);
    layout->addLayout(findRow);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);

    connect(m_findButton, &QPushButton::clicked, this, &ExpensePicker::find);
    // A double click on an item, or Return on the current one.
    ListKeys::install(m_list, [this](int) { pick(); });
    connect(print, &QPushButton::clicked, this, &ExpensePicker::printList);
    // reject() ends in done(), as accept() does, so the list is emptied whichever way the dialog
    // closes.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    ToolKeys::giveKey(m_findButton, QStringLiteral("cmdTrova"));
    ToolKeys::giveKey(print, QStringLiteral("cmdStampa"));
    ToolKeys::giveKey(close);

    setFixedSize(620, 560);
    applyAccessibleNames(this);
}

// The key is stored as given, without a check; a key with no target shows its effect in pick(),
// which then writes nothing.
void ExpensePicker::setCallerKey(const QString &key) {
    m_memory->setText(key);
}

QString ExpensePicker::callerKey() const {
    return m_memory->text();
}

// Clears first, so that a show without a done() before it does not double the rows.
void ExpensePicker::refill() {
    m_list->clear();
    m_list->addItems(ExpenseItems::items());
    // Said after each item, as every result list says where its line stands.
    const int count = m_list->count();
    for (int i = 0; i < count; ++i)
        m_list->item(i)->setData(Qt::AccessibleDescriptionRole, ListText::placeText(i, count));
}

void ExpensePicker::showEvent(QShowEvent *event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored; the
    // typed text and the selection are then kept.
    if (!event->spontaneous()) {
        // Without this, the text of the last visit typed again would count as a repeated search
        // and skip the first row.
        m_finder.forget();
        m_find->clear();
        refill();
        // The fixed size makes rect() right even before the first show. An area centred at (959,
        // 519) puts the 620 x 560 dialog at (650, 240).
        if (QScreen *screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        m_find->setFocus();
    }
    QDialog::showEvent(event);
}

// The base call hides the dialog first, so the user does not see the list go empty. Item pointers
// are invalid after the clear.
void ExpensePicker::done(int result) {
    QDialog::done(result);
    m_list->clear();
}

void ExpensePicker::find() {
    if (m_list->count() == 0) {
        m_context.messages.information(this, Msg::kEmptyList);
        return;
    }
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items << m_list->item(i)->text();
    // A search without a match returns the selected row, so the row alone does not prove a hit;
    // the line is compared with the text again for showLine().
    const int row = m_finder.find(items, ListKeys::chosenRow(m_list), m_find->text());
    // The focus stays on "Trova", where Return finds the next item.
    ListKeys::showLine(m_list, row,
                       row >= 0 && FindBox::lineMatches(items[row], Text::lowerAscii(m_find->text())));
}

// With key "fat_art_12" the item's text goes to txtDesc12 of frmFatture. Without a current item, a
// target, an open window or such an edit nothing is written, and the dialog still closes as
// accepted.
void ExpensePicker::pick() {
    QListWidgetItem *item = m_list->currentItem();
    const std::optional<ExpenseItems::Target> target = ExpenseItems::targetOf(callerKey());
    if (item && target) {
        if (QWidget *window = m_context.windows.existing(target->window)) {
            if (auto *edit = window->findChild<QLineEdit *>(target->control))
                edit->setText(Text::trim(item->text()));
        }
    }
    // Comes last because it leads to done(), which deletes the item whose text is read above.
    accept();
}

// Prints the rows as they stand in the list, so it has lines to print just between a show and the
// close.
void ExpensePicker::printList() {
    QStringList items;
    for (int i = 0; i < m_list->count(); ++i)
        items << m_list->item(i)->text();
    printItemList(m_context, this, QStringLiteral("Tabella spese a carico del Conduttore"), items);
}
