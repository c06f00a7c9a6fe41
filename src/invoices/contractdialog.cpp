/*
 * Lets the user edit the lease-contract values of an invoice on a working copy. The constructor
 * makes one edit per kContractData entry and fills it from the editor's label; nothing flows back
 * before apply(), and then only under the right caller key, so setCallerKey() has to come first.
 * Edits and labels are matched by index alone, which means m_edits must keep the order of that
 * table. Cancelling simply drops the copy.
 */
#include "invoices/contractdialog.h"

#include "common/text.h"
#include "invoices/core/computation.h"
#include "invoices/core/invoicearchive.h"
#include "invoices/invoiceeditor.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/icons.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ContractDialog::ContractDialog(AppContext &, InvoiceEditor &editor, QWidget *parent)
    : QDialog(parent), m_editor(editor) {
    setProperty("className", QStringLiteral("TfrmDatiVeicolo"));
    setWindowTitle(QStringLiteral(" Dati contratto di locazione"));
    // CustomizeWindowHint with only the title hint asks for a title bar without a close button,
    // leaving the two buttons and Esc as ways out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *info =
        new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                  "per salvare le modifiche."),
                   this);
    info->setObjectName(QStringLiteral("lblIstruzioni"));
    info->setWordWrap(true);
    layout->addWidget(info);

    // The picture on the left, the edits beside it.
    auto *body = new QHBoxLayout;
    body->setSpacing(16);
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("imgContratto"));
    picture->setPixmap(Icons::pixmap(QStringLiteral("contratto"), QSize(96, 96), Icons::Look::Detailed));
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    body->addWidget(picture);

    // Two columns: location, signing date and lease start on the left; contract code, rent
    // and lease end on the right; each edit under its caption.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    for (int i = 0; i < int(kContractData.size()); ++i) {
        const ContractDatum &d = kContractData[size_t(i)];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(d.edit.data(), qsizetype(d.edit.size())));
        edit->setMaxLength(d.maxLength);
        edit->setMinimumWidth(260);
        auto *caption = new QLabel(QString::fromUtf8(d.caption.data(), qsizetype(d.caption.size())), this);
        caption->setBuddy(edit);
        // Entries fill the grid left to right, two grid rows per pair: i = 3 gives column 1 and
        // row 2, so its caption sits in row 2 and its edit in row 3.
        const int column = i % 2, row = (i / 2) * 2;
        grid->addWidget(caption, row, column);
        grid->addWidget(edit, row + 1, column);
        // The frame's name swaps the edit's three-letter prefix for "eff": txtImmatricolazione
        // gets effImmatricolazione.
        new HighlightFrame(edit, QStringLiteral("eff") + edit->objectName().mid(3));
        m_edits << edit;
    }
    body->addLayout(grid, 1);
    layout->addLayout(body);
    // Found by the object name given in the loop above, so kContractData must keep an entry with
    // this name; the result is used unchecked.
    m_rent = findChild<QLineEdit *>(QStringLiteral("txtImmatricolazione"));
    setDigitsOnly(m_rent, true);
    m_rent->installEventFilter(this);
    setReturnOrder(QList<QWidget *>(m_edits.cbegin(), m_edits.cend()), true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &ContractDialog::apply);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    layout->addLayout(buttons);

    // The hidden label stores the caller key. It stays empty until setCallerKey() runs, and
    // apply() then closes without writing.
    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();
    for (int i = 0; i < m_edits.size(); ++i)
        m_edits[i]->setText(Text::trim(m_editor.text(QString::fromLatin1(
            kContractData[size_t(i)].label.data(), qsizetype(kContractData[size_t(i)].label.size())))));
    applyAccessibleNames(this);
    setFixedSize(sizeHint());
}

void ContractDialog::setCallerKey(const QString &key) {
    m_memory->setText(key);
}

void ContractDialog::apply() {
    // apply() may run while the rent edit still has the focus, before the event filter has
    // normalised it, so the amount is normalised here too.
    m_rent->setText(InvoiceComputation::leavePrice(m_rent->text()));
    if (Text::trim(m_memory->text()) == u"fatture") {
        for (int i = 0; i < m_edits.size(); ++i)
            m_editor.setText(QString::fromLatin1(kContractData[size_t(i)].label.data(),
                                                 qsizetype(kContractData[size_t(i)].label.size())),
                             Text::trim(m_edits[i]->text()));
    }
    accept();
}

void ContractDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_edits.first()->setFocus();
}

// Reformats the rent on the way out but passes the event on, so normal focus handling continues.
// Text that is no number becomes "0,00"; a blank stays empty.
bool ContractDialog::eventFilter(QObject *watched, QEvent *event) {
    // The rent is an amount: four decimals at most, padded, when it is left.
    if (watched == m_rent && FieldRule::leaves(event))
        m_rent->setText(InvoiceComputation::leavePrice(m_rent->text()));
    return QDialog::eventFilter(watched, event);
}
