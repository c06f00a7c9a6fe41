/*
 * Holds the two dialogs that a letter window opens: one writes the letter on screen to an RTF
 * file, the other shows fixed text about the lease communication. The export dialog carries only a
 * key. From that key it finds the letter definition, from the definition's instance name the open
 * letter window, and from that window the field texts, fetched by name through a callback. So the
 * key has to be set before the export starts, and the letter's window has to be open while it
 * runs. The information dialog is built entirely in its constructor and keeps no state of its own.
 */
#include "correspondence/letterdialogs.h"

#include "common/text.h"
#include "correspondence/core/letters.h"
#include "correspondence/letterwindow.h"
#include "ui/appcontext.h"
#include "ui/exportflow.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/shellwindowstyle.h"
#include "ui/windowregistry.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

const QString TfrmStampaLettera::kConfirm = QStringLiteral(
    "Questa procedura esporterà la lettera del Locatore in un documento in formato RTF.\r\n\r\n"
    "Si conferma la creazione del file?");
const QString TfrmStampaLettera::kDone =
    QStringLiteral("Il file della lettera del Locatore è stato creato con successo.\r\n\r\n"
                   "Si vuole aprire il documento?");
const QString TfrmStampaLettera::kFailure =
    QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                   "Accertarsi che il documento non sia già aperto.");

namespace {

// The caption is also set as the accessible name, so a screen reader speaks the same word the
// button shows. The parent owns the button.
QPushButton *button(const char *name, const QString &text, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(QFont(QStringLiteral("Verdana"), 9));
    return b;
}

// The initialisers are positional, so their order has to follow the fields of Look. The picture
// and line rectangles are filled in by the loops below.
DocumentWindows::ExportWindow::Look exportLook() {
    DocumentWindows::ExportWindow::Look look{
        QStringLiteral("frmStampaLettera"),
        QStringLiteral(" Esporta e stampa lettera del Locatore"),
        QSize(360, 330),
        QRect(12, 12, 336, 262),
        {},
        {},
        QFont(QStringLiteral("Verdana"), 10),
        Qt::AlignCenter,
        QRect(40, 168, 280, 2),
        QRect(24, 286, 130, 30),
        QRect(166, 286, 170, 30),
        [](QPushButton *b) { b->setFont(QFont(QStringLiteral("Verdana"), 9)); },
        true};
    // Left edges fall at 60, 150 and 240, so the last picture ends at 288 inside the 360 wide
    // window.
    for (int i = 0; i < 3; ++i)
        look.pictures[i] = QRect(60 + i * 90, 22, 48, 48);
    // The last three lines move down by 16: the tops are 80, 108, 136 and then 180, 208, 236. Line
    // three ends at 160, which leaves room for the 2 pixel high rectangle at 168.
    for (int i = 0; i < 6; ++i)
        look.lines[i] = QRect(20, 80 + i * 28 + (i >= 3 ? 16 : 0), 320, 24);
    return look;
}

} // namespace

TfrmStampaLettera::TfrmStampaLettera(AppContext &context, QWidget *owner)
    : ExportWindow(context, owner, exportLook()) {}

void TfrmStampaLettera::exportDocument() {
    // The definition supplies both the instance name to look for and the file name, so without one
    // nothing can be written and the method returns before accept().
    const Letters::LetterDef *letter = Letters::find(Text::trim(key()));
    if (!letter)
        return;
    // What is on the letter's screen now, saved or not.
    auto *window = m_context.windows.existing<LetterWindow>(letter->instance);
    if (window) {
        // The field texts are read from the live window inside this call, and the result of
        // write() is handed back to the flow.
        ExportFlow::run(m_context, this, m_context.file(letter->rtfFile),
                        {kConfirm, kFailure, ExportFlow::Box::Plain, kDone}, [&](SafeFileWriter &file) {
                            return Letters::rtfDocument(
                                       *letter, [window](const QString &name) { return window->text(name); })
                                .write(file);
                        });
    }
    // Reached whether or not a letter window was found; the outcome of the export is not looked at
    // here.
    accept();
}

TfrmLocazioneInfo::TfrmLocazioneInfo(QWidget *owner) : QDialog(owner, ShellStyle::fixedWindowFlags()) {
    setObjectName(QStringLiteral("frmLocazioneInfo"));
    setWindowTitle(QStringLiteral(" Comunicazione di locazione di unità immobiliare."));
    setFixedSize(509, 449);
    ShellStyle::applyDialogBackground(this, QColor(0x20, 0x20, 0x20));
    QFrame *panel = ShellStyle::makePanel(this, QRect(12, 10, 485, 390));
    panel->setObjectName(QStringLiteral("shpSfondo"));

    auto *icon = new QLabel(this);
    // At a ratio of 2 the 80 pixels cover 40 by 40 logical units, the size of the label, and the
    // painter below works in those units.
    QPixmap pm(80, 80);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the pixmap before the
        // label takes it.
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x1E, 0x5A, 0xA8));
        p.drawEllipse(QRectF(2, 2, 36, 36));
        p.setPen(Qt::white);
        QFont f(QStringLiteral("Verdana"));
        f.setPixelSize(24);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(2, 2, 36, 36), Qt::AlignCenter, QStringLiteral("i"));
    }
    icon->setPixmap(pm);
    icon->setGeometry(33, 36, 40, 40);
    auto *text = new QLabel(this);
    text->setObjectName(QStringLiteral("imgLogo"));
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setGeometry(83, 36, 393, 266);
    text->setWordWrap(true);
    text->setTextFormat(Qt::RichText);
    text->setFont(QFont(QStringLiteral("Verdana"), 10));
    text->setText(QStringLiteral(
        "<p>La comunicazione di locazione di unità immobiliare deve essere spedita tramite lettera "
        "raccomandata "
        "A.R. entro 48 (quarantotto) ore dalla data di inizio della locazione. Essa deve essere indirizzata "
        "al</p>"
        "<p>1. Questore (per i capoluoghi di provincia);<br>"
        "2. Dirigente il Commissariato di P.S. (per i centri in cui esiste);<br>"
        "3. Sindaco del Comune in cui è ubicato l'immobile (per tutti gli altri centri).</p>"));
    text->setAccessibleName(QStringLiteral("Informazioni sulla comunicazione di locazione"));
    const char *names[] = {"lblCampo01", "lblCampo02", "lblCampo03"};
    const QString lines[] = {
        QStringLiteral("N.B. La comunicazione di locazione è obbligatoria nei casi in cui la"),
        QStringLiteral("cessione dei fabbricati non è soggetta alla registrazione del contratto"),
        QStringLiteral("oppure quando la locazione è a favore di cittadini extracomunitari.")};
    // The two arrays are read in step. Tops are 310, 336 and 362, so the last line ends at 384,
    // above the panel's lower edge at 400.
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(lines[i], this);
        l->setObjectName(QLatin1String(names[i]));
        l->setFont(QFont(QStringLiteral("Verdana"), 8));
        l->setGeometry(20, 310 + i * 26, 470, 22);
    }
    QPushButton *close = button("btnChiudi", QStringLiteral("Chiudi"), this);
    close->setGeometry((509 - 110) / 2, 410, 110, 28);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    ToolKeys::giveKey(close);
    if (owner)
        ShellStyle::centreOnScreen(this);
}
