/*
 * Lets the user view, replace, erase or reset the logo, and writes it to disk on request. Every
 * change goes through setPicture, which keeps the full picture in m_picture and shows a copy
 * fitted to the view. The file is read when the dialog is built and at each show, and is written
 * in apply() alone. Until then all changes stay in memory, and cancelling leaves the file as it
 * was.
 */
#include "ui/picker/logodialog.h"

#include "ui/fieldbehaviour.h"
#include "ui/picker/logoimage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Loading and saving both resolve this name through m_context.file(), so they work on the same
// path.
const QString kLogoFile = QStringLiteral("Logo.bmp");
const QString kSaveFailure = QStringLiteral(
    "Attenzione: il sistema non permette di salvare il logo.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// The two small pictures over the logo: an eraser and a euro sign.
QIcon eraserIcon() {
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The origin moves to the middle of the 24 x 24 picture before the rotation, so the eraser
    // turns about its centre. The two parts meet at x = 2 and together span -9 to 9.
    p.translate(12, 12);
    p.rotate(-35);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.2));
    p.setBrush(QColor(0xE8, 0x6A, 0x8C));
    p.drawRoundedRect(QRectF(-9, -5, 11, 10), 2, 2);
    p.setBrush(QColor(0xF2, 0xF2, 0xF2));
    p.drawRoundedRect(QRectF(2, -5, 7, 10), 2, 2);
    return QIcon(pm);
}

QIcon euroIcon() {
    // The 297 x 184 logo fills the box: a height of 19 gives a width of 19 * 297 / 184 = 30.67,
    // cut to 30. That is also the icon size set on the button.
    return QIcon(QPixmap::fromImage(
        LogoImage::defaultLogo().scaled(30, 19, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace

LogoDialog::LogoDialog(AppContext &context, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_context(context) {
    setObjectName(QStringLiteral("frmLogo"));
    setWindowTitle(QStringLiteral("Impostazione logo Ditta"));

    auto *title = new QLabel(QStringLiteral("Logo della Ditta"), this);
    title->setObjectName(QStringLiteral("imgTitolo"));
    title->setStyleSheet(QStringLiteral("font: bold 16pt 'Verdana'; color: #7A3E12;"));
    auto *line1 = new QLabel(QStringLiteral("Caricare il logo della Ditta in formato Jpeg o Bitmap"), this);
    line1->setObjectName(QStringLiteral("lblIstruzioni01"));
    auto *line2 = new QLabel(QStringLiteral("con dimensioni uguali a 297x184 pixel."), this);
    line2->setObjectName(QStringLiteral("lblIstruzioni02"));

    m_view = new QLabel(this);
    m_view->setObjectName(QStringLiteral("imgLogo"));
    // The 2 extra pixels are the 1 pixel border on each side, so a 297 x 184 picture is shown
    // whole and unscaled.
    m_view->setFixedSize(LogoImage::kWidth + 2, LogoImage::kHeight + 2);
    m_view->setAlignment(Qt::AlignCenter);
    m_view->setStyleSheet(QStringLiteral("QLabel { background: white; border: 1px solid #9AA4B0; }"));

    auto *erase = new QToolButton(this);
    erase->setObjectName(QStringLiteral("btnCancLogo"));
    erase->setIcon(eraserIcon());
    erase->setAutoRaise(true);
    erase->setToolTip(QStringLiteral("Cancella il logo"));
    erase->setAccessibleName(QStringLiteral("Cancella il logo"));
    auto *euro = new QToolButton(this);
    euro->setObjectName(QStringLiteral("imgEuro"));
    euro->setIcon(euroIcon());
    euro->setIconSize(QSize(30, 19));
    euro->setAutoRaise(true);
    euro->setToolTip(QStringLiteral("Ripristina il logo predefinito"));
    euro->setAccessibleName(QStringLiteral("Ripristina il logo predefinito"));

    auto *browse = new QPushButton(QStringLiteral("Sfoglia..."), this);
    browse->setObjectName(QStringLiteral("btnSfoglia"));
    auto *apply = new QPushButton(QStringLiteral("Applica e chiudi"), this);
    apply->setObjectName(QStringLiteral("btnApplica"));
    auto *cancel = new QPushButton(QStringLiteral("Annulla"), this);
    cancel->setObjectName(QStringLiteral("btnAnnulla"));
    // Keeps Return from pressing one of these buttons by default, which could save or drop the
    // picture unasked.
    for (QPushButton *b : {browse, apply, cancel})
        b->setAutoDefault(false);

    auto *picture = new QGridLayout;
    picture->addWidget(m_view, 0, 0, 1, 3, Qt::AlignCenter);
    picture->addWidget(euro, 1, 0, Qt::AlignLeft);
    picture->addWidget(erase, 1, 2, Qt::AlignRight);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(browse);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(apply);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->addWidget(title);
    layout->addWidget(line1);
    layout->addWidget(line2);
    layout->addSpacing(6);
    layout->addLayout(picture);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(browse, &QPushButton::clicked, this, &LogoDialog::browse);
    connect(erase, &QToolButton::clicked, this, &LogoDialog::erase);
    connect(euro, &QToolButton::clicked, this, &LogoDialog::restoreDefault);
    connect(apply, &QPushButton::clicked, this, &LogoDialog::apply);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    applyAccessibleNames(this);
    // Taken after the layout is filled, since the hint comes from it. The width is at least 360;
    // the 0 leaves the height to the hint.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
    // Gives picture() a valid image even before the dialog is first shown.
    setPicture(LogoImage::loadOrDefault(m_context.file(kLogoFile)));
}

void LogoDialog::showEvent(QShowEvent *event) {
    // A new show reloads the file and so drops a picture left unsaved by a cancelled visit. A
    // spontaneous show, such as a restore from minimised, keeps the user's unsaved picture.
    if (!event->spontaneous())
        setPicture(LogoImage::loadOrDefault(m_context.file(kLogoFile)));
    QDialog::showEvent(event);
}

void LogoDialog::setPicture(const QImage &image) {
    // The picture is kept at its own size, and apply() saves it so; the scaling below touches the
    // shown copy.
    m_picture = image;
    const QSize box(LogoImage::kWidth, LogoImage::kHeight);
    QImage shown = image;
    // Pictures are shrunk but not enlarged: 594 x 184 is shown as 297 x 92, while the 2 x 2 blank
    // logo stays that small and vanishes on the white view.
    if (image.width() > box.width() || image.height() > box.height())
        shown = image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_view->setPixmap(QPixmap::fromImage(shown));
}

void LogoDialog::browse() {
    const QString path = m_context.files.openFileName(
        this, QStringLiteral("Selezionare il logo della Ditta in formato Jpeg o Bitmap."),
        m_context.folder.path(), QStringLiteral("Immagine JPEG (*.jpg *.jpeg);;Immagine Bitmap (*.bmp)"));
    // An empty path means the user cancelled the file choice; the present picture stays.
    if (path.isEmpty())
        return;
    // A file that cannot be read as a picture brings up the default logo, not the picture shown
    // before.
    setPicture(LogoImage::loadOrDefault(path));
}

// Erasing puts a blank picture in place and does not delete the file. Once applied, the blank one
// is loaded at the next show; a deleted file would bring back the default.
void LogoDialog::erase() {
    setPicture(LogoImage::blankLogo());
}

void LogoDialog::restoreDefault() {
    setPicture(LogoImage::defaultLogo());
}

// On failure the dialog stays open with m_picture intact, so the same picture can be applied
// again.
void LogoDialog::apply() {
    if (!LogoImage::save(m_context.file(kLogoFile), m_picture)) {
        // The previous Logo.bmp is untouched; the user may try again or cancel.
        m_context.messages.warning(this, kSaveFailure);
        return;
    }
    accept();
}
