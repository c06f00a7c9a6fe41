#include "correspondence/letterdialogs.h"

#include "common/text.h"
#include "correspondence/core/letters.h"
#include "correspondence/letterwindow.h"
#include "shell/shellwindowstyle.h"
#include "ui/appcontext.h"
#include "ui/exportflow.h"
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

QPushButton *button(const char *name, const QString &text, QWidget *parent) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(text);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(QFont(QStringLiteral("Verdana"), 9));
    return b;
}

QPixmap documentPicture(int kind) {
    QPixmap pm(96, 96);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colours[] = {QColor(0x2E, 0x5C, 0x8A), QColor(0xDC, 0x14, 0x3C), QColor(0x3C, 0x8A, 0x4E)};
    p.setPen(QPen(colours[kind], 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 30, 40));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(13, 12 + i * 6), QPointF(33, 12 + i * 6));
    return pm;
}

} // namespace

TfrmStampaLettera::TfrmStampaLettera(AppContext &context, QWidget *owner)
    : QDialog(owner, ShellStyle::fixedWindowFlags()), m_context(context) {
    setObjectName(QStringLiteral("frmStampaLettera"));
    setWindowTitle(QStringLiteral(" Esporta e stampa lettera del Locatore"));
    ShellStyle::applyDialogBackground(this, QColor(0x46, 0x82, 0xB4));
    setFixedSize(360, 330);
    QFrame *panel = ShellStyle::makePanel(this, QRect(12, 12, 336, 262));
    panel->setObjectName(QStringLiteral("shpSfondo"));
    for (int i = 0; i < 3; ++i) {
        auto *img = new QLabel(this);
        img->setObjectName(QStringLiteral("imgEsporta0%1").arg(i + 1));
        img->setPixmap(documentPicture(i));
        img->setGeometry(60 + i * 90, 22, 48, 48);
    }
    const char *names[] = {"lblInfo02", "lblInfo01", "lblInfo03", "lblInfo04", "lblInfo05", "lblInfo06"};
    const QString texts[] = {QStringLiteral("Fare clic sul pulsante in calce"),
                             QStringLiteral("per esportare il documento"),
                             QStringLiteral("in formato RTF."),
                             QStringLiteral("Il testo del documento potrà quindi"),
                             QStringLiteral("essere personalizzato prima di"),
                             QStringLiteral("procedere alla stampa su carta.")};
    for (int i = 0; i < 6; ++i) {
        auto *l = new QLabel(texts[i], this);
        l->setObjectName(QLatin1String(names[i]));
        l->setFont(QFont(QStringLiteral("Verdana"), 10));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(20, 80 + i * 28 + (i >= 3 ? 16 : 0), 320, 24);
    }
    auto *separator = new QFrame(this);
    separator->setObjectName(QStringLiteral("shpSepara"));
    separator->setStyleSheet(QStringLiteral("background: #708090;"));
    separator->setGeometry(40, 168, 280, 2);

    m_memory = new QLabel(this);
    m_memory->setObjectName(QStringLiteral("lblMemory"));
    m_memory->hide();

    QPushButton *cancel = button("btnAnnulla", QStringLiteral("Annulla"), this);
    cancel->setGeometry(24, 286, 130, 30);
    QPushButton *write = button("btnStampa", QStringLiteral("Esporta e stampa"), this);
    write->setGeometry(166, 286, 170, 30);
    write->setDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(write, &QPushButton::clicked, this, &TfrmStampaLettera::exportLetter);
    if (owner)
        ShellStyle::centreOn(this, owner);
}

void TfrmStampaLettera::setKey(const QString &key) {
    m_memory->setText(key);
}

QString TfrmStampaLettera::key() const {
    return m_memory->text();
}

void TfrmStampaLettera::exportLetter() {
    const Letters::LetterDef *letter = Letters::find(Text::trim(m_memory->text()));
    if (!letter)
        return;
    // What is on the letter's screen now, saved or not.
    auto *window = m_context.windows.existing<LetterWindow>(letter->instance);
    if (window) {
        ExportFlow::run(m_context, this, m_context.file(letter->rtfFile),
                        {kConfirm, kFailure, ExportFlow::Box::Plain, kDone}, [&](SafeFileWriter &file) {
                            return Letters::rtfDocument(
                                       *letter, [window](const QString &name) { return window->text(name); })
                                .write(file);
                        });
    }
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
    QPixmap pm(80, 80);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    {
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
    for (int i = 0; i < 3; ++i) {
        auto *l = new QLabel(lines[i], this);
        l->setObjectName(QLatin1String(names[i]));
        l->setFont(QFont(QStringLiteral("Verdana"), 8));
        l->setGeometry(20, 310 + i * 26, 470, 22);
    }
    QPushButton *close = button("btnChiudi", QStringLiteral("Chiudi"), this);
    close->setGeometry((509 - 110) / 2, 410, 110, 28);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    if (owner)
        ShellStyle::centreOnScreen(this);
}
