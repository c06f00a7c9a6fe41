/*
 * Builds the help, about and credits dialogs from the same parts: a large text or picture, a link
 * with a picture beside it, and a Chiudi button. Either the link or its picture leads to the
 * dialog's lnkWebClick, which sets the link back to its resting colour and passes a target to the
 * context's opener: a PDF path, a mail address with subject and body, or a web page. The help
 * dialog also needs setHelp after construction, as until then it has a placeholder title and an
 * empty text.
 */
#include "shell/secondarywindows.h"

#include "common/messages.h"
#include "shell/artwork.h"
#include "ui/fieldbehaviour.h"
#include "ui/icons.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/clickablepicture.h"
#include "ui/kit/shellwindowstyle.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

QFont linkFont() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(18);
    return f;
}

// The picture beside a link shares its handlers: pressing it colours the link too.
void pairWithLink(ClickablePicture *picture, LinkButton *link, const std::function<void()> &open) {
    // The link is the context object of all the connections, the picture's included, so Qt drops
    // them when the link is destroyed and no handler touches a deleted link.
    QObject::connect(link, &QAbstractButton::pressed, link,
                     [link] { link->setColour(LinkButton::kPressedColour); });
    QObject::connect(link, &QAbstractButton::released, link,
                     [link] { link->setColour(LinkButton::kRestColour); });
    QObject::connect(picture, &QAbstractButton::pressed, link,
                     [link] { link->setColour(LinkButton::kPressedColour); });
    QObject::connect(picture, &QAbstractButton::released, link,
                     [link] { link->setColour(LinkButton::kRestColour); });
    // Qt emits released before clicked, so the link has its resting colour again by the time open
    // runs.
    QObject::connect(link, &QAbstractButton::clicked, link, open);
    QObject::connect(picture, &QAbstractButton::clicked, link, open);
    ToolKeys::repeats(picture, link);
}

QPushButton *closeButton(QDialog *dialog, const QRect &geometry) {
    auto *button = new QPushButton(QStringLiteral("Chiudi"), dialog);
    button->setObjectName(QStringLiteral("btnChiudi"));
    button->setGeometry(geometry);
    button->setCursor(Qt::PointingHandCursor);
    // As the default button it answers Enter in the dialog when the focused widget does not take
    // the key itself.
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    ToolKeys::giveKey(button);
    return button;
}

// The help's title on one line, and its text under it.
const QRect kTitleRoom(22, 78, 626, 30);
// The lower edge, 114 + 350 = 464, leaves 16 pixels above the PDF picture at 480; setHelp moves
// only the upper edge.
const QRect kBodyRoom(22, 114, 625, 350);

} // namespace

TfrmGuida::TfrmGuida(AppContext &context, QWidget *owner)
    : QDialog(owner, ShellStyle::fixedWindowFlags()), m_context(context) {
    setWindowTitle(QStringLiteral(" Guida all'utilizzo del software"));
    setFixedSize(670, 572);
    ShellStyle::applyDialogBackground(this, QColor(0xB9, 0xD7, 0xF1));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(22, 14, 300, 52);
    logo->setPixmap(Art::productLogo(logo->size()));

    m_title = new QLabel(QStringLiteral("Argomento della guida."), this);
    m_title->setObjectName(QStringLiteral("lblTitolo"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPixelSize(21);
    // setHelp measures titles in this font, so a change of size also changes which titles wrap.
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: #DC143C;"));
    m_title->setGeometry(kTitleRoom);

    m_body = new QPlainTextEdit(this);
    m_body->setObjectName(QStringLiteral("txtGuida"));
    m_body->setReadOnly(true);
    // Walked by keys as the desktop's read-only texts are: the caret moves by the arrows, the
    // page keys, Home and End, a reader saying each line it reaches, and Shift selects for
    // Ctrl+C; typing changes nothing. Read-only alone left the keys no caret to move.
    m_body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_body->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont bodyFont(QStringLiteral("Verdana"));
    bodyFont.setPixelSize(15);
    bodyFont.setBold(true);
    m_body->setFont(bodyFont);
    m_body->setGeometry(kBodyRoom);
    m_body->setAccessibleName(QStringLiteral("Testo della guida"));
    m_body->setStyleSheet(QStringLiteral(
        "QPlainTextEdit { background: white; border: 1px solid #8FA4BC; border-radius: 4px; color: #1F2A36;"
        " padding: 6px; }"));

    auto *pdf = new ClickablePicture(
        QStringLiteral("imgPDF"), QStringLiteral("Visualizza guida in formato PDF"),
        [](QSize size, bool) { return Icons::pixmap(QStringLiteral("pdf"), size, Icons::Look::Detailed); },
        this);
    pdf->setGeometry(22, 480, 44, 44);
    // It repeats the link beside it: the mouse may use either, Tab and the reader meet the link.
    pdf->setFocusPolicy(Qt::NoFocus);
    m_link = new LinkButton(QStringLiteral("lnkWeb"), QStringLiteral("Visualizza guida in formato PDF"),
                            linkFont(), this);
    m_link->move(74, 490);
    pairWithLink(pdf, m_link, [this] { lnkWebClick(); });

    closeButton(this, QRect(538, 520, 110, 36));
    applyAccessibleNames(this);
}

// Can be called again on the same dialog: wrapping and both geometries are worked out afresh, so a
// short title after a long one puts the text back at its first place. text() returns the string as
// given, not the form shown.
void TfrmGuida::setHelp(const QString &title, const QString &text) {
    m_title->setText(title);
    // A title longer than the window is wide goes on in a second line, the text under it
    // moved down by as much, rather than being cut.
    const bool twoLines = m_title->fontMetrics().horizontalAdvance(title) > kTitleRoom.width();
    m_title->setWordWrap(twoLines);
    // Wrapping is already set, since heightForWidth counts the wrapped lines only then. If it
    // gives 50 for a width of 626, the title grows by 20: the text's top goes from 114 to 134 and
    // its height from 350 to 330, the lower edge staying put. A short title keeps 30 and moves
    // nothing.
    const int titleHeight = twoLines ? qMax(kTitleRoom.height(), m_title->heightForWidth(kTitleRoom.width()))
                                     : kTitleRoom.height();
    m_title->setGeometry(QRect(kTitleRoom.topLeft(), QSize(kTitleRoom.width(), titleHeight)));
    m_body->setGeometry(kBodyRoom.adjusted(0, titleHeight - kTitleRoom.height(), 0, 0));
    m_text = text;
    // The text keeps its CR LF pairs; the memo shows them as plain line breaks.
    QString shown = text;
    // One separator of CR LF CR LF becomes two line feeds, which show as a blank line between
    // paragraphs.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m_body->setPlainText(shown);
}

QString TfrmGuida::title() const {
    return m_title->text();
}

void TfrmGuida::lnkWebClick() {
    m_link->setColour(LinkButton::kRestColour);
    // The quotation marks are part of the target, keeping a folder name with spaces in one piece.
    // The folder's path already ends in its separator, so the file name follows directly.
    m_context.opener.open(u'"' + m_context.folder.pathWithSeparator() + QStringLiteral("Guida.pdf") + u'"');
}

void TfrmGuida::showEvent(QShowEvent *event) {
    ShellStyle::centreOnScreen(this);
    QDialog::showEvent(event);
}

void TfrmInfo::showEvent(QShowEvent *event) {
    ShellStyle::centreOnScreen(this);
    QDialog::showEvent(event);
}

TfrmInfo::TfrmInfo(AppContext &context, QWidget *owner)
    : QDialog(owner, ShellStyle::fixedWindowFlags()), m_context(context) {
    setWindowTitle(QStringLiteral(" Informazioni su Casalvo 2.0"));
    setFixedSize(473, 579);
    ShellStyle::applyDialogBackground(this, QColor(0x1B, 0x1F, 0x24));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(24, 20, 425, 450);
    logo->setPixmap(Art::aboutPicture(logo->size()));

    auto *mail = new ClickablePicture(
        QStringLiteral("imgEmail"), QStringLiteral("Scrivi a ") + Art::kInfoMail,
        [](QSize size, bool) { return Icons::pixmap(QStringLiteral("email"), size, Icons::Look::Detailed); },
        this);
    mail->setGeometry(24, 524, 40, 36);
    m_link = new LinkButton(QStringLiteral("lnkWeb"), Art::kInfoMail, linkFont(), this);
    m_link->move(72, 528);
    pairWithLink(mail, m_link, [this] { lnkWebClick(); });

    closeButton(this, QRect(339, 482, 110, 36));
    applyAccessibleNames(this);
}

QString TfrmInfo::mailTarget() {
    // One pair of quotation marks encloses the whole target: it opens in the first piece and
    // closes at the end of the last, so neither can be dropped alone. The subject runs up to the
    // ampersand, where the body begins.
    return QStringLiteral("\"mailto:") + Art::kInfoMail +
           QStringLiteral("?subject=Software Casalvo 2.0&body=") +
           QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:\"");
}

void TfrmInfo::lnkWebClick() {
    m_link->setColour(LinkButton::kRestColour);
    m_context.opener.open(mailTarget());
}

TfrmSplash::TfrmSplash(AppContext &context, QWidget *owner)
    : QDialog(owner, ShellStyle::fixedWindowFlags()), m_context(context) {
    setWindowTitle(QStringLiteral(" Casalvo 2.0 - © ") + Art::kMaker +
                   QStringLiteral(". Tutti i diritti riservati."));
    setFixedSize(661, 467);
    ShellStyle::applyDialogBackground(this, QColor(0x22, 0x33, 0x48));

    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(18, 16, 625, 380);
    logo->setPixmap(Art::creditsPicture(logo->size()));

    auto *web = new ClickablePicture(
        QStringLiteral("imgWeb"), QStringLiteral("Visita il sito ") + Art::kWebShown,
        [](QSize size, bool) { return Icons::pixmap(QStringLiteral("web"), size, Icons::Look::Detailed); },
        this);
    web->setGeometry(18, 414, 36, 36);
    m_link = new LinkButton(QStringLiteral("lnkWeb"), Art::kWebShown, linkFont(), this);
    m_link->move(62, 418);
    pairWithLink(web, m_link, [this] { lnkWebClick(); });

    closeButton(this, QRect(533, 414, 110, 36));
    applyAccessibleNames(this);
}

void TfrmSplash::lnkWebClick() {
    m_link->setColour(LinkButton::kRestColour);
    // The caption is Art::kWebShown but Art::kWebPage is what opens, so changing one does not
    // change the other.
    m_context.opener.open(Art::kWebPage);
}

void TfrmSplash::showEvent(QShowEvent *event) {
    // Centred on its owner, unlike the other two dialogs, which centre on the screen; without a
    // visible owner centreOn falls back to the screen too.
    ShellStyle::centreOn(this, parentWidget());
    QDialog::showEvent(event);
}
