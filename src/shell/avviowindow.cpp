/*
 * Lays out the start window as a fixed-size panel that stays in the middle of a window of any
 * larger size. The table in tiles() drives a loop that makes a picture and a caption for each
 * entry, and a click on either passes the entry's target to openTile(), which has the window
 * registry swap this window for the target. The corner icons and the banner are connected to their
 * own slots. Ending the program is only announced here, through programEndRequested, and left to
 * whoever is connected to that signal.
 */
#include "shell/avviowindow.h"

#include "shell/artwork.h"
#include "shell/secondarywindows.h"
#include "shell/starthelp.h"
#include "ui/fieldbehaviour.h"
#include "ui/keys/toolkeys.h"
#include "ui/kit/clickablepicture.h"
#include "ui/kit/shellwindowstyle.h"
#include "ui/windowregistry.h"
#include "ui/workwindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>

namespace {
// The table and the comparison in openTile() share this constant, so the window that is shown and
// the one that is told to start afresh cannot drift apart.
const QString kTaxFormsMenu = QStringLiteral("frmMenuModelli");
// Positions in the constructor are pixels inside this panel, not inside the window.
constexpr int kPanelWidth = 995;
constexpr int kPanelHeight = 692;
} // namespace

// The list is built on the first call and kept for the life of the program. An entry's place in it
// is its place on the panel: entries 0 to 4 fill the upper row and 5 to 9 the lower. An eleventh
// entry would land on top of the sixth, because the row is chosen only by i < 5 and the column by
// i % 5.
const QList<TfrmAvvio::Tile> &TfrmAvvio::tiles() {
    static const QList<Tile> list{
        {QStringLiteral("imgImmobili"), QStringLiteral("btnImmobili"), QStringLiteral("IMMOBILI"),
         QStringLiteral("frmImmobili"), QStringLiteral("immobili"), QColor(0x2E, 0x6D, 0xB4)},
        {QStringLiteral("imgLocatori"), QStringLiteral("btnLocatori"), QStringLiteral("LOCATORI"),
         QStringLiteral("frmLocatori"), QStringLiteral("locatori"), QColor(0x22, 0x8F, 0x83)},
        {QStringLiteral("imgConduttori"), QStringLiteral("btnConduttori"), QStringLiteral("CONDUTTORI"),
         QStringLiteral("frmConduttori"), QStringLiteral("conduttori"), QColor(0x3A, 0x96, 0x47)},
        {QStringLiteral("imgContratti"), QStringLiteral("btnContratti"), QStringLiteral("CONTRATTI"),
         QStringLiteral("frmContratti"), QStringLiteral("contratti"), QColor(0x7B, 0x5E, 0xA7)},
        {QStringLiteral("imgCorrispondenza"), QStringLiteral("btnCorrispondenza"),
         QStringLiteral("CORRISPONDENZA"), QStringLiteral("frmCorrispondenza"),
         QStringLiteral("corrispondenza"), QColor(0xD9, 0x6C, 0x25)},
        {QStringLiteral("imgModelli"), QStringLiteral("btnModelli"), QStringLiteral("MOD. ELIDE E RLI"),
         kTaxFormsMenu, QStringLiteral("modelli"), QColor(0xC2, 0x45, 0x3D)},
        {QStringLiteral("imgAvvisi"), QStringLiteral("btnAvvisi"), QStringLiteral("AVVISI"),
         QStringLiteral("frmMenuAvvisi"), QStringLiteral("avvisi"), QColor(0xC9, 0x92, 0x12)},
        {QStringLiteral("imgRicevute"), QStringLiteral("btnRicevute"), QStringLiteral("RICEVUTE"),
         QStringLiteral("frmMenuRicevute"), QStringLiteral("ricevute"), QColor(0x1F, 0x8A, 0x9E)},
        {QStringLiteral("imgFatture"), QStringLiteral("btnFatture"), QStringLiteral("FATTURE"),
         QStringLiteral("frmMenuFatture"), QStringLiteral("fatture"), QColor(0x4F, 0x6D, 0x8F)},
        {QStringLiteral("imgScadenzario"), QStringLiteral("btnScadenzario"), QStringLiteral("SCADENZARIO"),
         QStringLiteral("frmScadenzario"), QStringLiteral("scadenzario"), QColor(0xB8, 0x46, 0x6E)},
    };
    return list;
}

TfrmAvvio::TfrmAvvio(AppContext &context, QWidget *parent) : QWidget(parent, Qt::Window), m_context(context) {
    // Dates as dd/mm/yyyy and the decimal comma, for the whole program.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));

    setWindowTitle(QStringLiteral(" Casalvo 2.0"));
    // Leaves at least 8 pixels around the panel on each side: the minimum is 1011 by 708 for a
    // panel of 995 by 692.
    setMinimumSize(kPanelWidth + 16, kPanelHeight + 16);
    setOpensMaximised(this);

    ShellStyle::setGradientBackground(this, QColor(0xC9, 0xD9, 0xEA), QColor(0xF4, 0xF7, 0xFA));

    // A grid with a single cell: the centre alignment keeps the fixed panel in the middle while
    // the window grows around it.
    auto *outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setFixedSize(kPanelWidth, kPanelHeight);
    outer->addWidget(container, 0, 0, Qt::AlignCenter);

    // Made before the panel's other children, so it lies beneath them. The style rule selects it
    // by its object name, so the two must change together.
    auto *shape = new QFrame(container);
    shape->setObjectName(QStringLiteral("shpSfondo"));
    shape->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    shape->setStyleSheet(QStringLiteral(
        "QFrame#shpSfondo { background: white; border: 1px solid #B7C6D6; border-radius: 18px; }"));

    // Header: the house, the product's name and what it is for.
    auto *house = new QLabel(container);
    house->setObjectName(QStringLiteral("icoCasa"));
    house->setGeometry(kPanelWidth / 2 - 190, 14, 76, 76);
    // The geometry is set first because the drawing is rendered at the label's current size; the
    // logo and the subtitle below rely on the same order.
    house->setPixmap(Art::drawing(QStringLiteral("casa"), house->size()));
    auto *logo = new QLabel(container);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setGeometry(kPanelWidth / 2 - 102, 20, 300, 66);
    // Drawn for a light background and without its house, which the label to its left already
    // shows.
    logo->setPixmap(Art::productLogo(logo->size(), false, false));
    auto *subtitle = new QLabel(container);
    subtitle->setObjectName(QStringLiteral("imgSottotitolo"));
    subtitle->setGeometry(kPanelWidth / 2 - 340, 94, 680, 24);
    subtitle->setPixmap(Art::subtitle(subtitle->size()));

    // The ten tiles, two rows of five: the picture and its caption do the same thing.
    const int tileWidth = 185;
    // A tile's width plus a gap of 12 pixels.
    const int step = 197;
    // Centres the row: five tiles span 4 * 197 + 185 = 973 pixels, so (995 - 973) / 2 leaves 11 on
    // each side.
    const int left = (kPanelWidth - (4 * step + tileWidth)) / 2;
    for (int i = 0; i < tiles().size(); ++i) {
        const Tile &t = tiles().at(i);
        // Tile 7, for example, is in column 2 of the lower row: x = 11 + 2 * 197 = 405 and y =
        // 346.
        const int x = left + (i % 5) * step;
        const int y = i < 5 ? 132 : 346;
        const QString name = t.caption;
        // The drawing function holds its own copy of the tile and takes size and highlight as
        // arguments, so it can be called again after the loop has ended.
        auto *picture = new ClickablePicture(
            t.picture, name, [t](QSize size, bool lit) { return Art::tile(t.drawing, t.colour, size, lit); },
            container);
        picture->setGeometry(x, y, tileWidth, 157);
        // The picture says no more than its caption: a second place for the mouse, while Tab
        // and the reader meet the tile once, at its caption.
        picture->setFocusPolicy(Qt::NoFocus);
        auto *caption = new ClickablePicture(
            t.captionName, name,
            [t](QSize size, bool lit) { return Art::caption(t.caption, t.colour, size, lit); }, container);
        // Centred under the picture, 5 pixels below its lower edge. The upper row's captions end
        // at 132 + 162 + 36 = 330, which leaves 16 pixels before the lower row.
        caption->setGeometry(x + (tileWidth - 180) / 2, y + 162, 180, 36);
        const QString target = t.target;
        connect(picture, &QAbstractButton::clicked, this, [this, target] { openTile(target); });
        connect(caption, &QAbstractButton::clicked, this, [this, target] { openTile(target); });
        ToolKeys::repeats(picture, caption);
    }

    // The banner and the four corner icons.
    auto *site = new ClickablePicture(
        QStringLiteral("imgSito"), QStringLiteral("Sito web di ") + Art::kMaker,
        [](QSize size, bool lit) { return Art::banner(size, lit); }, container);
    site->setGeometry(left, 562, 4 * step + tileWidth, 50);
    connect(site, &QAbstractButton::clicked, this, &TfrmAvvio::imgSitoClick);

    // Holding the slot as a member pointer lets one loop connect each icon to a different handler.
    struct Corner {
        const char *name;
        const char *hint;
        Art::Sign sign;
        QPoint pos;
        void (TfrmAvvio::*handler)();
    };
    const int iconSize = 52;
    const Corner corners[] = {
        {"imgInfo", "Informazioni su Casalvo 2.0", Art::Sign::Info, QPoint(16, 16), &TfrmAvvio::imgInfoClick},
        {"imgGuida", "Guida all'utilizzo del software", Art::Sign::Help,
         QPoint(kPanelWidth - 16 - iconSize, 16), &TfrmAvvio::imgGuidaClick},
        {"imgCopyright", "Riconoscimenti", Art::Sign::Copyright, QPoint(16, kPanelHeight - 16 - iconSize),
         &TfrmAvvio::imgCopyrightClick},
        {"imgEsci", "Esci dal programma", Art::Sign::Exit,
         QPoint(kPanelWidth - 16 - iconSize, kPanelHeight - 16 - iconSize), &TfrmAvvio::imgEsciClick},
    };
    for (const Corner &c : corners) {
        // Copied out because the corner table is a local of this constructor, while the icon keeps
        // its drawing function for longer; capturing c by reference would leave it dangling.
        const Art::Sign sign = c.sign;
        auto *icon = new ClickablePicture(
            QString::fromLatin1(c.name), QString::fromUtf8(c.hint),
            [sign](QSize size, bool lit) { return Art::sign(sign, size, lit); }, container);
        icon->setGeometry(QRect(c.pos, QSize(iconSize, iconSize)));
        connect(icon, &QAbstractButton::clicked, this, c.handler);
        // Help answers F1, as in every window; leaving the program keeps to Tab and Space
        // (the key that closes a working window must not end the program when pressed twice).
        if (icon->objectName() == u"imgGuida")
            ToolKeys::giveKey(icon);
    }

    applyAccessibleNames(this);
}

// The order matters: the target is looked up first, the menu's state is set while the start window
// is still showing, and the swap comes last.
void TfrmAvvio::openTile(const QString &target) {
    // Never hide the start window without another to take its place.
    if (!m_context.windows.window(target))
        return;
    // The tax-forms menu has no show handler of its own: it is told to start afresh here.
    if (target == kTaxFormsMenu) {
        if (auto *menu = m_context.windows.window<MenuWindow>(kTaxFormsMenu))
            menu->setMemory(QStringLiteral("avvio"));
    }
    m_context.windows.showInstead(this, target);
}

// The dialog lives on the stack and is destroyed when this slot returns, so run() must be finished
// with it by then. The credits dialog works the same way.
void TfrmAvvio::imgInfoClick() {
    TfrmInfo about(m_context, this);
    m_context.dialogs.run(about);
}

void TfrmAvvio::imgGuidaClick() {
    m_context.shared.help(m_context, this, StartHelp::title(), StartHelp::text());
}

void TfrmAvvio::imgCopyrightClick() {
    TfrmSplash credits(m_context, this);
    m_context.dialogs.run(credits);
}

// Does not call close() as well, since closeEvent() emits the same signal and the receiver would
// get it twice.
void TfrmAvvio::imgEsciClick() {
    emit programEndRequested();
}

void TfrmAvvio::imgSitoClick() {
    m_context.opener.open(Art::kWebPage);
}

// Reached by a close request, such as the title bar's button; merely hiding the window sends no
// close event and so does not end the program.
void TfrmAvvio::closeEvent(QCloseEvent *event) {
    event->accept();
    emit programEndRequested();
}
