/*
 * Shows the login window and lets the user in when the password is right. The constructor lays out
 * the fixed-size form and wires it; typing enables or disables OK, and a click on OK or the Enter
 * key in the field both lead to cmdOKClick, which leaves the comparison to Password::checkLogin.
 * An accepted password replaces this window with the start window, a refused one empties the
 * field. Closing the window only sends programEndRequested, so ending the program is up to the
 * receiver.
 */
#include "shell/passwordwindow.h"

#include "common/text.h"
#include "shell/artwork.h"
#include "shell/passwordfile.h"
#include "shell/shellmessages.h"
#include "ui/fieldbehaviour.h"
#include "ui/fieldrule.h"
#include "ui/kit/shellwindowstyle.h"
#include "ui/windowregistry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kChangeWindow = QStringLiteral("frmCambiaPassword");
const QString kStartWindow = QStringLiteral("frmAvvio");
} // namespace

// Children are created with this window as parent, so Qt deletes them with it. The context is held
// by reference and must outlive the window.
TfrmPassword::TfrmPassword(AppContext &context, QWidget *parent)
    : QWidget(parent, ShellStyle::fixedWindowFlags()), m_context(context) {
    setWindowTitle(QStringLiteral(" Casalvo 2.0 - Accesso"));
    setFixedSize(560, 400);
    ShellStyle::applyDialogBackground(this);

    auto *header = new QLabel(this);
    header->setObjectName(QStringLiteral("imgTitolo"));
    header->setGeometry(0, 0, 560, 84);
    header->setPixmap(Art::headerBand(header->size(), QStringLiteral("Accesso al programma")));

    // Created before the widgets that lie over it: Qt stacks later siblings on top, so a panel
    // made last would cover them.
    auto *panel = ShellStyle::makePanel(this, QRect(16, 100, 528, 284));
    panel->setObjectName(QStringLiteral("shpSfondo"));

    auto *padlock = new QLabel(this);
    padlock->setObjectName(QStringLiteral("imgPadlock"));
    padlock->setGeometry(34, 122, 92, 104);
    padlock->setPixmap(Art::drawing(QStringLiteral("lucchetto"), padlock->size()));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(46, 240, 68, 68);
    logo->setPixmap(Art::drawing(QStringLiteral("casa"), logo->size()));

    const int x = 146;
    ShellStyle::makeLabel(this, QStringLiteral("lblRigo01"),
                          QStringLiteral("E' possibile proteggere l'accesso al programma"), QPoint(x, 118));
    ShellStyle::makeLabel(this, QStringLiteral("lblRigo02"),
                          QStringLiteral("con una password di propria scelta."), QPoint(x, 138));
    auto *rigo3 = ShellStyle::makeLabel(
        this, QStringLiteral("lblRigo03"),
        QStringLiteral("Per il primo accesso dopo ogni installazione del software,"), QPoint(x, 166));
    auto *rigo4 = ShellStyle::makeLabel(
        this, QStringLiteral("lblRigo04"),
        QStringLiteral("usare la password \"%1\" (senza le virgolette).").arg(Password::kFirstAccess),
        QPoint(x, 186));
    rigo3->setStyleSheet(QStringLiteral("color: #DC143C;"));
    rigo4->setStyleSheet(QStringLiteral("color: #DC143C;"));
    auto *rigo5 =
        ShellStyle::makeLabel(this, QStringLiteral("lblRigo05"),
                              QStringLiteral("Immettere la password e premere OK."), QPoint(x, 220));
    // makeLabel sized the label for the normal font; bold text is wider, so without a second
    // adjustSize its end could be cut off.
    QFont bold = rigo5->font();
    bold.setBold(true);
    rigo5->setFont(bold);
    rigo5->adjustSize();

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setEchoMode(QLineEdit::Password);
    // A pasted password is typed, as any other field's text: a line break copied with it
    // is no part of it.
    FieldRule::set(m_password, {});
    m_password->setFont(ShellStyle::fieldFont());
    m_password->setGeometry(x, 246, 300, 32);
    m_password->setAccessibleName(QStringLiteral("Password"));
    rigo5->setBuddy(m_password);
    new HighlightFrame(m_password, QStringLiteral("effPassword"));

    auto *change = new QPushButton(QStringLiteral("Cambia Password"), this);
    change->setObjectName(QStringLiteral("btnCambiaPassword"));
    change->setGeometry(34, 326, 176, 36);
    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(316, 326, 100, 36);
    // The field starts empty and textChanged comes only with a change, so updateOk has not run yet
    // and the button must start disabled here.
    m_ok->setEnabled(false);
    auto *exit = new QPushButton(QStringLiteral("Esci"), this);
    exit->setObjectName(QStringLiteral("cmdEsci"));
    exit->setGeometry(428, 326, 100, 36);
    for (QPushButton *b : {change, m_ok, exit}) {
        b->setAutoDefault(false);
        b->setCursor(Qt::PointingHandCursor);
    }

    connect(m_password, &QLineEdit::textChanged, this, &TfrmPassword::updateOk);
    m_password->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &TfrmPassword::cmdOKClick);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    connect(change, &QPushButton::clicked, this,
            [this] { m_context.windows.showInstead(this, kChangeWindow); });

    // Tab goes from the field to OK, Esci and Cambia Password; without these calls it would follow
    // the order of creation, with Cambia Password before OK.
    setTabOrder(m_password, m_ok);
    setTabOrder(m_ok, exit);
    setTabOrder(exit, change);
    applyAccessibleNames(this);
}

void TfrmPassword::updateOk() {
    m_ok->setEnabled(!Text::trim(m_password->text()).isEmpty());
}

// Sees the field's key presses before the field does. Return and the keypad's Enter are consumed
// even when the field is blank; other events go on as usual.
bool TfrmPassword::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_password && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // cmdOKClick is called directly, not through the button, so the disabled state of OK
            // does not stop it and the blank test is repeated.
            if (!Text::trim(m_password->text()).isEmpty())
                cmdOKClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmPassword::cmdOKClick() {
    const Password::LoginResult result =
        Password::checkLogin(m_context.file(Password::kFileName), m_password->text());
    switch (result) {
    case Password::LoginResult::ReadFailure:
        m_context.messages.plain(this, ShellMsg::kReadFailure);
        return;
    case Password::LoginResult::Accepted:
        m_context.windows.showInstead(this, kStartWindow);
        return;
    case Password::LoginResult::Refused:
        m_context.messages.warning(this, ShellMsg::kWrongPassword);
        // Clearing fires textChanged, so updateOk disables OK; the focus is set afterwards because
        // the user may have got here by clicking that button.
        m_password->clear();
        m_password->setFocus();
        return;
    }
}

void TfrmPassword::startAgain() {
    m_password->clear();
    m_password->setFocus();
}

void TfrmPassword::showEvent(QShowEvent *event) {
    ShellStyle::centreOnScreen(this);
    QWidget::showEvent(event);
    m_password->setFocus();
}

void TfrmPassword::closeEvent(QCloseEvent *event) {
    // Reached by Esci through close() as by any other closing of the window; merely hiding it does
    // not come here.
    event->accept();
    emit programEndRequested();
}
