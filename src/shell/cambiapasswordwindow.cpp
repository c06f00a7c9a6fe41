/*
 * Collects the old password, the new one and its confirmation, and hands them to
 * Password::change(), which does the checking and the writing. The result decides which message
 * appears, which fields are emptied and whether the window closes. OK stays disabled until the
 * three fields hold something, and updateOk() runs again on each change of text. Closing, by
 * whatever route, passes through closeEvent(), which puts the login window back in this one's
 * place.
 */
#include "shell/cambiapasswordwindow.h"

#include "common/cipher.h"
#include "common/text.h"
#include "shell/artwork.h"
#include "shell/passwordfile.h"
#include "shell/passwordwindow.h"
#include "shell/shellmessages.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/shellwindowstyle.h"
#include "ui/windowregistry.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmCambiaPassword::TfrmCambiaPassword(AppContext &context, QWidget *parent)
    : QWidget(parent, ShellStyle::fixedWindowFlags()), m_context(context) {
    setWindowTitle(QStringLiteral(" Modifica Password"));
    setFixedSize(560, 400);
    ShellStyle::applyDialogBackground(this);

    auto *header = new QLabel(this);
    header->setObjectName(QStringLiteral("imgTitolo"));
    header->setGeometry(0, 0, 560, 84);
    header->setPixmap(Art::headerBand(header->size(), QStringLiteral("Modifica della password")));

    auto *panel = ShellStyle::makePanel(this, QRect(16, 100, 528, 284));
    panel->setObjectName(QStringLiteral("shpSfondo"));

    auto *key = new QLabel(this);
    key->setObjectName(QStringLiteral("imgChiave"));
    key->setGeometry(30, 118, 100, 100);
    key->setPixmap(Art::drawing(QStringLiteral("chiave"), key->size()));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(46, 240, 68, 68);
    logo->setPixmap(Art::drawing(QStringLiteral("casa"), logo->size()));

    ShellStyle::makeLabel(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("Per cambiare la password, compilare i campi"), QPoint(146, 118));
    ShellStyle::makeLabel(this, QStringLiteral("lblRigo02"),
                          QStringLiteral("sottostanti e premere il pulsante OK."), QPoint(146, 138));

    m_old = addField(QStringLiteral("lblRigo05"), QStringLiteral("Vecchia PW:"),
                     QStringLiteral("txtPasswordOld"), QStringLiteral("effPasswordOld"), 174);
    m_new = addField(QStringLiteral("lblRigo06"), QStringLiteral("Nuova PW:"),
                     QStringLiteral("txtPasswordNew"), QStringLiteral("effPasswordNew"), 218);
    m_confirm = addField(QStringLiteral("lblRigo07"), QStringLiteral("Conferma nuova PW:"),
                         QStringLiteral("txtConferma"), QStringLiteral("effConferma"), 262);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(316, 326, 100, 36);
    // The fields start empty; updateOk() enables the button later.
    m_ok->setEnabled(false);
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("cmdEsci"));
    close->setGeometry(428, 326, 100, 36);
    for (QPushButton *b : {m_ok, close}) {
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
    }

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    // Clearing a filled field also emits textChanged, so OK goes grey again after a refused
    // attempt without further code.
    for (QLineEdit *field : {m_old, m_new, m_confirm})
        connect(field, &QLineEdit::textChanged, this, &TfrmCambiaPassword::updateOk);
    // Return only moves between the three fields; it never presses OK here.
    setReturnOrder({m_old, m_new, m_confirm}, true);
    connect(m_ok, &QPushButton::clicked, this, &TfrmCambiaPassword::cmdOKClick);
    // Goes through close() so that the button and the title bar both end in closeEvent() and bring
    // the login back.
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    ToolKeys::giveKey(close);

    // The pairs form one chain and are set from first to last, each starting where the previous
    // one ended.
    setTabOrder(m_old, m_new);
    setTabOrder(m_new, m_confirm);
    setTabOrder(m_confirm, m_ok);
    setTabOrder(m_ok, close);
    applyAccessibleNames(this);
}

// Makes one row: label, password field and highlight frame, with y as the top of the field. The
// label sits 7 pixels lower to line up with the 32-pixel field; at y = 174 it starts at 181 and
// the field ends at 206, 12 pixels above the next row at 218.
QLineEdit *TfrmCambiaPassword::addField(const QString &labelName, const QString &caption,
                                        const QString &fieldName, const QString &frameName, int y) {
    auto *label = ShellStyle::makeLabel(this, labelName, caption, QPoint(146, y + 7));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // Bold text is wider than the text the label was first made with, so it is measured again.
    label->adjustSize();
    auto *field = new QLineEdit(this);
    field->setObjectName(fieldName);
    field->setEchoMode(QLineEdit::Password);
    FieldRule::set(field, {}); // a pasted password is typed, as the login's
    field->setFont(ShellStyle::fieldFont());
    field->setGeometry(304, y, 220, 32);
    label->setBuddy(field);
    new HighlightFrame(field, frameName);
    return field;
}

// Looks only for blank fields, and spaces alone count as blank. Whether the passwords match or can
// be enciphered is left to Password::change().
void TfrmCambiaPassword::updateOk() {
    m_ok->setEnabled(!Text::trim(m_old->text()).isEmpty() && !Text::trim(m_new->text()).isEmpty() &&
                     !Text::trim(m_confirm->text()).isEmpty());
}

void TfrmCambiaPassword::cmdOKClick() {
    const QString path = m_context.file(Password::kFileName);
    m_memory->setText(Password::readStored(path).value_or(QString()));
    // The first failing check wins: reading the file, the old password, the confirmation, the
    // characters, then the writing. A wrong old password is therefore reported even when the
    // confirmation differs too.
    const Password::ChangeResult result =
        Password::change(path, m_old->text(), m_new->text(), m_confirm->text());
    switch (result) {
    case Password::ChangeResult::Changed:
        m_memory->setText(Cipher::encrypt(Password::normalised(m_new->text())).value_or(QString()));
        m_context.messages.plain(this, ShellMsg::kChanged);
        close();
        return;
    // The fields keep their text, so OK can be pressed again once the file can be read or written.
    case Password::ChangeResult::ReadFailure:
    case Password::ChangeResult::WriteFailure:
        m_context.messages.plain(this, ShellMsg::kChangeFailure);
        return;
    case Password::ChangeResult::OldWrong:
        m_context.messages.plain(this, ShellMsg::kOldWrong);
        // Only the old password has to be typed again; the new one and its confirmation stay.
        m_old->clear();
        m_old->setFocus();
        return;
    // The old password was accepted, so it stays and only the new pair is emptied. The pair is
    // compared after trimming but before upper-casing, so "Casa" and "CASA" count as different
    // here.
    case Password::ChangeResult::NotConfirmed:
    case Password::ChangeResult::ForeignCharacter:
        m_context.messages.plain(this, result == Password::ChangeResult::NotConfirmed
                                           ? ShellMsg::kNotConfirmed
                                           : ShellMsg::kForeignCharacter);
        m_new->clear();
        m_confirm->clear();
        m_new->setFocus();
        return;
    }
}

// Empties the fields at each showing, so nothing typed earlier reappears. The focus is set last,
// after the base class has handled the event.
void TfrmCambiaPassword::showEvent(QShowEvent *event) {
    m_old->clear();
    m_new->clear();
    m_confirm->clear();
    m_memory->clear();
    ShellStyle::centreOnScreen(this);
    QWidget::showEvent(event);
    m_old->setFocus();
}

// The login window is told to start again only after the swap, when it has taken this window's
// place; without a login window that step is skipped.
void TfrmCambiaPassword::closeEvent(QCloseEvent *event) {
    event->accept();
    auto *login = m_context.windows.window<TfrmPassword>(QStringLiteral("frmPassword"));
    m_context.windows.showInstead(this, QStringLiteral("frmPassword"));
    if (login)
        login->startAgain();
}
