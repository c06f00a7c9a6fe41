#include "correspondence/lettermenu.h"

#include "correspondence/core/letters.h"
#include "correspondence/letterwindow.h"
#include "shell/clickablepicture.h"
#include "ui/icons.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const QColor kNavy(0xFF000080);
const QColor kCrimson(0xFFDC143C);
const QColor kOrange(0xFFFFA500);

QList<MenuWindow::Choice> choices() {
    QList<MenuWindow::Choice> out;
    for (const Letters::LetterDef &l : Letters::letters())
        out.append({l.key, l.instance});
    return out;
}

// The menu's banner: our own drawing.
QPixmap banner(QSize size) {
    QPixmap pm(size * 2);
    pm.setDevicePixelRatio(2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), 0);
    g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
    g.setColorAt(1, QColor(0x2F, 0x6E, 0xB5));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
    // An envelope.
    const QRectF env(24, size.height() / 2.0 - 18, 52, 36);
    p.setBrush(Qt::white);
    p.drawRect(env);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
    p.drawLine(env.topLeft(), env.center());
    p.drawLine(env.topRight(), env.center());
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(28);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(100, 0, size.width() - 110, size.height()), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Corrispondenza del Locatore"));
    return pm;
}

} // namespace

TfrmCorrispondenza::TfrmCorrispondenza(AppContext &context, QWidget *parent)
    : MenuWindow(context, QStringLiteral(" Casalvo 2.0 - Corrispondenza del Locatore"), choices(), true,
                 parent) {
    setObjectName(QStringLiteral("frmCorrispondenza"));
    setOpensMaximised(this);
    setMouseTracking(true);
    setAutoFillBackground(true);
    QPalette pal = palette();
    QLinearGradient gradient(0, 0, 0, 900);
    gradient.setColorAt(0, QColor(0xC6, 0xDB, 0xF0));
    gradient.setColorAt(1, Qt::white);
    pal.setBrush(QPalette::Window, gradient);
    setPalette(pal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 20, 16);
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(banner(QSize(760, 80)));
    logo->setAlignment(Qt::AlignCenter);
    logo->setMouseTracking(true);
    logo->installEventFilter(this);
    layout->addWidget(logo);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("shpLettere"));
    panel->setStyleSheet(QStringLiteral("QFrame#shpLettere { background: white; border: 1px solid #8FA4BC; "
                                        "border-radius: 8px; }"));
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(24, 14, 24, 14);
    grid->setVerticalSpacing(4);
    QFont font(QStringLiteral("Verdana"), 14);
    int row = 0;
    for (const Letters::LetterDef &l : Letters::letters()) {
        auto *icon = new ClickablePicture(
            l.icon, l.menuText,
            [](QSize size, bool) {
                return Icons::icon(QStringLiteral("contratto"), size.height()).pixmap(size);
            },
            panel);
        icon->setFixedSize(24, 24);
        icon->setFocusPolicy(Qt::NoFocus);
        auto *link = new LinkButton(l.link, l.menuText, font, panel);
        link->setAccessibleName(l.menuText);
        link->setColour(kNavy);
        link->setMouseTracking(true);
        icon->setMouseTracking(true);
        m_links << link;
        for (QObject *o : {static_cast<QObject *>(link), static_cast<QObject *>(icon)}) {
            m_linkOf.insert(o, link);
            o->installEventFilter(this);
        }
        const QString key = l.key;
        connect(link, &LinkButton::clicked, this, [this, key] { choose(key); });
        connect(icon, &ClickablePicture::clicked, this, [this, key] { choose(key); });
        grid->addWidget(icon, row, 0);
        grid->addWidget(link, row, 1, Qt::AlignLeft);
        ++row;
    }
    auto *help = new ClickablePicture(
        QStringLiteral("imgGuida"), QStringLiteral("Guida"),
        [](QSize size, bool) { return Icons::icon(QStringLiteral("guida"), size.height()).pixmap(size); },
        panel);
    help->setFixedSize(36, 36);
    connect(help, &ClickablePicture::clicked, this, &TfrmCorrispondenza::showHelp);
    grid->addWidget(help, 0, 2, Qt::AlignRight | Qt::AlignTop);
    auto *exit = new ClickablePicture(
        QStringLiteral("imgEsci"), QStringLiteral("Esci"),
        [](QSize size, bool) { return Icons::icon(QStringLiteral("esci"), size.height()).pixmap(size); },
        panel);
    exit->setFixedSize(36, 36);
    connect(exit, &ClickablePicture::clicked, this, &QWidget::close);
    grid->addWidget(exit, row - 1, 2, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    layout->addWidget(panel, 1);
}

void TfrmCorrispondenza::allNavy() {
    for (LinkButton *l : std::as_const(m_links))
        l->setColour(kNavy);
}

bool TfrmCorrispondenza::eventFilter(QObject *watched, QEvent *event) {
    LinkButton *link = m_linkOf.value(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (link) {
            link->setColour(kCrimson);
        } else if (auto *w = qobject_cast<QWidget *>(watched)) {
            // A move that an entry let through to its panel is still over that entry.
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!m_linkOf.contains(w->childAt(at)))
                allNavy();
        }
        break;
    case QEvent::MouseButtonPress:
        if (link)
            link->setColour(kOrange);
        break;
    case QEvent::MouseButtonRelease:
        if (link)
            link->setColour(kNavy);
        break;
    default:
        break;
    }
    return MenuWindow::eventFilter(watched, event);
}

void TfrmCorrispondenza::mouseMoveEvent(QMouseEvent *event) {
    // Moves over an entry reach the window too, as the entries do not take them.
    if (!m_linkOf.contains(childAt(event->position().toPoint())))
        allNavy();
    MenuWindow::mouseMoveEvent(event);
}

void TfrmCorrispondenza::showHelp() {
    m_context.shared.help(m_context, this, LetterHelp::title(), LetterHelp::text());
}
