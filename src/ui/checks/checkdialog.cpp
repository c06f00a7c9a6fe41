/*
 * Builds a dialog around one code field from a Def, runs the Def's check function on the field's
 * text and shows the verdict as a message. The four subclasses hold no logic of their own: each
 * passes a filled-in Def to the shared constructor. A caller may put a code in with setCode()
 * before running the dialog. From then on control goes from the edit to the check button by
 * Return, from there to btnControllaClick(), and the verdict decides whether the dialog stays
 * open.
 */
#include "ui/checks/checkdialog.h"

#include "common/text.h"
#include "ui/fieldbehaviour.h"
#include "ui/keyrules.h"
#include "ui/keys/toolkeys.h"
#include "ui/svgpicture.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Pictures of the four dialogs: an identity card, a shop front, a bank, a payment card.
const QString kIdCard = QStringLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
    "<rect x='4' y='12' width='56' height='40' rx='5' fill='#e8f0fb' stroke='#2a5da8' stroke-width='3'/>"
    "<circle cx='20' cy='28' r='6' fill='#2a5da8'/><path d='M10 44c2-7 18-7 20 0z' fill='#2a5da8'/>"
    "<rect x='34' y='22' width='20' height='4' fill='#2a5da8'/><rect x='34' y='31' width='16' height='4' "
    "fill='#7d9cd0'/><rect x='34' y='40' width='18' height='4' fill='#7d9cd0'/></svg>");
const QString kShop = QStringLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
    "<path d='M8 24l6-12h36l6 12z' fill='#2a5da8'/><rect x='10' y='24' width='44' height='30' fill='#e8f0fb' "
    "stroke='#2a5da8' stroke-width='3'/><rect x='16' y='32' width='12' height='22' fill='#7d9cd0'/>"
    "<text x='42' y='45' font-family='sans-serif' font-size='11' font-weight='bold' fill='#2a5da8' "
    "text-anchor='middle'>IVA</text></svg>");
const QString kBank = QStringLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
    "<path d='M6 24L32 8l26 16z' fill='#2a5da8'/><rect x='8' y='50' width='48' height='6' fill='#2a5da8'/>"
    "<rect x='12' y='28' width='6' height='20' fill='#7d9cd0'/><rect x='24' y='28' width='6' height='20' "
    "fill='#7d9cd0'/><rect x='36' y='28' width='6' height='20' fill='#7d9cd0'/><rect x='48' y='28' width='6' "
    "height='20' fill='#7d9cd0'/></svg>");
const QString kCard = QStringLiteral(
    "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 64 64'>"
    "<rect x='4' y='14' width='56' height='36' rx='5' fill='#e8f0fb' stroke='#2a5da8' stroke-width='3'/>"
    "<rect x='4' y='21' width='56' height='7' fill='#2a5da8'/><rect x='10' y='36' width='10' height='8' "
    "rx='1' "
    "fill='#e0b040'/><rect x='26' y='38' width='26' height='4' fill='#7d9cd0'/></svg>");

} // namespace

// The Def is copied into m_def, because the subclasses pass a temporary that is gone once
// construction ends, while the check function and the length limit are needed later. The window
// flags ask for a title bar without a close button, so leaving goes through the dialog's buttons
// or Escape.
CheckDialog::CheckDialog(AppContext &context, const Def &def, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context),
      m_def(def) {
    setObjectName(def.objectName);
    setWindowTitle(def.title);
    setWindowModality(Qt::ApplicationModal);

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(svgPixmap(def.picture, QSize(64, 64), devicePixelRatioF()));
    logo->setFixedSize(64, 64);

    auto *title = new QLabel(def.instruction, this);
    title->setObjectName(QStringLiteral("lblTitolo"));
    title->setFont(QFont(QStringLiteral("Arial"), 12));
    title->setWordWrap(true);

    auto *container = new QFrame(this);
    container->setObjectName(QStringLiteral("shpContainer"));
    container->setStyleSheet(QStringLiteral(
        "#shpContainer { background: #eef3fa; border: 1px solid #9db3d6; border-radius: 6px; }"));
    auto *shape = new QFrame(container);
    // The frame takes the edit's name with its three-letter prefix swapped: "txtIban" gives
    // "shpIban".
    shape->setObjectName(QStringLiteral("shp") + def.editName.mid(3));
    m_edit = new QLineEdit(shape);
    m_edit->setObjectName(def.editName);
    QFont mono(QStringLiteral("Courier New"), 20, QFont::Bold);
    mono.setStyleHint(QFont::Monospace);
    m_edit->setFont(mono);
    m_edit->setMaxLength(def.maxLength);
    // Wide enough for two letters more than the limit, measured with the widest letter: a limit of
    // 16 gives the width of 18 "W".
    m_edit->setMinimumWidth(QFontMetrics(mono).horizontalAdvance(QString(def.maxLength + 2, u'W')));
    m_edit->setAccessibleName(def.instruction);
    if (def.digitsOnly)
        setDigitsOnly(m_edit);
    if (def.trimUpperOnRelease)
        KeyRules::trimUpperOnRelease(m_edit);
    // Event filters run last installed first, so Return is handled here before any filter put on
    // the edit earlier.
    m_edit->installEventFilter(this);
    // Once the user shortens a longer text passed by a caller, typing is limited again.
    connect(m_edit, &QLineEdit::textEdited, this, [this](const QString &text) {
        // setMaxLength() cuts a text that is longer than the new limit, hence the test. With a
        // limit of 16 and a passed text of 20 characters, deleting down to 18 leaves the limit at
        // 20; at 16 it drops back to 16. textEdited comes from the user's edits and not from
        // setText(), so setCode() does not trigger this.
        if (text.size() <= m_def.maxLength)
            m_edit->setMaxLength(m_def.maxLength);
    });
    auto *shapeLayout = new QHBoxLayout(shape);
    shapeLayout->setContentsMargins(0, 0, 0, 0);
    shapeLayout->addWidget(m_edit);
    auto *containerLayout = new QHBoxLayout(container);
    containerLayout->setContentsMargins(14, 14, 14, 14);
    containerLayout->addWidget(shape);

    m_check = new QPushButton(QStringLiteral("Controlla"), this);
    m_check->setObjectName(QStringLiteral("btnControlla"));
    auto *close = new QPushButton(QStringLiteral("Chiudi"), this);
    close->setObjectName(QStringLiteral("btnChiudi"));
    // Push buttons in a dialog are auto-default, so without this "Chiudi" would become the default
    // button whenever it has the focus.
    close->setAutoDefault(false);
    for (QPushButton *b : {m_check, close})
        b->setMinimumSize(110, 32);
    connect(m_check, &QPushButton::clicked, this, &CheckDialog::btnControllaClick);
    connect(close, &QPushButton::clicked, this, &CheckDialog::btnChiudiClick);
    ToolKeys::giveKey(close);

    auto *top = new QHBoxLayout;
    top->setSpacing(14);
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addWidget(title, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_check);
    buttons->addWidget(close);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 18, 18, 18);
    layout->setSpacing(14);
    layout->addLayout(top);
    layout->addWidget(container);
    layout->addLayout(buttons);

    applyAccessibleNames(this);
    // Has to come last: the size hint counts the widgets already in the layouts and the minimum
    // widths set above.
    setFixedSize(sizeHint());
}

// The limit must be raised before setText(), which would otherwise cut the text. For a limit of
// 16, a code of 20 characters sets it to 20, and one of 11 sets it to 16, which also undoes the
// raise of an earlier call.
void CheckDialog::setCode(const QString &code) {
    // The caller's text stays whole even when longer than what can be typed: the check
    // then reports its length.
    m_edit->setMaxLength(qMax(m_def.maxLength, int(code.size())));
    m_edit->setText(code);
}

QString CheckDialog::code() const {
    return m_edit->text();
}

// Retry leaves the dialog open with the focus back in the edit, so the code can be corrected.
// Valid and Invalid both end in accept(): the dialog result tells that a check was completed, not
// that the code was good.
void CheckDialog::btnControllaClick() {
    const CodeChecks::Verdict verdict = m_def.check(m_edit->text());
    switch (verdict.kind) {
    case CodeChecks::Verdict::Retry:
        m_context.messages.warning(this, verdict.message);
        m_edit->setFocus();
        return;
    case CodeChecks::Verdict::Valid:
        m_context.messages.information(this, verdict.message);
        break;
    case CodeChecks::Verdict::Invalid:
        m_context.messages.warning(this, verdict.message);
        break;
    }
    accept();
}

void CheckDialog::btnChiudiClick() {
    reject();
}

// Puts the focus in the edit on every show, so that a code can be typed, or a passed one
// corrected, at once.
void CheckDialog::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    m_edit->setFocus();
}

// The key is swallowed by returning true; passed on, it would reach the dialog, which presses its
// default button on Return. So the first Return moves the focus to the check button and a second
// one presses it.
bool CheckDialog::eventFilter(QObject *watched, QEvent *event) {
    // Return leads to the check button; it does not press it.
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_check->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The values follow the member order of CheckDialog::Def, so a change there must be repeated in
// all four constructors. Here typing stops at 16 characters, letters are allowed, and the text is
// trimmed and upper-cased on key release.
TfrmCodFisc::TfrmCodFisc(AppContext &context, QWidget *parent)
    : CheckDialog(context,
                  {QStringLiteral("TfrmCodFisc"), QStringLiteral(" Controllo codice fiscale"),
                   QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                   QStringLiteral("txtCodFisc"), 16, false, true, &CodeChecks::checkTaxCode, kIdCard},
                  parent) {}

// Only digits can be typed, up to 11, so the upper-casing rule is left off.
TfrmPartitaIva::TfrmPartitaIva(AppContext &context, QWidget *parent)
    : CheckDialog(context,
                  {QStringLiteral("TfrmPartitaIva"), QStringLiteral(" Controllo partita IVA"),
                   QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                   QStringLiteral("txtPartitaIva"), 11, true, false, &CodeChecks::checkVatNumber, kShop},
                  parent) {}

// Letters must stay allowed, since an IBAN begins with a country code; small ones become capitals
// on key release.
TfrmIban::TfrmIban(AppContext &context, QWidget *parent)
    : CheckDialog(context,
                  {QStringLiteral("TfrmIban"), QStringLiteral(" Controllo IBAN"),
                   QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."),
                   QStringLiteral("txtIban"), 27, false, true, &CodeChecks::checkIban, kBank},
                  parent) {}

// The only one of the four with both the digits rule and the trimming rule switched on.
TfrmCarta::TfrmCarta(AppContext &context, QWidget *parent)
    : CheckDialog(
          context,
          {QStringLiteral("TfrmCarta"), QStringLiteral(" Controllo carta di credito"),
           QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
           QStringLiteral("txtNumero"), 30, true, true, &CodeChecks::checkCard, kCard},
          parent) {}
